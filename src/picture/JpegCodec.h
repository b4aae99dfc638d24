// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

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

private:
    class Decompressor;

    std::span<const std::uint8_t> m_data;
    std::unique_ptr<Decompressor> m_decompressor;
    Header m_header;
};

} // namespace JpegCodec
