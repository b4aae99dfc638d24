// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedTextBox.h"

#include <QList>
#include <QStringList>

FixedTextBox::FixedTextBox(std::span<const char *const> lines, const QFont &font, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_lines(lines)
    , m_font(font)
{}

void FixedTextBox::appendLine(const QString &line)
{
    putTextIn();
    appendPlainText(line);
}

void FixedTextBox::showEvent(QShowEvent *event)
{
    // Before the box's own handler, which brings the cursor into view in the text.
    putTextIn();
    QPlainTextEdit::showEvent(event);
}

void FixedTextBox::putTextIn()
{
    if (m_filled)
        return;
    m_filled = true;
    setFont(m_font);
    QStringList lines;
    for (const char *line : m_lines)
        lines.append(QString::fromUtf8(line));
    setPlainText(lines.join(QLatin1Char('\n')));
}
