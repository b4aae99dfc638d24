// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShownText.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Unicode's default-ignorable code points: a renderer draws nothing for them.
constexpr std::array<std::pair<char32_t, char32_t>, 17> Ignorable{{
    {0x00AD, 0x00AD},   // soft hyphen
    {0x034F, 0x034F},   // combining grapheme joiner
    {0x061C, 0x061C},   // Arabic letter mark
    {0x115F, 0x1160},   // Hangul fillers
    {0x17B4, 0x17B5},   // Khmer inherent vowels
    {0x180B, 0x180F},   // Mongolian variation selectors and vowel separator
    {0x200B, 0x200F},   // zero-width space, non-joiner, joiner; direction marks
    {0x202A, 0x202E},   // direction embeddings and overrides
    {0x2060, 0x206F},   // word joiner, invisible operators, direction isolates
    {0x3164, 0x3164},   // Hangul filler
    {0xFE00, 0xFE0F},   // variation selectors
    {0xFEFF, 0xFEFF},   // zero-width no-break space, the byte-order mark
    {0xFFA0, 0xFFA0},   // half-width Hangul filler
    {0xFFF0, 0xFFF8},   // unassigned specials
    {0x1BCA0, 0x1BCA3}, // shorthand format controls
    {0x1D173, 0x1D17A}, // musical format controls
    {0xE0000, 0xE0FFF}, // tags and variation selectors supplement
}};

bool isIgnorable(char32_t c)
{
    return std::any_of(Ignorable.cbegin(), Ignorable.cend(),
                       [c](const auto &range) { return c >= range.first && c <= range.second; });
}

// The letters and digits of Unicode's block of mathematical alphanumerics, and the italic h
// that stands outside it: each is a plain letter or digit in a style.
bool isMathematicalAlphanumeric(char32_t c)
{
    return (c >= 0x1D400 && c <= 0x1D7FF) || c == 0x210E;
}

bool isControl(char32_t c)
{
    return c != U'\t' && QChar::category(c) == QChar::Other_Control;
}

// Letters of one shape in the fonts the pictures are set in, each mapped to its Latin twin;
// and the dashes that pass for a minus sign.
const QHash<char32_t, char32_t> &lookAlikes()
{
    static const QHash<char32_t, char32_t> twins{
        // Cyrillic
        {U'а', U'a'},
        {U'е', U'e'},
        {U'о', U'o'},
        {U'р', U'p'},
        {U'с', U'c'},
        {U'у', U'y'},
        {U'х', U'x'},
        {U'і', U'i'},
        {U'ј', U'j'},
        {U'ѕ', U's'},
        {U'һ', U'h'},
        {U'ԁ', U'd'},
        {U'ԛ', U'q'},
        {U'ԝ', U'w'},
        {U'ӏ', U'l'},
        {U'А', U'A'},
        {U'В', U'B'},
        {U'Е', U'E'},
        {U'К', U'K'},
        {U'М', U'M'},
        {U'Н', U'H'},
        {U'О', U'O'},
        {U'Р', U'P'},
        {U'С', U'C'},
        {U'Т', U'T'},
        {U'Х', U'X'},
        {U'І', U'I'},
        {U'Ј', U'J'},
        {U'Ѕ', U'S'},
        {U'Ү', U'Y'},
        {U'Ӏ', U'I'},
        // Greek
        {U'ο', U'o'},
        {U'Α', U'A'},
        {U'Β', U'B'},
        {U'Ε', U'E'},
        {U'Ζ', U'Z'},
        {U'Η', U'H'},
        {U'Ι', U'I'},
        {U'Κ', U'K'},
        {U'Μ', U'M'},
        {U'Ν', U'N'},
        {U'Ο', U'O'},
        {U'Ρ', U'P'},
        {U'Τ', U'T'},
        {U'Υ', U'Y'},
        {U'Χ', U'X'},
        {U'µ', U'μ'},
        // dashes and dots
        {U'‒', U'−'},
        {U'–', U'−'},
        {U'﹣', U'−'},
        {U'－', U'−'},
        {U'·', U'⋅'},
    };
    return twins;
}

} // namespace

QString shownText(const QString &typed)
{
    QString visible;
    visible.reserve(typed.size());
    for (const char32_t c : QStringView(typed).toUcs4()) {
        if (isMathematicalAlphanumeric(c))
            visible += QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC);
        else if (!isIgnorable(c))
            visible += QString::fromUcs4(&c, 1);
    }
    return visible.normalized(QString::NormalizationForm_C);
}

std::optional<char32_t> firstControlCharacter(const QString &text)
{
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (isControl(c))
            return c;
    }
    return std::nullopt;
}

std::optional<char32_t> firstLineSeparator(const QString &text)
{
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return c;
    }
    return std::nullopt;
}

qsizetype codePointCount(const QString &text)
{
    return QStringView(text).toUcs4().size();
}

QString lookAlikeKey(const QString &shown)
{
    QString key;
    key.reserve(shown.size());
    for (char32_t c : QStringView(shown).toUcs4()) {
        if (QChar::isSpace(c))
            continue;
        c = lookAlikes().value(c, c);
        key += QString::fromUcs4(&c, 1);
    }
    return key;
}

QString excerpt(const QString &text, qsizetype length)
{
    qsizetype cut = std::min(length, text.size());
    if (cut < text.size() && text[cut].isLowSurrogate())
        --cut;
    QString start = text.left(cut);
    start.replace(QLatin1Char('\t'), QLatin1Char(' '));
    for (QChar &c : start) {
        if (isControl(c.unicode()) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QChar::ReplacementCharacter;
    }
    return cut < text.size() ? start + QStringLiteral("…") : start;
}

QString codePointName(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}
