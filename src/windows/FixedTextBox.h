// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

#include <span>

// A plain-text box that opens with a fixed text in its own font, one line per entry of a table of
// UTF-8 lines. The font and the text are put in, and so the font resolved and the text laid
// out, when the box is first shown or a line is first added: both boxes of this kind start
// hidden, and doing it before the first paint would slow the program's start.
class FixedTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    // The lines must outlive the box.
    FixedTextBox(std::span<const char *const> lines, const QFont &font, QWidget *parent = nullptr);

    // Adds `line` below the text, putting the fixed text in first if it is not there yet.
    void appendLine(const QString &line);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void putTextIn();

    std::span<const char *const> m_lines;
    QFont m_font;
    bool m_filled = false;
};
