// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zarnivo-set/MathSpelling.h"

#include "common/FormulaSymbols.h"

#include <QRegularExpression>

QList<std::pair<qsizetype, qsizetype>> mathSpellingsIn(const QString &typed)
{
    // A name counts only as a whole word, so "alphabet" is none, while "3pi" holds one.
    static const QRegularExpression spelling(
        QStringLiteral("(?<![A-Za-z])[A-Za-z]+(?![A-Za-z])|\\+-|-\\+"));
    QList<std::pair<qsizetype, qsizetype>> spans;
    for (auto it = spelling.globalMatch(typed); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const bool name = match.captured().front().isLetter();
        if (name && !isGreekLetterName(match.captured()))
            continue;
        spans.append({match.capturedStart(), match.capturedLength()});
    }
    return spans;
}

const QList<std::pair<QString, QString>> &greekLetterSpellings()
{
    return greekLetterNames();
}
