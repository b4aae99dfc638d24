// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SourceHighlighter.h"

#include "MathSpelling.h"
#include "QuestionSet.h"
#include "SpellChecker.h"

// Colours one line at a time: SourceLine sorts the line into its kind, and only questions and
// answers go on to have their mathematics and words marked. The formats are set up once here,
// while later passes paint over earlier ones, so their order matters. With no speller the colours
// still appear and no word is underlined.
SourceHighlighter::SourceHighlighter(QTextDocument *document, SpellChecker *spelling)
    : QSyntaxHighlighter(document)
    , m_speller(spelling)
{
    m_question.setForeground(QColor(0x1a, 0x3f, 0x9c));
    m_question.setFontWeight(QFont::Bold);
    m_answer.setForeground(QColor(0x1e, 0x7a, 0x32));
    m_answer.setFontWeight(QFont::Bold);
    m_comment.setForeground(QColor(0x70, 0x70, 0x70));
    m_comment.setFontItalic(true);
    m_spelling.setForeground(QColor(0x8a, 0x2b, 0x8f));
}

void SourceHighlighter::highlightBlock(const QString &text)
{
    const SourceLine line = SourceLine::of(text);
    switch (line.kind) {
    case SourceLine::Kind::Blank:
    case SourceLine::Kind::Unknown:
        return;
    case SourceLine::Kind::Comment:
        setFormat(0, int(text.size()), m_comment);
        return;
    case SourceLine::Kind::Question:
    case SourceLine::Kind::Answer:
        break;
    }
    const bool question = line.kind == SourceLine::Kind::Question;
    setFormat(0, int(line.textStart), question ? m_question : m_answer);
    const QString shown = text.mid(line.textStart);
    for (const auto &[offset, length] : mathSpellingsIn(shown))
        setFormat(int(line.textStart + offset), int(length), m_spelling);
    // A text that begins with "picture:", after any spaces, is not spell-checked, though its
    // mathematics is coloured by then.
    if (!m_speller || shown.trimmed().startsWith(QStringLiteral("picture:")))
        return;
    for (const auto &[offset, length] : SpellChecker::wordsIn(shown)) {
        if (m_speller->isKnown(shown.mid(offset, length)))
            continue;
        const int start = int(line.textStart + offset);
        // setFormat replaces the whole format, so the underline is added to the one already at the
        // word's start.
        QTextCharFormat unknown = format(start);
        unknown.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        unknown.setUnderlineColor(Qt::red);
        setFormat(start, int(length), unknown);
    }
}
