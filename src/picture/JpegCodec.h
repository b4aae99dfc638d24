// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

class QImage;

// The program's only door to libjpeg's decoder. Every fatal codec error comes out as a
// PictureFailure "JPEG error #%d" with the codec's own message code; warnings and messages are
// discarded.
namespace JpegCodec {

// Codes of the program's own limits, numbered above every code of the library's table.
enum AddonCode : int {
    TooManyScans = 1000,
    ImageTooLarge = 1001,
    OverWorkBudget = 1002,
};
// The library's own code for a file whose coefficient store would exceed MaxMemory.
constexpr int OverMemoryCode = 49;

// A progressive file needs far fewer; more only make a forged file decode for a long time.
constexpr int MaxScans = 100;
// The codec's working memory, which a progressive file's coefficient store would exceed.
constexpr long MaxMemory = 256L * 1024 * 1024;

// The work of decoding a file of several scans, in block passes: its coefficient store is
// cleared once, then each scan passes over every 8 x 8 block of the components it carries.
// Real pictures carry their work in their bytes (Debian's progressive wallpapers up to 18 Mpx
// need at most 3.6 block passes a byte and 3.9 million in all, a flat colour 28 a byte), while a
// forged header claims work its bytes cannot hold. So the work allowed grows with the file's
// size, as a zip tool's ratio limit does, under a cap; counted, not timed, so every machine
// gives the same verdict.
constexpr long long WorkForAnyFile = 1'000'000;
constexpr long long WorkPerByte = 64;
constexpr long long MaxWork = 6'000'000;

// The block passes a file of `fileSize` bytes may take to decode.
constexpr long long workBudget(std::size_t fileSize)
{
    // Clamped first, so that no file size can overflow the product.
    const auto bytes = static_cast<long long>(std::min<std::size_t>(fileSize, MaxWork));
    return std::min(MaxWork, WorkForAnyFile + WorkPerByte * bytes);
}

struct Header
{
    int width = 0;
    int height = 0;
    bool greyscale = false;
    bool progressive = false;
};

// A file's codec: it reads the header at once, so the header is parsed once, and keeps the codec
// until the one decode. The data must outlive the reader and stay where it is.
class Reader
{
public:
    // Reads the header of non-empty data up to the first scan, requiring an image; raises a
    // PictureFailure on a fatal codec error. Empty data is taken unread, as 0 x 0: the codec
    // refuses it outright, and decode() reports that.
    explicit Reader(std::span<const std::uint8_t> data);
    ~Reader();
    Reader(Reader &&) noexcept;
    Reader &operator=(Reader &&) noexcept;

    const Header &header() const { return m_header; }

    // Decodes the top-left part of the picture that `visible` shows into `image`, as
    // QImage::Format_RGB32, the screen's own format. It writes over the memory of a bitmap
    // `image` already holds at that size when nothing else shares it. On a fatal codec error
    // `image` keeps the rows decoded before it, then a PictureFailure is raised. Called once:
    // the codec is let go whatever the outcome.
    void decode(QSize visible, QImage &image);

    // The block passes the decode counted, at most workBudget() of the data's size: 0 before it,
    // and for a file of one scan, which is decoded only down to its last shown row.
    long long work() const { return m_work; }

private:
    class Decompressor;

    std::span<const std::uint8_t> m_data;
    std::unique_ptr<Decompressor> m_decompressor;
    Header m_header;
    long long m_work = 0;
};

} // namespace JpegCodec
