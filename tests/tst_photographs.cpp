// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegCodec.h"
#include "JpegPicture.h"
#include "JpegWriter.h"
#include "Photograph.h"
#include "PictureFile.h"
#include "PicturePlaces.h"
#include "TestSupport.h"

#include <QTest>

#include <cstdlib>
#include <map>
#include <utility>

// Camera-sized photographs in every script a camera or an editor writes are shown: the decoding
// budget admits them, however slow their scripts are to read, up to the file cap.
class PhotographsTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs these two slots by name: the one ending in _data runs first to fill the table,
    // then the other runs once for each row.
    void cameraPhotographsShow_data();
    void cameraPhotographsShow();
};

namespace {

using Sampling = JpegOptions::Sampling;

// The largest sensors of today's cameras (51 Mpx), a common one (24 Mpx) and the size of
// Debian's largest progressive wallpaper.
constexpr QSize LargestCamera(8736, 5824);
constexpr QSize CommonCamera(6000, 4000);
constexpr QSize Wallpaper(5640, 3172);

// Drawn once a size: a 51 Mpx scene takes seconds.
const QImage &sceneOf(QSize size)
{
    // Inserting into a std::map leaves references to its other entries valid, so a returned scene
    // can be held while other sizes are added. A new key starts with a null image, which is the
    // sign that its scene has yet to be drawn.
    static std::map<std::pair<int, int>, QImage> scenes;
    QImage &scene = scenes[{size.width(), size.height()}];
    if (scene.isNull())
        scene = photograph(size);
    return scene;
}

// Looks at one row in seven and one column in five to keep the check quick. Neither step shares a
// factor with 8, so over a large image the samples fall on all positions within JPEG's 8 x 8
// blocks. The loops run to the bounds of shown, so scene must be at least as large.
int largestDifference(const QImage &shown, const QImage &scene)
{
    int largest = 0;
    for (int y = 0; y < shown.height(); y += 7) {
        for (int x = 0; x < shown.width(); x += 5) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = scene.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)),
                                std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

} // namespace

Q_DECLARE_METATYPE(JpegOptions)

void PhotographsTest::cameraPhotographsShow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<JpegOptions>("options");

    const auto progressive = [](Sampling sampling, bool arithmetic, int quality = 92) {
        return JpegOptions{.quality = quality,
                           .progressive = true,
                           .arithmetic = arithmetic,
                           .sampling = sampling};
    };
    QTest::newRow("51 Mpx baseline 4:2:0") << LargestCamera << JpegOptions{};
    QTest::newRow("51 Mpx baseline arithmetic 4:4:4")
        << LargestCamera << JpegOptions{.arithmetic = true, .sampling = Sampling::S444};
    QTest::newRow("51 Mpx progressive 4:4:4")
        << LargestCamera << progressive(Sampling::S444, false);
    QTest::newRow("51 Mpx progressive 4:2:2")
        << LargestCamera << progressive(Sampling::S422, false);
    QTest::newRow("51 Mpx progressive 4:2:0")
        << LargestCamera << progressive(Sampling::S420, false);
    QTest::newRow("51 Mpx progressive arithmetic 4:4:4")
        << LargestCamera << progressive(Sampling::S444, true);
    QTest::newRow("51 Mpx progressive arithmetic 4:2:0")
        << LargestCamera << progressive(Sampling::S420, true);
    QTest::newRow("51 Mpx progressive greyscale")
        << LargestCamera
        << JpegOptions{.progressive = true, .colour = JpegOptions::Colour::Greyscale};
    // Same size, sampling and coding as the earlier arithmetic 4:4:4 row, but at quality 96
    // instead of 92, which makes the file larger.
    QTest::newRow("51 Mpx progressive arithmetic 4:4:4 near the file cap")
        << LargestCamera << progressive(Sampling::S444, true, 96);
    QTest::newRow("24 Mpx progressive arithmetic 4:2:2")
        << CommonCamera << progressive(Sampling::S422, true);
    QTest::newRow("wallpaper progressive 4:2:0 at quality 98")
        << Wallpaper << progressive(Sampling::S420, false, 98);
}

// Each is loaded from its file and decoded for the question picture, as a question shows it.
void PhotographsTest::cameraPhotographsShow()
{
    QFETCH(QSize, size);
    QFETCH(JpegOptions, options);
    const QImage &scene = sceneOf(size);
    ScratchFolder folder;
    const QByteArray bytes = encodeJpeg(scene, options);
    // A fixture over the cap would otherwise fail below as a refused file, so this names the real
    // cause before the file is read.
    QVERIFY2(quint64(bytes.size()) <= MaxPictureFileBytes, "the fixture is over the file cap");
    folder.writeBytes(QStringLiteral("I1.jpg"), bytes);

    JpegPicture picture = readPictureFile(QStringLiteral("I1.jpg"));
    const QSize control = PicturePlaces::QuestionPicture.visible;
    const QImage &shown = picture.decoded(control);

    QCOMPARE(shown.size(), control);
    const bool grey = options.colour == JpegOptions::Colour::Greyscale;
    // For a greyscale file the scene goes through 8-bit grey and back to RGB32, so its three
    // channels are equal and the lost colour is not counted as an error. The 48 levels allowed
    // cover what quantisation and shared chroma samples lose.
    QVERIFY(largestDifference(shown, grey ? scene.convertToFormat(QImage::Format_Grayscale8)
                                                .convertToFormat(QImage::Format_RGB32)
                                          : scene) <= 48);
    QVERIFY(picture.decodingWork() <= JpegCodec::MaxWork);
    // Work is counted for progressive files and stays at zero for baseline ones, the arithmetic
    // baseline row included, so this checks both directions.
    QCOMPARE(picture.decodingWork() > 0, options.progressive);
}

QTEST_MAIN(PhotographsTest)
#include "tst_photographs.moc"
