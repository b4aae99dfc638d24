// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

class QImage;

// The program's only door to libjpeg. Every fatal codec error comes out as the failure
// "JPEG error #%d" with the codec's own message code; warnings and messages are discarded.
namespace JpegCodec {

// Codes of the program's own limits, numbered above every code of the library's table.
enum AddonCode : int {
    TooManyScans = 1000,
    ImageTooLarge = 1001,
};

// A progressive file needs far fewer; more only make a forged file decode for a long time.
constexpr int MaxScans = 100;
// The codec's working memory, which a progressive file's coefficient store would exceed.
constexpr long MaxMemory = 256L * 1024 * 1024;

struct Header
{
    int width = 0;
    int height = 0;
    bool greyscale = false;
    bool progressive = false;
};

// A file whose header has been read, held in the codec until it is decoded, so the header is
// parsed once. The data must outlive the reader and stay where it is.
class Reader
{
public:
    // Reads the header up to the first scan, requiring an image; raises on a fatal codec error.
    explicit Reader(std::span<const std::uint8_t> data);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    const Header &header() const { return m_header; }

    // Decodes the top-left `size` pixels of the picture (at most its own size) into `image` as
    // QImage::Format_RGB32, the screen's own format, writing over the memory of a bitmap `image`
    // already holds at that size. On a fatal codec error `image` keeps the rows decoded before
    // it, then it raises. The codec is spent after one call.
    void decode(QSize size, QImage &image);

private:
    class Decompressor;

    std::unique_ptr<Decompressor> m_decompressor;
    Header m_header;
};

} // namespace JpegCodec
