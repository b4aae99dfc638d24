// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PieRaster.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using PieRaster::Run;

// Three distinct colours, so a pixel's value alone tells which part of the gauge was painted
// there.
const PieRaster::Colours Colours{qRgb(128, 128, 128), qRgb(255, 255, 255), qRgb(255, 0, 0)};
const QSize Design(105, 97);

// Pixel centres are taken at whole coordinates, so the middle of 105 columns is 52 and that of 104
// is 51.5.
QPointF centreOf(QSize size)
{
    return {(size.width() - 1) / 2.0, (size.height() - 1) / 2.0};
}

// The ellipse as defined: a pixel is inside when its centre satisfies the equation.
bool insideEllipse(QSize size, QPoint pixel)
{
    const QPointF centre = centreOf(size);
    // The half-axis is half the full width, not half of width minus 1. In the design size the last
    // column gives 52 / 52.5 = 0.99, so the ellipse still reaches it on the middle row.
    const double dx = (pixel.x() - centre.x()) / (size.width() / 2.0);
    const double dy = (pixel.y() - centre.y()) / (size.height() / 2.0);
    return dx * dx + dy * dy <= 1.0;
}

bool onOutline(QSize size, QPoint pixel)
{
    if (!insideEllipse(size, pixel))
        return false;
    // An inside pixel is on the outline when one of its four direct neighbours is not. Neighbours
    // beyond the image go through the same equation, so the edges need no special case.
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        if (!insideEllipse(size, pixel + step))
            return true;
    }
    return false;
}

// The angle from `from` to `to`, turning clockwise on screen (y grows downwards), in [0, 2 pi).
double clockwiseAngle(QPointF from, QPointF to)
{
    // atan2 of cross and dot product gives a signed angle. With y growing downwards, positive is
    // clockwise: from up (0, -1) to right (1, 0) the cross product is 1 and the dot product 0, a
    // quarter turn.
    const double angle =
        std::atan2(from.x() * to.y() - from.y() * to.x(), QPointF::dotProduct(from, to));
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

double distanceToSegment(QPointF point, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    // The clamp keeps the nearest point between a and b; when both coincide, t is 0 and the
    // distance is measured to a.
    const double t =
        length > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / length, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + ab * t;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

QImage shapes(QSize size, int percent)
{
    // The image is not filled first, so paintShapes has to write each pixel, the background
    // included.
    QImage image(size, QImage::Format_RGB32);
    PieRaster::paintShapes(image, percent, Colours);
    return image;
}

} // namespace

// Checks the raster code against slow but direct definitions: the helpers above decide pixel by
// pixel whether a point is inside the ellipse, on its outline or within the sweep, and the tests
// compare that with the painted image or the computed rows.
class TestPieRaster : public QObject
{
    Q_OBJECT

private slots:
    void ellipseRowsHoldExactlyItsPixels_data();
    void ellipseRowsHoldExactlyItsPixels();
    void emptyGaugeIsDiscAndOutline_data();
    void emptyGaugeIsDiscAndOutline();
    void wedgeCoversExactlyItsSweep_data();
    void wedgeCoversExactlyItsSweep();
    void sweepEnd_data();
    void sweepEnd();
};

void TestPieRaster::ellipseRowsHoldExactlyItsPixels_data()
{
    QTest::addColumn<QSize>("size");

    for (const QSize size : {QSize(1, 1), QSize(2, 2), QSize(3, 5), QSize(9, 9), QSize(104, 96),
                             Design, QSize(417, 297), QSize(600, 40), QSize(40, 600)})
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

// The rows are found at their ends by searches; every pixel must still be the equation's.
void TestPieRaster::ellipseRowsHoldExactlyItsPixels()
{
    QFETCH(QSize, size);
    const std::vector<Run> rows = PieRaster::ellipseRows(size);
    QCOMPARE(int(rows.size()), size.height());
    for (int y = 0; y < size.height(); ++y) {
        // Starts out empty. The first inside pixel sets the start and each later one moves the
        // end; an ellipse has no gaps within a row, so two ends describe it.
        Run expected;
        for (int x = 0; x < size.width(); ++x) {
            if (!insideEllipse(size, {x, y}))
                continue;
            if (expected.isEmpty())
                expected.first = x;
            expected.last = x;
        }
        QVERIFY2(rows[y] == expected, qPrintable(QStringLiteral("row %1").arg(y)));
    }
}

void TestPieRaster::emptyGaugeIsDiscAndOutline_data()
{
    ellipseRowsHoldExactlyItsPixels_data();
}

void TestPieRaster::emptyGaugeIsDiscAndOutline()
{
    QFETCH(QSize, size);
    const QImage image = shapes(size, 0);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // The outline is asked first because its pixels are inside the ellipse too.
            const QRgb expected = onOutline(size, {x, y})       ? Colours.fore
                                  : insideEllipse(size, {x, y}) ? Colours.back
                                                                : Colours.background;
            QVERIFY2(image.pixel(x, y) == expected,
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
}

void TestPieRaster::wedgeCoversExactlyItsSweep_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("percents");

    QList<int> every;
    for (int percent = 1; percent <= 100; ++percent)
        every << percent;
    QTest::newRow("design") << Design << every;
    QTest::newRow("even size") << QSize(104, 96) << every;
    QTest::newRow("results") << QSize(417, 297)
                             << QList<int>{1, 13, 25, 37, 50, 63, 75, 88, 99, 100};
}

// Away from the two radii, which are drawn as lines, every pixel of the disc is in the wedge's
// colour exactly when it lies in the clockwise sweep from twelve o'clock to the sweep's end.
void TestPieRaster::wedgeCoversExactlyItsSweep()
{
    QFETCH(QSize, size);
    QFETCH(QList<int>, percents);
    const QPointF centre = centreOf(size);
    // Whole-number division: 105 and 104 both give column 52. For the even width the centre is
    // 51.5, so the first radius leans slightly to the right.
    const QPointF up = QPointF(size.width() / 2, 0);
    for (const int percent : percents) {
        const QImage image = shapes(size, percent);
        const QPointF end = PieRaster::sweepEnd(size, percent);
        // At 100 the end meets twelve o'clock again and the angle would come out near 0, so the
        // full turn is set by hand.
        const double sweep =
            percent >= 100 ? 2 * std::numbers::pi : clockwiseAngle(up - centre, end - centre);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QPoint pixel(x, y);
                if (!insideEllipse(size, pixel)) {
                    QCOMPARE(image.pixel(pixel), Colours.background);
                    continue;
                }
                // Pixels this close to a radius belong to a drawn line, whose rounding the angle
                // test cannot predict, so they are left out along with the outline.
                if (onOutline(size, pixel) || distanceToSegment(pixel, centre, up) < 1.5 ||
                    distanceToSegment(pixel, centre, end) < 1.5)
                    continue;
                const bool swept = clockwiseAngle(up - centre, pixel - centre) <= sweep;
                QVERIFY2(image.pixel(pixel) == (swept ? Colours.fore : Colours.back),
                         qPrintable(QStringLiteral("%1%: %2, %3").arg(percent).arg(x).arg(y)));
            }
        }
    }
}

void TestPieRaster::sweepEnd_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QPoint>("end");

    // 1% is 3.6 degrees: 52 + 52.5 * sin(3.6°) is about 55.3, so column 55 on the top row. 99%
    // mirrors it at 48.7, rounded to 49.
    QTest::newRow("design 1") << Design << 1 << QPoint(55, 0);
    QTest::newRow("design 25") << Design << 25 << QPoint(104, 48);
    QTest::newRow("design 50") << Design << 50 << QPoint(52, 96);
    QTest::newRow("design 75") << Design << 75 << QPoint(0, 48);
    QTest::newRow("design 99") << Design << 99 << QPoint(49, 0);
    QTest::newRow("results 25") << QSize(417, 297) << 25 << QPoint(416, 148);
    QTest::newRow("results 50") << QSize(417, 297) << 50 << QPoint(208, 296);
}

void TestPieRaster::sweepEnd()
{
    QFETCH(QSize, size);
    QFETCH(int, percent);
    QFETCH(QPoint, end);
    QCOMPARE(PieRaster::sweepEnd(size, percent), end);
}

// The test class is defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestPieRaster)
#include "tst_pieraster.moc"
