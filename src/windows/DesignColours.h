// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// The fixed colours the windows are designed in.
namespace DesignColours {

inline constexpr QColor Red(255, 0, 0);
inline constexpr QColor Blue(0, 0, 255);
inline constexpr QColor Lime(0, 255, 0);
inline constexpr QColor Fuchsia(255, 0, 255);
inline constexpr QColor Purple(128, 0, 128);
inline constexpr QColor Navy(0, 0, 128);
inline constexpr QColor White(255, 255, 255);
inline constexpr QColor Black(0, 0, 0);

} // namespace DesignColours
