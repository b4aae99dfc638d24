// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The text as a picture shows it: composed (Unicode NFC), without the characters that draw
// nothing (zero-width spaces and joiners, soft hyphens, byte-order marks, direction marks, …),
// and with the mathematical letters and digits (italic 𝑥, bold 𝐀, double-struck 𝟙, as an
// equation editor pastes them) read as the plain ones they stand for, so that texts which look
// the same are the same.
QString shownText(const QString &typed);

// The first control character in `text` (NUL, BEL, ESC, …; a tab counts as a space), if any:
// a picture would show it as a gap, a terminal might obey it.
std::optional<char32_t> firstControlCharacter(const QString &text);

// The first line or paragraph separator (U+2028, U+2029) in `text`, if any.
std::optional<char32_t> firstLineSeparator(const QString &text);

// How many characters `text` holds, each counted once however it is encoded.
qsizetype codePointCount(const QString &text);

// A key under which shown texts that would look the same on a picture are equal: spacing aside,
// and a Latin, Cyrillic or Greek letter counted as any other of the same shape ("с" and "c").
QString lookAlikeKey(const QString &shown);

constexpr qsizetype ExcerptLength = 40;

// The start of `text`, at most `length` characters, for quoting it in a message: cut with an
// ellipsis, control characters and line separators replaced so that a terminal or a list shows
// them harmlessly, on one line.
QString excerpt(const QString &text, qsizetype length = ExcerptLength);

// "U+200B", the way a character is named in a message.
QString codePointName(char32_t c);
