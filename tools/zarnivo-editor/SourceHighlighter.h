// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class SpellChecker;

// Colours a question-set text: the "Q:" and "A:" marks, comments, and the spellings of
// mathematics ("alpha", "+-") within the texts; and underlines the words of the texts that the
// spell checker, where there is one, does not know.
class SourceHighlighter final : public QSyntaxHighlighter
{
public:
    SourceHighlighter(QTextDocument *document, SpellChecker *spelling);

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat m_question;
    QTextCharFormat m_answer;
    QTextCharFormat m_comment;
    QTextCharFormat m_spelling;
    SpellChecker *m_speller;
};
