// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

namespace Fonts {

QFont arial(int pixels, QFont::Weight weight, QFont::Style style)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setWeight(weight);
    font.setStyle(style);
    return font;
}

} // namespace Fonts
