// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegFloor.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

extern "C" {
#include <jpeglib.h>
}

namespace {

// Decodes JPEGs from memory through libjpeg, either whole or only the part a place shows. Both
// decodes build a Decompressor and keep the library's order of calls: source, header, start, rows.
// A codec error must not return to the library, so it aborts, and no call's result is checked. The
// full decode hands its buffer to the caller, while the partial one returns a pointer into the
// caller's PixelScratch, good only until that grows or is destroyed.
[[noreturn]] void abortOnError(j_common_ptr codec)
{
    std::fprintf(stderr, "benchmark picture is broken: JPEG error #%d\n", codec->err->msg_code);
    std::abort();
}

// Replaces the library's own handler, so warnings about corrupt data are neither printed nor
// counted, and decoding carries on past them.
void ignoreMessage(j_common_ptr, int) {}

class Decompressor
{
public:
    Decompressor()
    {
        // The error manager goes in before jpeg_create_decompress, which can already report an
        // error through it.
        m_codec.err = jpeg_std_error(&m_errors);
        m_errors.error_exit = abortOnError;
        m_errors.emit_message = ignoreMessage;
        jpeg_create_decompress(&m_codec);
    }
    ~Decompressor() { jpeg_destroy_decompress(&m_codec); }
    Decompressor(const Decompressor &) = delete;
    Decompressor &operator=(const Decompressor &) = delete;

    jpeg_decompress_struct *get() { return &m_codec; }

private:
    jpeg_error_mgr m_errors{};
    jpeg_decompress_struct m_codec{};
};

} // namespace

std::unique_ptr<std::uint8_t[]> decodeFully(const QByteArray &file)
{
    Decompressor decompressor;
    jpeg_decompress_struct *codec = decompressor.get();
    jpeg_mem_src(codec, reinterpret_cast<const unsigned char *>(file.constData()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(codec, TRUE);
    jpeg_start_decompress(codec);
    // Widened before multiplying, so that a large picture cannot wrap 32 bits. At 4000 pixels and
    // 3 components a row takes 12000 bytes.
    const size_t stride = size_t(codec->output_width) * size_t(codec->output_components);
    // Left unset, as a bitmap the codec fills is: zeroing it first would raise the floor.
    auto pixels = std::make_unique_for_overwrite<std::uint8_t[]>(stride * codec->output_height);
    while (codec->output_scanline < codec->output_height) {
        JSAMPROW row = pixels.get() + stride * codec->output_scanline;
        jpeg_read_scanlines(codec, &row, 1);
    }
    // This call accepts only a picture whose rows have all been read; any sooner it is a codec
    // error, and so an abort.
    jpeg_finish_decompress(codec);
    return pixels;
}
std::uint8_t *PixelScratch::atLeast(std::size_t bytes)
{
    // Growing drops the old rows without copying them and leaves earlier pointers dangling. A
    // smaller request reuses the larger buffer.
    if (bytes > m_capacity) {
        m_bytes = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
        m_capacity = bytes;
    }
    return m_bytes.get();
}

ShownPart decodeShownPart(std::span<const std::uint8_t> file, QSize place, PixelScratch &scratch)
{
    Decompressor decompressor;
    jpeg_decompress_struct *codec = decompressor.get();
    jpeg_mem_src(codec, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(codec, TRUE);
    // Set after the header read, which resets the output colour space to its default, and before
    // the start, which fixes it.
    codec->out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(codec);
    const QSize shown = place.boundedTo(QSize(int(codec->output_width), int(codec->output_height)));
    const JDIMENSION needed =
        JDIMENSION(shown.width()) + JDIMENSION(codec->max_h_samp_factor * DCTSIZE);
    // Asking for more columns than the picture has would be a codec error. With a sampling factor
    // of 2, a place 300 wide needs 300 + 2 * 8 = 316 columns, so a 310-wide picture is decoded at
    // full width.
    if (needed < codec->output_width) {
        JDIMENSION left = 0;
        JDIMENSION width = needed;
        jpeg_crop_scanline(codec, &left, &width);
    }
    // Taken after the crop, which changes output_width: 316 columns give 1264 bytes a row, though
    // only 300 are shown.
    const std::size_t stride = std::size_t(codec->output_width) * 4;
    std::uint8_t *bits = scratch.atLeast(stride * std::size_t(shown.height()));
    while (int(codec->output_scanline) < shown.height()) {
        JSAMPROW row = bits + stride * codec->output_scanline;
        jpeg_read_scanlines(codec, &row, 1);
    }
    // The rows below are never read: destroying the decompressor ends it unfinished.
    return {bits, stride, shown};
}
