// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <cstdint>
#include <span>

// How a camera says its photograph is to be turned: the Exif orientation tag of a JPEG file.
namespace ExifOrientation {

// 1 (upright, also when the file says nothing or says it wrongly) to 8, as Exif numbers them.
int of(std::span<const std::uint8_t> jpeg);

// Whether turning upright swaps the width and the height.
constexpr bool swapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

// `image` turned upright.
QImage upright(const QImage &image, int orientation);

} // namespace ExifOrientation
