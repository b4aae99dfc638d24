// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

// The layout is made for 96 dpi: fonts are set by character height in pixels, and point sizes
// convert at 96 dpi so the screen's own dpi never moves anything.
namespace Fonts {

constexpr int pixelsForPoints(int points)
{
    return (points * 96 * 2 + 72) / (72 * 2);
}

QFont arial(int pixels, QFont::Weight weight = QFont::Normal,
            QFont::Style style = QFont::StyleNormal);

} // namespace Fonts
