// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>

// What the marker segments of a JPEG file tell beyond the codec's header: the number of colour
// components, and whether the image data runs to its end-of-image marker. The program's codec
// fills a cut-off image in without a word, so only the markers show it.
struct JpegMarkers
{
    int components = 0; // 0 when no frame header was found
    bool complete = false;

    static JpegMarkers scan(std::span<const std::uint8_t> data);
};
