// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the authoring fuzzer's starting corpus into a folder: question-set texts, and
// teacher's pictures of every kind read, the hostile shapes among them (SVG drawings that name
// files, copy themselves, nest deep or inflate vastly, headers that claim vast sizes).

#include "JpegWriter.h"
#include "SeedFolder.h"
#include "TeacherPictureCases.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <utility>
#include <vector>

namespace {

QImage pattern()
{
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 15, (x ^ y) * 8));
    return image;
}

QByteArray saved(const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pattern().save(&buffer, format);
    return bytes;
}

QByteArray drawing(const QByteArray &inside)
{
    return TeacherPictureCases::drawing(inside);
}

// A set of 30 questions of seven answers, one of them the picture beside it.
QByteArray setText()
{
    QByteArray text = "# equals: auto\n";
    for (int n = 1; n <= 30; ++n) {
        text += "Q: sin(pi/2 + alpha) + " + QByteArray::number(n) + "\n";
        text += n == 1 ? "A: picture: picture\n" : "A: cos(alpha)\n";
        for (int k = 2; k <= 7; ++k)
            text += "A: x^{" + QByteArray::number(k) + "} \\cdot \\frac{a}{b}\n";
    }
    return text;
}

Seeds seeds()
{
    const QByteArray shapes = drawing("<defs><linearGradient id='g'><stop offset='0' "
                                      "stop-color='red'/></linearGradient></defs>"
                                      "<rect width='60' height='20' fill='url(#g)'/>"
                                      "<path d='M0 0 L60 20 Q30 0 0 20z' stroke='blue'/>"
                                      "<text x='2' y='15' font-size='12'>x²</text>");
    Seeds seeds = {
        {"set.txt", setText()},
        {"short-set.txt", "Q: 1 + 1\nA: 2\nA: 3\n# equals: sometimes\nQ: picture:\n"},
        {"shapes.svg", shapes},
        {"shapes.svgz", TeacherPictureCases::gzipped(shapes)},
        {"use.svg", drawing("<defs><g id='a'><rect width='5' height='5'/></g></defs>"
                            "<use xlink:href='#a'/><use xlink:href='#a' x='9'/>")},
        {"embedded.svg", drawing("<image width='9' height='9' xlink:href='data:image/png;base64," +
                                 saved("PNG").toBase64() + "'/>")},
        {"style.svg", drawing("<style>rect { fill: url(#g) }</style><rect width='9' height='9'/>")},
        {"picture.png", saved("PNG")},
        {"picture.gif", saved("GIF")},
        {"picture.bmp", saved("BMP")},
        {"exif.jpg",
         encodeJpeg(pattern(), {.header = JpegOptions::Header::Exif, .exifOrientation = 6})},
        {"progressive.jpg", encodeJpeg(pattern(), {.progressive = true, .arithmetic = true})},
    };
    // Every shape the readers' limits refuse.
    int index = 0;
    for (const TeacherPictureCases::Case &hostile : TeacherPictureCases::hostile()) {
        if (!hostile.bytes.isEmpty())
            seeds.emplace_back(QStringLiteral("hostile-%1").arg(++index), hostile.bytes);
    }
    return seeds;
}

} // namespace

int main(int argc, char **argv)
{
    return writeSeedFolder(argc, argv, seeds());
}
