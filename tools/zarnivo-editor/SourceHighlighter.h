// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Colours a question-set text: the "Q:" and "A:" marks, comments, and the spellings of
// mathematics ("alpha", "+-") within the texts.
class SourceHighlighter final : public QSyntaxHighlighter
{
public:
    explicit SourceHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat m_question;
    QTextCharFormat m_answer;
    QTextCharFormat m_comment;
    QTextCharFormat m_spelling;
};
