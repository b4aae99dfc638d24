// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MathSpelling.h"

#include <QHash>
#include <QRegularExpression>

namespace {

const QHash<QString, QString> &greekLetters()
{
    static const QHash<QString, QString> letters{
        {"alpha", "α"}, {"beta", "β"},   {"gamma", "γ"}, {"delta", "δ"}, {"epsilon", "ε"},
        {"theta", "θ"}, {"lambda", "λ"}, {"mu", "μ"},    {"pi", "π"},    {"rho", "ρ"},
        {"sigma", "σ"}, {"tau", "τ"},    {"phi", "φ"},   {"psi", "ψ"},   {"omega", "ω"},
    };
    return letters;
}

QString withGreekLetters(const QString &text)
{
    // A name counts only as a whole word, so "alphabet" stays, while "3pi" becomes "3π".
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])[A-Za-z]+(?![A-Za-z])"));
    QString result;
    qsizetype done = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const auto letter = greekLetters().constFind(match.captured());
        if (letter == greekLetters().cend())
            continue;
        result += text.mid(done, match.capturedStart() - done) + *letter;
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

} // namespace

QString spelledMath(const QString &typed)
{
    QString text = withGreekLetters(typed);
    text.replace(QStringLiteral("+-"), QStringLiteral("±"));
    text.replace(QStringLiteral("-+"), QStringLiteral("∓"));
    text.replace(QLatin1Char('-'), QStringLiteral("−"));
    return text;
}
