// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MathSpelling.h"

#include "FormulaParser.h"
#include "FormulaSymbols.h"

#include <QRegularExpression>

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The end of the run of ASCII letters that starts at `from`.
qsizetype endOfLetters(const QString &text, qsizetype from)
{
    while (from < text.size() && isAsciiLetter(text.at(from)))
        ++from;
    return from;
}

} // namespace

QList<std::pair<qsizetype, qsizetype>> mathSpellingsIn(const QString &typed)
{
    static const QRegularExpression picture(QStringLiteral("^\\s*picture\\s*:"),
                                            QRegularExpression::CaseInsensitiveOption);
    // A sentence over a picture: "За графіком знайдіть v. picture: graph.png".
    static const QRegularExpression captioned(QStringLiteral("\\s(picture\\s*:)"),
                                              QRegularExpression::CaseInsensitiveOption);
    QList<std::pair<qsizetype, qsizetype>> spans;
    if (const QRegularExpressionMatch match = picture.match(typed); match.hasMatch()) {
        spans.append({match.capturedStart(), match.capturedLength()});
        return spans;
    }
    const QRegularExpressionMatch caption = captioned.match(typed);
    const qsizetype textEnd = caption.hasMatch() ? caption.capturedStart() : typed.size();
    for (qsizetype i = 0; i < textEnd;) {
        const QChar c = typed.at(i);
        if (c == u'\\' && i + 1 < typed.size() && isAsciiLetter(typed.at(i + 1))) {
            const qsizetype end = endOfLetters(typed, i + 1);
            spans.append({i, end - i});
            i = end;
        } else if (isAsciiLetter(c)) {
            // A name counts only as a whole word, so "alphabet" is none, while "3pi" holds one.
            const qsizetype end = endOfLetters(typed, i);
            const QString word = typed.mid(i, end - i);
            if (isGreekLetterName(word) || isConstructName(word))
                spans.append({i, end - i});
            i = end;
        } else if (c == u'^' || c == u'_') {
            spans.append({i, 1});
            ++i;
        } else if (const auto sign = asciiSign(QStringView(typed).mid(i))) {
            spans.append({i, sign->length});
            i += sign->length;
        } else {
            ++i;
        }
    }
    if (caption.hasMatch())
        spans.append({caption.capturedStart(1), caption.capturedLength(1)});
    return spans;
}
