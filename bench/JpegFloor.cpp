// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegFloor.h"

#include <cstdio>
#include <cstdlib>

extern "C" {
#include <jpeglib.h>
}

namespace {

[[noreturn]] void abortOnError(j_common_ptr codec)
{
    std::fprintf(stderr, "benchmark picture is broken: JPEG error #%d\n", codec->err->msg_code);
    std::abort();
}

void ignoreMessage(j_common_ptr, int) {}

class Decompressor
{
public:
    Decompressor()
    {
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
    const size_t stride = size_t(codec->output_width) * size_t(codec->output_components);
    // Left unset, as a bitmap the codec fills is: zeroing it first would raise the floor.
    auto pixels = std::make_unique_for_overwrite<std::uint8_t[]>(stride * codec->output_height);
    while (codec->output_scanline < codec->output_height) {
        JSAMPROW row = pixels.get() + stride * codec->output_scanline;
        jpeg_read_scanlines(codec, &row, 1);
    }
    jpeg_finish_decompress(codec);
    return pixels;
}
