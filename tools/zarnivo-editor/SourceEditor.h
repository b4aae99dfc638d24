// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QuestionSet.h"

#include <QList>
#include <QPlainTextEdit>

#include <memory>

class QMenu;
class SourceHighlighter;
class SpellChecker;

// The question-set text: numbered lines, syntax colouring, and a wavy underline under every line
// that holds a fault, whose words the line's tooltip gives.
class SourceEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit SourceEditor(QWidget *parent = nullptr);

    // The text as the file holds it: its lines joined by line feeds, a line or paragraph
    // separator (U+2028, U+2029) kept inside its line, where zarnivo-set reads it too, and a
    // no-break space kept as it is; saving it never changes what a line means.
    QString sourceText() const;
    // Shows `text`, each line of it one line of the editor.
    void setSourceText(const QString &text);

    // The line the cursor stands on, counted from 1.
    int cursorLine() const;
    // Puts the cursor at the start of `line`, counted from 1, and shows it.
    void goToLine(int line);
    // Underlines the lines of `faults`, which come in line order; only the lines on screen
    // carry an underline, so that an edit never has to move thousands of them.
    void showFaults(const QList<SourceError> &faults);
    // The menu of a right click at `position`, its actions named as in the window's menu; on a
    // word the spell checker does not know, its suggestions first.
    std::unique_ptr<QMenu> contextMenu(QPoint position);
    // Hunspell's Ukrainian dictionary; nullptr where it is not installed.
    SpellChecker *spellChecker() const { return m_speller; }

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class LineNumberArea;
    // The spelling suggestions for the unknown word at `position`, and the word's adding.
    QList<QAction *> spellingActions(QPoint position, QObject *owner);
    int lineNumberWidth() const;
    void paintLineNumbers(QPaintEvent *event);
    void updateLineNumberArea(const QRect &rect, int dy);
    // The faults of `line`, counted from 1, as they were reported.
    QStringList faultsAt(int line) const;
    void underlineShownFaults();
    QList<QTextEdit::ExtraSelection> shownFaultSelections();

    QWidget *m_lineNumbers;
    SpellChecker *m_speller;
    SourceHighlighter *m_highlighter;
    QList<SourceError> m_faults; // in line order
    int m_faultsRevision = -1;   // of the document they were found in
    bool m_underlining = false;
    bool m_underlineAgain = false;
};
