// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

// Encodes pictures with libjpeg's compressor: the built-in artwork, a teacher's question
// pictures and the tests' fixtures are all written through here.
struct JpegOptions
{
    enum class Header { Jfif, Exif, None };
    enum class Colour { Rgb, Greyscale, Cmyk };
    // How the colour is sampled: every pixel, every second column, every second column and row.
    enum class Sampling { S444, S422, S420 };

    int quality = 92;
    bool progressive = false;
    bool arithmetic = false;
    Sampling sampling = Sampling::S420;
    Header header = Header::Jfif;
    // The Exif orientation tag, 1 to 8, written with Header::Exif; 0 writes none.
    int exifOrientation = 0;
    Colour colour = Colour::Rgb;
};

// Raises std::runtime_error when the codec refuses the image.
QByteArray encodeJpeg(const QImage &image, const JpegOptions &options = {});

// Writes the encoded image to `path`; false when the file cannot be written.
bool writeJpeg(const QString &path, const QImage &image, const JpegOptions &options = {});
