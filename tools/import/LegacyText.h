// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Text files as Ukrainian schools have long saved them: UTF-8, or Windows-1251 from older
// editors and spreadsheets.
namespace LegacyText {

// The text, when `bytes` are UTF-8 (a byte-order mark dropped).
std::optional<QString> fromUtf8(const QByteArray &bytes);
// The text, read as Windows-1251; nothing where a byte has no meaning in it.
std::optional<QString> fromWindows1251(const QByteArray &bytes);
// UTF-8 where the bytes are, else Windows-1251; nothing where they are neither.
std::optional<QString> decode(const QByteArray &bytes);

} // namespace LegacyText
