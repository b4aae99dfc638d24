// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the fuzzer's starting corpus into a folder: small pictures of every kind the codec
// reads, and the hostile shapes the picture path must survive (forged frame sizes, repeated
// scans, files that claim far more decoding work than their bytes hold, cut-off data, empty
// and non-JPEG files).

#include "HostileJpeg.h"
#include "JpegWriter.h"
#include "PicturePlaces.h"
#include "SeedFolder.h"

#include <QByteArray>
#include <QImage>

#include <utility>
#include <vector>

namespace {

// A gradient with a few sharp edges, so the entropy data is not trivial.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int edge = (x / 7 + y / 5) % 2 == 0 ? 0 : 90;
            image.setPixel(
                x, y, qRgb((x * 255) / qMax(1, width - 1), (y * 255) / qMax(1, height - 1), edge));
        }
    }
    return image;
}

QByteArray jpeg(int width, int height, JpegOptions options = {})
{
    options.quality = 75;
    return encodeJpeg(pattern(width, height), options);
}

Seeds seeds()
{
    using Header = JpegOptions::Header;
    using Colour = JpegOptions::Colour;
    const QByteArray baseline = jpeg(48, 32);
    const QByteArray progressive = jpeg(48, 32, {.progressive = true});
    return {
        {"baseline-jfif.jpg", baseline},
        {"baseline-exif.jpg", jpeg(24, 16, {.header = Header::Exif})},
        {"baseline-bare.jpg", jpeg(16, 8, {.header = Header::None})},
        {"progressive.jpg", progressive},
        {"greyscale.jpg", jpeg(24, 16, {.colour = Colour::Greyscale})},
        {"greyscale-progressive.jpg",
         jpeg(24, 16, {.progressive = true, .colour = Colour::Greyscale})},
        {"cmyk.jpg", jpeg(16, 16, {.colour = Colour::Cmyk})},
        {"one-pixel.jpg", jpeg(1, 1)},
        // Every control lies within the main window or the smaller about window.
        {"wider-than-every-control.jpg", jpeg(PicturePlaces::MainClient.width() + 1, 8)},
        {"taller-than-every-control.jpg", jpeg(8, PicturePlaces::MainClient.height() + 1)},
        {"forged-huge-baseline.jpg", HostileJpeg::claimingSize(baseline, 65000, 65000)},
        {"forged-huge-progressive.jpg", HostileJpeg::claimingSize(progressive, 65000, 65000)},
        {"forged-zero-width.jpg", HostileJpeg::claimingSize(baseline, 0, 32)},
        {"repeated-scans.jpg", HostileJpeg::withRepeatedLastScan(progressive, 40)},
        {"costly-progressive.jpg", HostileJpeg::costlyProgressive(11000, 11000, 100)},
        {"costly-progressive-decoding.jpg", HostileJpeg::costlyProgressive(5000, 5000, 100)},
        {"over-codec-memory.jpg", HostileJpeg::overCodecMemory()},
        {"cut-in-entropy-data.jpg", baseline.left(baseline.size() * 3 / 4)},
        {"cut-in-header.jpg", baseline.left(40)},
        {"only-soi.jpg", QByteArray("\xFF\xD8", 2)},
        {"empty.jpg", QByteArray()},
        {"text.jpg", QByteArray("not a picture\n")},
    };
}

} // namespace

int main(int argc, char **argv)
{
    return writeSeedFolder(argc, argv, seeds());
}
