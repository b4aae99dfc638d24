// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LegacyText.h"

#include <QStringDecoder>

#include <array>

namespace {

// Windows-1251 from 0x80 to 0xBF; 0xC0 to 0xFF are А to я in order. 0x98 has no letter.
constexpr std::array<char16_t, 64> Upper1251{
    u'Ђ', u'Ѓ', u'‚', u'ѓ', u'„', u'…', u'†',      u'‡', u'€', u'‰', u'Љ', u'‹', u'Њ',
    u'Ќ', u'Ћ', u'Џ', u'ђ', u'‘', u'’', u'“',      u'”', u'•', u'–', u'—', 0,    u'™',
    u'љ', u'›', u'њ', u'ќ', u'ћ', u'џ', u'\u00A0', u'Ў', u'ў', u'Ј', u'¤', u'Ґ', u'¦',
    u'§', u'Ё', u'©', u'Є', u'«', u'¬', u'\u00AD', u'®', u'Ї', u'°', u'±', u'І', u'і',
    u'ґ', u'µ', u'¶', u'·', u'ё', u'№', u'є',      u'»', u'ј', u'Ѕ', u'ѕ', u'ї'};

} // namespace

namespace LegacyText {

std::optional<QString> fromUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end of the input an error, instead of something a
    // later call might complete.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The call gives a proxy that decodes only when it is converted to QString; with auto here,
    // hasError would be asked before any decoding.
    QString text = decoder(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> fromWindows1251(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // A plain char may be signed, and then every byte from 0x80 up would be negative and pass
        // for ASCII below.
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            text += QChar(code);
        } else if (code >= 0xC0) {
            text += QChar(char16_t(u'А' + (code - 0xC0)));
        } else if (const char16_t letter = Upper1251[code - 0x80]; letter != 0) {
            text += QChar(letter);
        } else {
            return std::nullopt;
        }
    }
    return text;
}

std::optional<QString> decode(const QByteArray &bytes)
{
    if (auto text = fromUtf8(bytes))
        return text;
    // Windows-1251 must come second: it refuses only the byte 0x98, so it would turn nearly any
    // UTF-8 text into wrong letters without failing.
    return fromWindows1251(bytes);
}

} // namespace LegacyText
