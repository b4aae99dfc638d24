// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zarnivo-set/MathSpelling.h"

#include <QHash>
#include <QRegularExpression>

namespace {

const QHash<QString, QString> &greekLetters()
{
    static const QHash<QString, QString> letters = [] {
        QHash<QString, QString> byName;
        for (const auto &[name, letter] : greekLetterSpellings())
            byName.insert(name, letter);
        return byName;
    }();
    return letters;
}

// A name counts only as a whole word, so "alphabet" stays, while "3pi" becomes "3π".
const QRegularExpression &wordPattern()
{
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])[A-Za-z]+(?![A-Za-z])"));
    return word;
}

QString withGreekLetters(const QString &text)
{
    QString result;
    qsizetype done = 0;
    for (auto it = wordPattern().globalMatch(text); it.hasNext();) {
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

const QList<std::pair<QString, QString>> &greekLetterSpellings()
{
    static const QList<std::pair<QString, QString>> letters{
        {"alpha", "α"}, {"beta", "β"},   {"gamma", "γ"}, {"delta", "δ"}, {"epsilon", "ε"},
        {"theta", "θ"}, {"lambda", "λ"}, {"mu", "μ"},    {"pi", "π"},    {"rho", "ρ"},
        {"sigma", "σ"}, {"tau", "τ"},    {"phi", "φ"},   {"psi", "ψ"},   {"omega", "ω"},
    };
    return letters;
}

QString spelledMath(const QString &typed)
{
    QString text = withGreekLetters(typed);
    text.replace(QStringLiteral("+-"), QStringLiteral("±"));
    text.replace(QStringLiteral("-+"), QStringLiteral("∓"));
    text.replace(QLatin1Char('-'), QStringLiteral("−"));
    return text;
}

QList<std::pair<qsizetype, qsizetype>> mathSpellingsIn(const QString &typed)
{
    static const QRegularExpression spelling(wordPattern().pattern() +
                                             QStringLiteral("|\\+-|-\\+"));
    QList<std::pair<qsizetype, qsizetype>> spans;
    for (auto it = spelling.globalMatch(typed); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured().front().isLetter() && !greekLetters().contains(match.captured()))
            continue;
        spans.append({match.capturedStart(), match.capturedLength()});
    }
    return spans;
}
