// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Find and replace under the text, as editors have it: the found text is selected, a search
// goes round the end of the text, and replacing everything is one step of undo.
class FindBar : public QWidget
{
    Q_OBJECT

public:
    explicit FindBar(QPlainTextEdit *text, QWidget *parent = nullptr);

    // Shows the bar with the text's selection, or the last search, to be found.
    void startFinding();
    // The same with the row of the replacement shown as well.
    void startReplacing();

    // Selects the next (or previous) place of the searched text; false when there is none.
    bool findNext();
    bool findPrevious();
    // Replaces the selection when it is the searched text, then finds the next place.
    void replaceOne();
    // Replaces every place of the searched text; returns how many.
    int replaceAll();

    QLineEdit *searchField() const { return m_search; }
    QLineEdit *replacementField() const { return m_replacement; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void start(bool replacing);
    void dismiss();
    bool find(bool backward);
    bool selectionIsSearched() const;
    void tell(const QString &text);

    QPlainTextEdit *m_text;
    QLineEdit *m_search;
    QLineEdit *m_replacement;
    QWidget *m_replaceRow;
    QLabel *m_outcome;
};
