// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// The least work a picture can cost, with libjpeg's defaults (block smoothing, accurate integer
// IDCT, fancy upsampling). The files are the benchmark's own, so a codec error means the
// benchmark is broken: it aborts.

// The header read and full decode of `file` from memory, RGB out.
std::unique_ptr<std::uint8_t[]> decodeFully(const QByteArray &file);

// Memory for decoded rows, kept from picture to picture and grown when a picture needs more.
class PixelScratch
{
public:
    std::uint8_t *atLeast(std::size_t bytes);

private:
    std::unique_ptr<std::uint8_t[]> m_bytes;
    std::size_t m_capacity = 0;
};

// The rows of a picture its place shows, in the screen's 4-byte layout (that of
// QImage::Format_RGB32): `size` is the part shown, rows lie `stride` bytes apart.
struct ShownPart
{
    const std::uint8_t *bits = nullptr;
    std::size_t stride = 0;
    QSize size;
};

// The header read of `file` and the decode of the rows and columns a place of `place` shows,
// into `scratch`. The columns end with the one block column past the shown ones that fancy
// upsampling reads, so the shown pixels are those of a full decode; no row below is decoded.
ShownPart decodeShownPart(std::span<const std::uint8_t> file, QSize place, PixelScratch &scratch);
