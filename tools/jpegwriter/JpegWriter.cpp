// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegWriter.h"

#include "JpegErrorManager.h"

#include <QFile>
#include <QIODevice>
#include <QSaveFile>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An Exif APP1 segment: the identifier and a little-endian TIFF directory, empty or holding the
// orientation tag alone.
std::vector<unsigned char> exifSegment(int orientation)
{
    // TIFF offsets count from the "II", not from the identifier before it, so the 8 puts the
    // directory right behind the eight-byte TIFF header.
    std::vector<unsigned char> segment = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0};
    if (orientation == 0) {
        // A directory of no entries: two bytes for the count, four for the offset of a next
        // directory, which there is none of.
        segment.insert(segment.end(), {0, 0, 0, 0, 0, 0});
        return segment;
    }
    // One entry: tag 0x0112, type SHORT, count 1, the value; then no next directory.
    segment.insert(segment.end(), {1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0,
                                   static_cast<unsigned char>(orientation), 0, 0, 0, 0, 0, 0, 0});
    return segment;
}

// Pixel rows packed without padding, so that row y starts at y * stride and the stride is the
// width times the components.
struct Rows
{
    std::vector<unsigned char> bytes;
    int stride = 0;
    int components = 0;
};

Rows rowsFor(const QImage &image, JpegOptions::Colour colour)
{
    Rows rows;
    switch (colour) {
    case JpegOptions::Colour::Rgb: {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        rows.components = 3;
        rows.stride = rgb.width() * 3;
        rows.bytes.resize(size_t(rows.stride) * rgb.height());
        // Copied row by row because QImage pads its scan lines to four bytes: five RGB pixels take
        // 15 bytes here but 16 in the image.
        for (int y = 0; y < rgb.height(); ++y)
            std::copy_n(rgb.constScanLine(y), rows.stride, rows.bytes.data() + y * rows.stride);
        break;
    }
    case JpegOptions::Colour::Greyscale: {
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        rows.components = 1;
        rows.stride = grey.width();
        rows.bytes.resize(size_t(rows.stride) * grey.height());
        for (int y = 0; y < grey.height(); ++y)
            std::copy_n(grey.constScanLine(y), rows.stride, rows.bytes.data() + y * rows.stride);
        break;
    }
    case JpegOptions::Colour::Cmyk: {
        // Adobe-style inverted CMYK, as photo tools write it.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        rows.components = 4;
        rows.stride = rgb.width() * 4;
        rows.bytes.resize(size_t(rows.stride) * rgb.height());
        for (int y = 0; y < rgb.height(); ++y) {
            const uchar *in = rgb.constScanLine(y);
            unsigned char *out = rows.bytes.data() + y * rows.stride;
            for (int x = 0; x < rgb.width(); ++x, in += 3, out += 4) {
                // For the pixel (200, 100, 50) k is 55 and the scale 200; the four bytes written
                // are 255, 128, 64 and 200, where 255 means no ink.
                const int k = 255 - std::max({in[0], in[1], in[2]});
                const int scale = 255 - k;
                // Black has a scale of 0, which must not be divided by; it is written with black
                // ink alone.
                for (int c = 0; c < 3; ++c)
                    out[c] = scale == 0 ? 255 : 255 - (255 * (scale - in[c]) / scale);
                out[3] = 255 - k;
            }
        }
        break;
    }
    }
    return rows;
}

// The factors are relative to one another: 2 for the first component against 1 for the others
// halves the others in that direction. Needs the three components that jpeg_set_defaults() sets
// up, and would be overwritten if called before it.
void setSampling(jpeg_compress_struct *codec, JpegOptions::Sampling sampling)
{
    codec->comp_info[0].h_samp_factor = sampling == JpegOptions::Sampling::S444 ? 1 : 2;
    codec->comp_info[0].v_samp_factor = sampling == JpegOptions::Sampling::S420 ? 2 : 1;
    for (int c = 1; c < 3; ++c)
        codec->comp_info[c].h_samp_factor = codec->comp_info[c].v_samp_factor = 1;
}

// Kept free of C++ objects with destructors: longjmp skips them.
int compress(jpeg_compress_struct *codec, JpegErrorManager *errors, const Rows *rows, int width,
             int height, const JpegOptions *options, const std::vector<unsigned char> *exif,
             unsigned char **out, unsigned long *outSize)
{
    // Set before the first codec call, since that one can fail already. A longjmp() to this point
    // makes setjmp() return non-zero, and the codec's message code becomes the result.
    if (setjmp(errors->jump))
        return errors->msg_code;
    jpeg_create_compress(codec);
    // With a null buffer to start from, libjpeg allocates the memory itself and leaves it to the
    // caller to free.
    jpeg_mem_dest(codec, out, outSize);
    codec->image_width = JDIMENSION(width);
    codec->image_height = JDIMENSION(height);
    codec->input_components = rows->components;
    codec->in_color_space = rows->components == 3   ? JCS_RGB
                            : rows->components == 1 ? JCS_GRAYSCALE
                                                    : JCS_CMYK;
    // Chooses the file's colour space from in_color_space, which must therefore be set by now. It
    // resets the other parameters too, so the options are applied after it.
    jpeg_set_defaults(codec);
    jpeg_set_quality(codec, options->quality, TRUE);
    codec->write_JFIF_header = options->header == JpegOptions::Header::Jfif;
    if (rows->components == 3)
        setSampling(codec, options->sampling);
    codec->arith_code = options->arithmetic;
    if (options->progressive)
        jpeg_simple_progression(codec);
    jpeg_start_compress(codec, TRUE);
    // libjpeg takes extra markers only between the start of compression and the first row of
    // pixels.
    if (options->header == JpegOptions::Header::Exif)
        jpeg_write_marker(codec, JPEG_APP0 + 1, exif->data(), unsigned(exif->size()));
    while (codec->next_scanline < codec->image_height) {
        // libjpeg's row type is not const, though the compressor just reads the rows. The cast to
        // size_t keeps the offset from overflowing an int in a large image.
        JSAMPROW row =
            const_cast<JSAMPROW>(rows->bytes.data() + size_t(codec->next_scanline) * rows->stride);
        jpeg_write_scanlines(codec, &row, 1);
    }
    jpeg_finish_compress(codec);
    return 0;
}

} // namespace

// Owns all that compress() works on, so that a jump out of the codec skips no destructor.
QByteArray encodeJpeg(const QImage &image, const JpegOptions &options)
{
    const Rows rows = rowsFor(image, options.colour);
    // Zeroed, so that jpeg_destroy_compress() finds no memory manager to release if the codec
    // could not be created.
    jpeg_compress_struct codec{};
    JpegErrorManager errors;
    codec.err = &errors;
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    const std::vector<unsigned char> exif = exifSegment(options.exifOrientation);
    const int code = compress(&codec, &errors, &rows, image.width(), image.height(), &options,
                              &exif, &out, &outSize);
    jpeg_destroy_compress(&codec);
    QByteArray bytes;
    // QByteArray copies the bytes here, so the result does not depend on the codec's buffer.
    if (code == 0)
        bytes = QByteArray(reinterpret_cast<const char *>(out), qsizetype(outSize));
    std::free(out);
    // Thrown only now, when the codec and its buffer have been released.
    if (code != 0)
        throw std::runtime_error("JPEG encoder error #" + std::to_string(code));
    return bytes;
}

// QSaveFile writes to a temporary file and puts it in place on commit(), so a failure before that
// leaves an earlier file at `path` as it was. An exception from encodeJpeg() passes through to the
// caller, and the temporary file is dropped.
bool writeJpeg(const QString &path, const QImage &image, const JpegOptions &options)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(encodeJpeg(image, options)) >= 0 &&
           file.commit();
}
