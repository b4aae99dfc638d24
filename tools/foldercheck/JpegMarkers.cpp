// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegMarkers.h"

#include <cstddef>

namespace {

constexpr std::uint8_t Marker = 0xFF;
constexpr std::uint8_t StartOfImage = 0xD8;
constexpr std::uint8_t EndOfImage = 0xD9;
constexpr std::uint8_t StartOfScan = 0xDA;

// Frame headers SOF0..SOF15, leaving out DHT (C4), JPG (C8) and DAC (CC).
bool isFrameHeader(std::uint8_t code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Entropy-coded data never holds FF D9 (a data FF is followed by 00 or a restart marker),
// so one anywhere after the first scan header ends the image.
bool endsAfter(std::span<const std::uint8_t> data, std::size_t from)
{
    for (std::size_t at = from; at + 1 < data.size(); ++at) {
        if (data[at] == Marker && data[at + 1] == EndOfImage)
            return true;
    }
    return false;
}

} // namespace

JpegMarkers JpegMarkers::scan(std::span<const std::uint8_t> data)
{
    JpegMarkers markers;
    if (data.size() < 2 || data[0] != Marker || data[1] != StartOfImage)
        return markers;
    std::size_t at = 2;
    while (at + 4 <= data.size()) {
        const std::uint8_t code = data[at + 1];
        // Fill bytes before a marker, and stray bytes between segments, which the codec skips.
        if (data[at] != Marker || code == Marker) {
            ++at;
            continue;
        }
        const std::size_t length = std::size_t(data[at + 2]) << 8 | data[at + 3];
        if (isFrameHeader(code) && at + 9 < data.size())
            markers.components = data[at + 9];
        if (code == StartOfScan) {
            markers.complete = endsAfter(data, at + 2 + length);
            break;
        }
        at += 2 + length;
    }
    return markers;
}
