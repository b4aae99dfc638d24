// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace PeriodRule {

// A failure's message as the program's error box shows it: a "." is added when the last
// character's code in the program's character set is above that of ".". Needs no widget, so the
// tools quote it too.
inline QString withPeriod(const QString &message)
{
    // Every character outside ASCII has a code of 128 or more in code page 1251 (or is shown
    // as "?", code 63), so comparing the Unicode value gives the same answer.
    constexpr char16_t period = u'.';
    if (message.isEmpty() || message.back().unicode() <= period)
        return message;
    return message + QLatin1Char('.');
}

} // namespace PeriodRule
