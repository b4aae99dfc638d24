// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"
#include "PieGauge.h"
#include "PieRaster.h"

#include <QPainter>
#include <QPalette>
#include <QtTest>

#include <functional>

namespace {

// A mid grey makes isBackground's job possible: its inverse, (127, 127, 127), is a grey as well,
// and neither can be taken for red, white, cyan or black.
const QColor Grey(128, 128, 128); // the window's background, apart from every gauge colour
// Both sides are odd, so there is a true centre pixel, (52, 48). The coordinates written out in
// the tests below depend on this size.
const QSize Design(105, 97);

// Takes each channel from 255, so red (255, 0, 0) becomes cyan (0, 255, 255). The result is opaque
// whatever the alpha of the argument.
QColor inverse(const QColor &colour)
{
    return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

// The braces fill the look by position, so a field added or moved in PieLook shifts the values
// here. With the range fixed at 0 to 100, the value passed in is also the percentage shown.
PieLook designLook(int percent, const QColor &fore, const QColor &back = Qt::white)
{
    return {Design, percent, 0, 100, fore, back, Grey, Fonts::arial(37, QFont::Bold)};
}

QColor at(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The pixels the percentage covers: on a gauge all of one colour, only they change colour.
QList<QPoint> glyphPixels(PieLook look)
{
    // The look is taken by value, so the caller keeps its own colours. With everything white, the
    // disc, outline and wedge disappear into the background and just the inverted letters stand
    // out; size, value and font are kept, so they fall where they do in the caller's picture.
    look.fore = look.back = look.background = Qt::white;
    const QImage image = paintPie(look);
    QList<QPoint> pixels;
    // Row by row, then left to right. invertsOnlyTheLetters compares this list with one gathered
    // in the same order, so the order of the loops matters.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::white)
                pixels.append({x, y});
        }
    }
    return pixels;
}

// Grows a null rectangle by one pixel at a time. A null rectangle adds nothing to a union, so the
// first pixel sets the bounds, and an empty list gives a null rectangle back.
QRect boundsOf(const QList<QPoint> &pixels)
{
    QRect bounds;
    for (const QPoint &pixel : pixels)
        bounds |= QRect(pixel, QSize(1, 1));
    return bounds;
}

// Letters that reach over the background are inverted there, so both greys have to count.
bool isBackground(const QColor &colour)
{
    return colour == Grey || colour == inverse(Grey);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // The counter only watches the widget and does not own it. Counting starts here, so paint
    // events delivered earlier are not included.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning false passes the event on, so the widget still paints itself while it is being
        // counted.
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

using GaugeChange = std::function<void(PieGauge &)>;

} // namespace

// Registers the function type with Qt's meta-type system, so that repaintsOnlyOnChange can carry
// it in a data column. The macro specialises a template at global scope, which is why it stands
// after the anonymous namespace is closed.
Q_DECLARE_METATYPE(GaugeChange)

class TestPieGauge : public QObject
{
    Q_OBJECT

private slots:
    void percentOfRange_data();
    void percentOfRange();
    void outlineFillsTheBox();
    void wedgeGrowsClockwise_data();
    void wedgeGrowsClockwise();
    void wedgeStaysWithinTheDisc_data();
    void wedgeStaysWithinTheDisc();
    void coincidingRadiiBelowTheFullDisc();
    void thinWedgesShowBothRadii_data();
    void thinWedgesShowBothRadii();
    void inversionIsExact();
    void invertsOnlyTheLetters_data();
    void invertsOnlyTheLetters();
    void textColours_data();
    void textColours();
    void clampsToRange_data();
    void clampsToRange();
    void repaintsOnlyOnChange_data();
    void repaintsOnlyOnChange();
    void composesOnlyWhenTheLookChanges();
    void reusesNothingStale();
    void showsTheWindowBackground();
    void growsToTheResultsSize();
    void composedAtTheScreensPixelRatio_data();
    void composedAtTheScreensPixelRatio();
};

void TestPieGauge::percentOfRange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("percent");

    QTest::newRow("design range") << 35 << 0 << 100 << 35;
    // 2 of 3 is 66.67%, which must be cut to 66 and not rounded to 67.
    QTest::newRow("cut to a whole number") << 2 << 0 << 3 << 66;
    QTest::newRow("shifted range") << 15 << 10 << 20 << 50;
    // Minimum and maximum are equal, so dividing by the width of the range would divide by zero;
    // the answer must be 0.
    QTest::newRow("empty range") << 5 << 5 << 5 << 0;
    QTest::newRow("below the range") << -20 << 0 << 100 << 0;
    QTest::newRow("above the range") << 300 << 0 << 100 << 100;
    // The range is 4,000,000,000 wide, more than a 32-bit int holds, so the differences have to be
    // worked out in a wider type.
    QTest::newRow("wide range does not overflow")
        << 2'000'000'000 << -2'000'000'000 << 2'000'000'000 << 100;
}

void TestPieGauge::percentOfRange()
{
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, percent);
    QCOMPARE(piePercent(value, minimum, maximum), percent);
}

void TestPieGauge::outlineFillsTheBox()
{
    // At 0 there is no wedge, so red at the rim can come only from the outline.
    const QImage image = paintPie(designLook(0, Qt::red));
    QCOMPARE(image.size(), Design);

    // The ellipse touches all four edges of the box, one pixel thick, and no corner.
    const QList<QPair<QPoint, QPoint>> rimAndInside = {
        {{52, 0}, {52, 1}}, {{52, 96}, {52, 95}}, {{0, 48}, {1, 48}}, {{104, 48}, {103, 48}}};
    // Each pair holds a point on the edge and its neighbour one step inwards. Red followed by
    // white proves both that the outline reaches the edge and that it is one pixel thick there.
    for (const auto &[rim, inside] : rimAndInside) {
        QCOMPARE(at(image, rim.x(), rim.y()), QColor(Qt::red));
        QCOMPARE(at(image, inside.x(), inside.y()), QColor(Qt::white));
    }
    for (const QPoint corner : {QPoint(0, 0), QPoint(104, 0), QPoint(0, 96), QPoint(104, 96)})
        QCOMPARE(at(image, corner.x(), corner.y()), Grey);
}

void TestPieGauge::wedgeGrowsClockwise_data()
{
    // The six flags follow points clockwise round the disc, from just right of twelve o'clock to
    // just left of it, so a growing percentage turns them true from left to right.
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("rightOfTwelve");
    QTest::addColumn<bool>("upperRight");
    QTest::addColumn<bool>("lowerRight");
    QTest::addColumn<bool>("lowerLeft");
    QTest::addColumn<bool>("upperLeft");
    QTest::addColumn<bool>("leftOfTwelve");

    QTest::newRow("0") << 0 << false << false << false << false << false << false;
    // The wedge is a sliver here: its end on the top edge is column 55, so on row 3 it reaches
    // from column 52 to about 54.8 and takes in the point at column 53.
    QTest::newRow("1") << 1 << true << false << false << false << false << false;
    QTest::newRow("25") << 25 << true << true << false << false << false << false;
    QTest::newRow("50") << 50 << true << true << true << false << false << false;
    QTest::newRow("75") << 75 << true << true << true << true << false << false;
    // The sweep ends at column 49 on the top edge, which leaves a gap on row 3 between about 49.2
    // and 52. The point at column 50 lies in that gap and must stay white.
    QTest::newRow("99") << 99 << true << true << true << true << true << false;
    QTest::newRow("100") << 100 << true << true << true << true << true << true;
}

void TestPieGauge::wedgeGrowsClockwise()
{
    QFETCH(int, percent);
    QFETCH(bool, rightOfTwelve);
    QFETCH(bool, upperRight);
    QFETCH(bool, lowerRight);
    QFETCH(bool, lowerLeft);
    QFETCH(bool, upperLeft);
    QFETCH(bool, leftOfTwelve);

    const QImage image = paintPie(designLook(percent, Qt::red));
    const auto colourFor = [](bool inWedge) { return QColor(inWedge ? Qt::red : Qt::white); };
    // Points clear of the percentage in the middle.
    QCOMPARE(at(image, 53, 3), colourFor(rightOfTwelve));
    QCOMPARE(at(image, 80, 14), colourFor(upperRight));
    QCOMPARE(at(image, 80, 84), colourFor(lowerRight));
    QCOMPARE(at(image, 24, 84), colourFor(lowerLeft));
    QCOMPARE(at(image, 24, 14), colourFor(upperLeft));
    QCOMPARE(at(image, 50, 3), colourFor(leftOfTwelve));
}

void TestPieGauge::wedgeStaysWithinTheDisc_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("size");

    for (const int percent : {1, 25, 50, 75, 99, 100}) {
        QTest::addRow("design %d", percent) << percent << Design;
        // With even sides the centre falls between pixels, at (51.5, 47.5), so rounding in the
        // wedge is tried differently from the design size.
        QTest::addRow("even size %d", percent) << percent << QSize(104, 96);
    }
}

void TestPieGauge::wedgeStaysWithinTheDisc()
{
    QFETCH(int, percent);
    QFETCH(QSize, size);

    // The empty gauge serves as a mask of the disc. The filled one is a copy that differs in
    // nothing but its value, so any change in shape must come from the wedge or the text.
    PieLook empty = designLook(0, Qt::red);
    empty.size = size;
    PieLook filled = empty;
    filled.value = percent;
    const QImage disc = paintPie(empty);
    const QImage pie = paintPie(filled);

    // The disc's own colours and the inverses the letters turn them into. A blended shade from
    // smoothed edges would be in neither group and fail.
    const QList<QColor> discColours = {Qt::red, Qt::white, inverse(Qt::red), inverse(Qt::white)};
    int backPixels = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor colour = at(pie, x, y);
            // Both pictures must agree on what is background, pixel by pixel: a wedge spilling
            // over the rim or eating into it shows up here.
            QCOMPARE(isBackground(colour), isBackground(at(disc, x, y)));
            QVERIFY(isBackground(colour) || discColours.contains(colour));
            // Counts what is left of the back colour, also where a letter has inverted it. At 99
            // some must remain; at 100 none may.
            backPixels += colour == Qt::white || colour == inverse(Qt::white);
        }
    }
    QCOMPARE(backPixels == 0, percent == 100);
}

void TestPieGauge::thinWedgesShowBothRadii_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QList<int>>("foreColumns");

    // Row 20 of the design gauge, crossed by the radii up to (52, 0) and to the sweep's end.
    QTest::newRow("1") << 1 << QList<int>{52, 53, 54};
    // The mirror image: the sweep's end is (49, 0) and its radius crosses row 20 at 50.25, in
    // column 50. Column 51 is the gap that must stay open before the upright radius at 52.
    QTest::newRow("99") << 99 << QList<int>{47, 48, 49, 50, 52, 53, 54, 55, 56};
}

void TestPieGauge::thinWedgesShowBothRadii()
{
    QFETCH(int, percent);
    QFETCH(QList<int>, foreColumns);

    const QImage image = paintPie(designLook(percent, Qt::red));
    QList<int> columns;
    // Only these ten columns are looked at, so the expected lists name the columns filled within
    // this window and not the whole row.
    for (int x = 47; x <= 56; ++x) {
        if (at(image, x, 20) == Qt::red)
            columns.append(x);
    }
    QCOMPARE(columns, foreColumns);
}

void TestPieGauge::coincidingRadiiBelowTheFullDisc()
{
    // On a tiny gauge 1% rounds onto twelve o'clock: only the radius shows, not a full disc.
    PieLook look = designLook(1, Qt::red);
    look.size = QSize(9, 9);
    // Makes sure the case is the intended one: the sweep's end must land on the top centre pixel,
    // where the first radius ends too.
    QCOMPARE(PieRaster::sweepEnd(look.size, 1), QPoint(4, 0));
    // Keeps the letters tiny, so that they stay clear of the points sampled two pixels from the
    // centre.
    look.font.setPixelSize(1);
    const QImage image = paintPie(look);
    QCOMPARE(at(image, 4, 2), QColor(Qt::red));
    // Left, right and below the centre must keep the back colour. If equal end points were taken
    // for a full turn, all three would be red.
    QCOMPARE(at(image, 2, 4), QColor(Qt::white));
    QCOMPARE(at(image, 6, 4), QColor(Qt::white));
    QCOMPARE(at(image, 4, 6), QColor(Qt::white));
}

void TestPieGauge::inversionIsExact()
{
    const QColor colour(10, 200, 90);
    // Disc, wedge, outline and background share one colour, so the letters are all that can
    // differ. Each of their pixels must be 255 minus each channel: (10, 200, 90) gives (245, 55,
    // 165).
    PieLook look = designLook(100, colour, colour);
    look.background = colour;
    const QImage image = paintPie(look);

    int inverted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = at(image, x, y);
            if (pixel != colour) {
                QCOMPARE(pixel, QColor(245, 55, 165));
                ++inverted;
            }
        }
    }
    // Without this, a picture with no text at all would pass the loop.
    QVERIFY(inverted > 200);
}

void TestPieGauge::invertsOnlyTheLetters_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("pixels");

    QTest::newRow("design 0") << Design << 0 << 37;
    QTest::newRow("design 100") << Design << 100 << 37;
    QTest::newRow("results 100") << QSize(417, 297) << 100 << 96;
    // At 37 pixels "100%" is wider than 40, so the centred text starts left of the gauge. What
    // remains visible must still be in the same place, not moved or shrunk to fit.
    QTest::newRow("cut off by a narrow gauge") << QSize(40, 30) << 100 << 37;
}

void TestPieGauge::invertsOnlyTheLetters()
{
    QFETCH(QSize, size);
    QFETCH(int, percent);
    QFETCH(int, pixels);

    PieLook look = designLook(percent, Qt::red);
    look.size = size;
    look.font = Fonts::arial(pixels, QFont::Bold);

    // The same text written plainly, aliased, centred on the font's line.
    QImage plain(size, QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&plain);
        QFont font = look.font;
        // Without smoothing a letter's pixel is pure black or untouched white, so the search for
        // black below finds whole letters.
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QString text = QString::number(percent) + u'%';
        const QFontMetrics metrics = painter.fontMetrics();
        // Adding 1 before halving rounds an odd remainder up: with a width of 105 and a text 60
        // wide the text starts at 46 / 2 = 23, where 45 / 2 would give 22. One pixel off would
        // fail the comparison.
        const QPoint topLeft((size.width() + 1 - metrics.horizontalAdvance(text)) / 2,
                             (size.height() + 1 - metrics.height()) / 2);
        // drawText places the baseline, not the top of the line, hence the added ascent.
        painter.drawText(topLeft + QPoint(0, metrics.ascent()), text);
    }
    QList<QPoint> letters;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (plain.pixelColor(x, y) == Qt::black)
                letters.append({x, y});
        }
    }
    // Two empty lists would compare equal, so the reference has to contain letters first.
    QVERIFY(!letters.isEmpty());
    QCOMPARE(glyphPixels(look), letters);
}

void TestPieGauge::textColours_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QColor>("fore");
    // The colour expected of letter pixels left of column 52, and in the next column of those from
    // 52 on. They differ only where the wedge's edge runs through the text.
    QTest::addColumn<QColor>("leftText");
    QTest::addColumn<QColor>("rightText");

    QTest::newRow("black on white")
        << 0 << QColor(Qt::blue) << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("cyan on red") << 100 << QColor(Qt::red) << QColor(Qt::cyan) << QColor(Qt::cyan);
    QTest::newRow("yellow on blue")
        << 100 << QColor(Qt::blue) << QColor(Qt::yellow) << QColor(Qt::yellow);
    // Qt::green is the full (0, 255, 0), whose inverse is (255, 0, 255), magenta.
    QTest::newRow("magenta on lime")
        << 100 << QColor(Qt::green) << QColor(Qt::magenta) << QColor(Qt::magenta);
    // At 50 the right half lies on blue and turns yellow, while the left half lies on white and
    // turns black, so one letter can carry both colours.
    QTest::newRow("changes along the wedge's edge")
        << 50 << QColor(Qt::blue) << QColor(Qt::black) << QColor(Qt::yellow);
}

void TestPieGauge::textColours()
{
    QFETCH(int, percent);
    QFETCH(QColor, fore);
    QFETCH(QColor, leftText);
    QFETCH(QColor, rightText);

    const PieLook look = designLook(percent, fore);
    // glyphPixels changes the colours but not the value or the font, so these are the letters of
    // the picture composed below.
    const QList<QPoint> glyphs = glyphPixels(look);
    QVERIFY(!glyphs.isEmpty());
    const QImage image = paintPie(look);
    // At 50 the wedge covers the centre column and everything right of it.
    for (const QPoint &pixel : glyphs)
        QCOMPARE(at(image, pixel.x(), pixel.y()), pixel.x() >= 52 ? rightText : leftText);

    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Outside the letters only the three plain colours may occur, which rules out both
            // smoothed edges and stray inverted pixels.
            if (!glyphs.contains(QPoint(x, y)))
                QVERIFY(QList<QColor>({fore, Qt::white, Grey}).contains(at(image, x, y)));
        }
    }
}

void TestPieGauge::clampsToRange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");

    QTest::newRow("above") << 120 << 100;
    QTest::newRow("below") << -5 << 0;
    QTest::newRow("maximum") << 100 << 100;
    QTest::newRow("inside") << 35 << 35;
}

void TestPieGauge::clampsToRange()
{
    QFETCH(int, value);
    QFETCH(int, stored);

    PieGauge gauge;
    gauge.setProgress(value);
    QCOMPARE(gauge.progress(), stored);
    // piePercent limits its result as well, so it is progress() above that shows the stored value
    // is clamped. This line checks that the look handed to the painter gives the same percentage.
    QCOMPARE(piePercent(gauge.look().value, gauge.look().minimum, gauge.look().maximum), stored);
}

void TestPieGauge::repaintsOnlyOnChange_data()
{
    // Each function is run twice on the same gauge, so it must change something the first time and
    // set the very same state the second time.
    QTest::addColumn<GaugeChange>("change");

    QTest::newRow("value") << GaugeChange([](PieGauge &g) { g.setProgress(40); });
    // 120 is stored as 100. The second call has to be compared after clamping, or 120 against 100
    // would look like a change.
    QTest::newRow("value beyond the maximum")
        << GaugeChange([](PieGauge &g) { g.setProgress(120); });
    QTest::newRow("fore colour") << GaugeChange([](PieGauge &g) { g.setForeColor(Qt::red); });
    QTest::newRow("back colour") << GaugeChange([](PieGauge &g) { g.setBackColor(Qt::cyan); });
    QTest::newRow("font") << GaugeChange(
        [](PieGauge &g) { g.setPercentFont(Fonts::arial(20, QFont::Normal, QFont::StyleItalic)); });
    QTest::newRow("font point size") << GaugeChange([](PieGauge &g) { g.setFontPointSize(72); });
}

void TestPieGauge::repaintsOnlyOnChange()
{
    QFETCH(GaugeChange, change);

    QWidget window;
    window.resize(200, 200);
    PieGauge gauge(&window);
    gauge.resize(Design);
    window.show();
    // A window that is not exposed gets no paint events, so the counts mean nothing before this
    // point.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(gauge.paintCount() > 0);
    // The first showing may already have composed a picture, so later counts are measured from
    // here.
    const int composed = gauge.paintCount();

    PaintCounter paints(&gauge);
    change(gauge);
    // The repaint arrives through the event loop, so the test waits for it. Exactly one is
    // expected.
    QTRY_COMPARE(paints.count, 1);
    // Two different counts: the filter counts paint events, while paintCount() goes up only when a
    // picture is composed. A real change needs one of each.
    QCOMPARE(gauge.paintCount(), composed + 1);

    change(gauge);
    // Gives a repaint that should not have been asked for the chance to arrive; without running
    // the event loop the count would stay at 1 regardless.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 1);
    QCOMPARE(gauge.paintCount(), composed + 1);
}

void TestPieGauge::composesOnlyWhenTheLookChanges()
{
    PieGauge gauge;
    gauge.resize(Design);
    gauge.setProgress(30);
    // grab() renders the widget at once, so no visible window or waiting is needed.
    gauge.grab();
    QCOMPARE(gauge.paintCount(), 1);

    // The window asking for the area again reuses the composed picture.
    gauge.grab();
    QCOMPARE(gauge.paintCount(), 1);

    // The size is part of what is composed, so the kept picture no longer fits and a second one is
    // due.
    gauge.resize(120, 100);
    const QImage resized = gauge.grab().toImage();
    QCOMPARE(gauge.paintCount(), 2);
    QCOMPARE(resized.size(), QSize(120, 100));
}

void TestPieGauge::reusesNothingStale()
{
    // The gauge keeps what one picture computed for the next; each picture must still be the
    // one composed afresh for what the gauge shows.
    const QList<QPair<const char *, GaugeChange>> changes = {
        {"first percentage", [](PieGauge &g) { g.setProgress(40); }},
        {"next percentage", [](PieGauge &g) { g.setProgress(41); }},
        {"percentage seen before", [](PieGauge &g) { g.setProgress(40); }},
        {"font",
         [](PieGauge &g) {
             g.setPercentFont(Fonts::arial(20, QFont::Normal, QFont::StyleItalic));
         }},
        {"percentage in the new font", [](PieGauge &g) { g.setProgress(41); }},
        {"font size", [](PieGauge &g) { g.setFontPointSize(72); }},
        {"size", [](PieGauge &g) { g.resize(417, 297); }},
        {"full", [](PieGauge &g) { g.setProgress(100); }},
        {"fore colour", [](PieGauge &g) { g.setForeColor(Qt::red); }},
        {"back colour", [](PieGauge &g) { g.setBackColor(Qt::cyan); }},
        {"size again", [](PieGauge &g) { g.resize(Design); }},
        {"empty", [](PieGauge &g) { g.setProgress(0); }},
    };
    QWidget window;
    PieGauge gauge(&window);
    gauge.resize(Design);
    // The changes build on each other and run on one gauge, so their order matters: 40, 41 and 40
    // again return to a percentage seen before, and 41 comes back once the font is different.
    for (const auto &[what, change] : changes) {
        change(gauge);
        // Images in different formats do not compare equal, so the grabbed one is brought to RGB32
        // before it is set against paintPie's.
        const QImage shown = gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The step's label is printed on failure, since the loop would otherwise not tell which
        // change left something stale.
        QVERIFY2(shown == paintPie(gauge.look()), what);
    }
}

void TestPieGauge::showsTheWindowBackground()
{
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    window.setPalette(palette);
    PieGauge gauge(&window);
    gauge.resize(Design);
    gauge.setForeColor(Qt::blue);
    gauge.setProgress(60);

    // White stands for the back colour, which this test never sets, so the gauge's default is
    // checked along with the window's colour.
    const PieLook expected = {
        Design, 60, 0, 100, Qt::blue, Qt::white, QColor(0, 128, 128), gauge.percentFont()};
    QCOMPARE(gauge.grab().toImage().convertToFormat(QImage::Format_RGB32), paintPie(expected));

    // Changing only the window's palette must reach a gauge that has already composed its picture.
    // The corner (0, 0) lies outside the ellipse and shows the bare background.
    palette.setColor(QPalette::Window, Qt::magenta);
    window.setPalette(palette);
    QCOMPARE(gauge.grab().toImage().pixelColor(0, 0), QColor(Qt::magenta));
}

// Also run on a screen scaled by two (the test tst_piegauge_scaled), where the picture must have
// the screen's pixels, not the layout's enlarged.
void TestPieGauge::composedAtTheScreensPixelRatio_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("percent");
    QTest::newRow("time gauge, a third") << Design << 33;
    QTest::newRow("score gauge in the results, 80%") << QSize(417, 297) << 80;
}

void TestPieGauge::composedAtTheScreensPixelRatio()
{
    QFETCH(QSize, size);
    QFETCH(int, percent);
    QWidget window;
    PieGauge gauge(&window);
    gauge.resize(size);
    gauge.setForeColor(Qt::blue);
    gauge.setProgress(percent);
    const qreal ratio = gauge.devicePixelRatioF();

    const QImage shown = gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // grab() delivers the screen's pixels: at a ratio of 2 the 105 by 97 gauge gives 210 by 194.
    QCOMPARE(shown.size(), (QSizeF(size) * ratio).toSize());
    QCOMPARE(gauge.look().pixelRatio, ratio);
    QCOMPARE(shown, paintPie(gauge.look()));

    PieLook layoutPixels = gauge.look();
    layoutPixels.pixelRatio = 1;
    const QImage layoutPicture = paintPie(layoutPixels);
    // At a ratio of 1 both pictures must be identical. The checks after this one need a finer
    // picture and would fail here.
    if (ratio == 1) {
        QCOMPARE(shown, layoutPicture);
        return;
    }
    // Finer than the layout's picture enlarged, and the same gauge: where the enlargement has
    // the wedge, the outline or the text, so have most of the screen's pixels.
    const QImage enlarged = layoutPicture.scaled(shown.size());
    QVERIFY(shown != enlarged);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != enlarged.pixel(x, y);
    }
    // Fewer than one pixel in twenty may differ, enough for finer edges but not for a shifted or
    // wrongly sized gauge. At 210 by 194 the limit is 40740 / 20 = 2037.
    QVERIFY2(differing < shown.width() * shown.height() / 20,
             qPrintable(QString::number(differing)));
}

void TestPieGauge::growsToTheResultsSize()
{
    QWidget window;
    PieGauge gauge(&window);
    QCOMPARE(gauge.percentFont().pixelSize(), 37);
    QVERIFY(gauge.percentFont().bold());

    gauge.resize(417, 297);
    gauge.setFontPointSize(72);
    gauge.setForeColor(Qt::red);
    gauge.setProgress(100);
    // 72 points are 96 pixels at 96 pixels to the inch. Setting the size must leave the font bold.
    QCOMPARE(gauge.percentFont().pixelSize(), 96);
    QVERIFY(gauge.percentFont().bold());

    const QImage image = gauge.grab().toImage();
    QCOMPARE(image.size(), QSize(417, 297));
    const QColor background = window.palette().color(QPalette::Window);
    QCOMPARE(at(image, 0, 0), background);
    QCOMPARE(at(image, 416, 296), background);
    // The middles of the four edges, with the centre at ((417 - 1) / 2, (297 - 1) / 2) = (208,
    // 148).
    for (const QPoint rim : {QPoint(208, 0), QPoint(0, 148), QPoint(416, 148), QPoint(208, 296)})
        QCOMPARE(at(image, rim.x(), rim.y()), QColor(Qt::red));

    // "100%" sits in the middle of the disc.
    const QRect ink = boundsOf(glyphPixels(gauge.look()));
    QVERIFY2(ink.width() > 200 && ink.height() > 60, qPrintable(QDebug::toString(ink)));
    // A few pixels of play are needed because the text is centred by its advance and line height,
    // while the ink within them need not be symmetrical.
    QVERIFY(qAbs(ink.center().x() - 208) <= 4);
    QVERIFY(qAbs(ink.center().y() - 148) <= 4);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPieGauge)
#include "tst_piegauge.moc"
