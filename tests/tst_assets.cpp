// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuiltinPictures.h"
#include "DecorativeFrame.h"
#include "FormulaText.h"
#include "JpegPicture.h"
#include "LazyIcon.h"
#include "PicturePlaces.h"
#include "ProgramStyle.h"
#include "Version.h"

#include <QAction>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

using BuiltinPictures::Jpeg;

// Checks the pictures built into the program and the drawing of formulas. The picture tests read
// the embedded files, decode them and compare sizes, headers, colours and icon variants. The
// formula tests draw black on white and judge the result by the bounding box of the pixels that
// are not white, so they depend on where ink lands and not on stored reference images. The
// metatype declarations let the data functions pass these types through columns to QFETCH.
Q_DECLARE_METATYPE(Jpeg)
Q_DECLARE_METATYPE(FrameStyle)

namespace {

// The two kinds of application segment expected at the start of a built-in JPEG; the data rows say
// which picture has which.
enum class Header { Jfif, Exif };

QByteArray resource(const QString &name)
{
    BuiltinPictures::menuPicture(); // registers the resources
    QFile file(name);
    // A missing resource gives an empty array, so the caller's own check on the content fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The segment right after SOI: APP0 "JFIF" or APP1 "Exif".
bool startsWith(const JpegPicture::Bytes &bytes, Header header)
{
    // Ten bytes reach exactly to the end of the name: two for SOI, two for the segment marker, two
    // for its length and four letters. Shorter data fails the endsWith() test.
    const QByteArray start(reinterpret_cast<const char *>(bytes.data()),
                           qsizetype(std::min<std::size_t>(bytes.size(), 10)));
    return header == Header::Jfif ? start.startsWith("\xFF\xD8\xFF\xE0") && start.endsWith("JFIF")
                                  : start.startsWith("\xFF\xD8\xFF\xE1") && start.endsWith("Exif");
}

// The bounding box of every pixel that is not white.
QRect inkOf(const QImage &image)
{
    // Starts null, and uniting a null rectangle with a pixel gives that pixel. An image that is
    // white throughout therefore returns QRect(), which formulaFitsItsFrame() compares with.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QImage formulaOnWhite(QSize size, const QRect &area, const QString &text, const QFont &font)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawFormula(painter, area, text, font);
    return image;
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void builtinJpegs_data();
    void builtinJpegs();
    void markerCopiesTheAnswerCorner();
    void menuPictureIsA24BitBitmap();
    void iconHasSixteenColoursAndAMask();
    void iconComesInEveryDesktopSize();
    void lazyIconIsMadeAtItsFirstDraw();
    void overflowButtonIconIsTheStylesOwn();

    void formulaFitsItsFrame_data();
    void formulaFitsItsFrame();
    void fractionIsBuiltUpOnlyBetweenSimpleOperands_data();
    void fractionIsBuiltUpOnlyBetweenSimpleOperands();
    void formulaIsCentredInItsArea();
    void minusPlusIsSetLikePlusMinus();
};

void TestAssets::builtinJpegs_data()
{
    QTest::addColumn<Jpeg>("which");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Header>("header");

    using namespace PicturePlaces;
    const QSize answer = AnswerTile.design;
    QTest::addRow("title banner") << Jpeg::TitleBanner << UpperTitleBanner.design << Header::Jfif;
    QTest::addRow("about picture") << Jpeg::AboutPicture << AboutTitle.design << Header::Jfif;
    QTest::addRow("sample question")
        << Jpeg::SampleQuestion << QuestionPicture.design << Header::Exif;
    // Relies on the sample answers being consecutive enumerators: k = 1 gives SampleAnswer1 itself
    // and k = 7 the value six above it.
    for (int k = 1; k <= AnswerFileCount; ++k)
        QTest::addRow("sample answer %d", k)
            << Jpeg(int(Jpeg::SampleAnswer1) + k - 1) << answer << Header::Exif;
    QTest::addRow("fixed tile") << Jpeg::FixedTile << answer << Header::Jfif;
    QTest::addRow("marker") << Jpeg::Marker << Marker.design << Header::Jfif;
}

void TestAssets::builtinJpegs()
{
    QFETCH(Jpeg, which);
    QFETCH(QSize, size);
    QFETCH(Header, header);

    JpegPicture picture = BuiltinPictures::picture(which);
    QCOMPARE(QSize(picture.width(), picture.height()), size);
    QVERIFY(!picture.isGreyscale());
    QVERIFY(!picture.isProgressive());
    QVERIFY(startsWith(picture.data(), header));
    // The size in the header was checked above; this decodes the data as well, at the design size.
    QCOMPARE(picture.decoded(size).size(), size);
}

void TestAssets::markerCopiesTheAnswerCorner()
{
    const QImage marker =
        BuiltinPictures::picture(Jpeg::Marker).decoded(PicturePlaces::Marker.design);
    const QImage tile =
        BuiltinPictures::picture(Jpeg::FixedTile).decoded(PicturePlaces::FixedTile.design);
    int markerSaturation = 0;
    int tileSaturation = 0;
    // Compares the top left 20 x 20 pixels. Lightness must agree at each pixel within 48 levels,
    // while saturation is only summed over the 400 pixels, so a single marker pixel may be
    // stronger than its counterpart as long as the whole is paler.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const QColor m = marker.pixelColor(x, y);
            const QColor t = tile.pixelColor(x, y);
            QVERIFY2(std::abs(m.lightness() - t.lightness()) <= 48,
                     qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            markerSaturation += m.hslSaturation();
            tileSaturation += t.hslSaturation();
        }
    }
    QVERIFY(markerSaturation < tileSaturation);
}

void TestAssets::menuPictureIsA24BitBitmap()
{
    QCOMPARE(BuiltinPictures::menuPicture().size(), QSize(41, 41));
    QCOMPARE(BuiltinPictures::menuIcon().pixmap(41).toImage(),
             BuiltinPictures::menuPicture().toImage());
    const QByteArray bitmap = resource(QStringLiteral(":/assets/menu-picture.bmp"));
    QVERIFY(bitmap.startsWith("BM"));
    // The bit depth is a two-byte little-endian field at offset 28 of a BMP file. The uchar casts
    // keep a byte of 128 or more from turning negative before the bytes are joined.
    QCOMPARE(int(uchar(bitmap.at(28))) | int(uchar(bitmap.at(29))) << 8, 24);
}

void TestAssets::lazyIconIsMadeAtItsFirstDraw()
{
    int made = 0;
    // The counter shows when the maker runs. Handing the icon to a window and an action, and
    // asking whether it is null, must leave it at 0.
    const QIcon icon = lazyIcon([&made] {
        ++made;
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        return QIcon(pixmap);
    });
    QWidget window;
    window.setWindowIcon(icon);
    QAction action;
    action.setIcon(icon);
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(made, 0);

    // Asking for the sizes needs the real icon, so it is made here. The action's copy then draws
    // from the same one: the count stays at 1 and does not reach 2.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    QCOMPARE(action.icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(made, 1);
}

void TestAssets::overflowButtonIconIsTheStylesOwn()
{
    ProgramStyle style;
    QProxyStyle plain;
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon own = plain.standardIcon(which);
        const QIcon lazy = style.standardIcon(which);
        // Without this, two null icons would pass the comparisons below.
        QVERIFY(!own.isNull());
        QCOMPARE(lazy.availableSizes(), own.availableSizes());
        QCOMPARE(lazy.pixmap(16).toImage(), own.pixmap(16).toImage());
    }
}

void TestAssets::iconHasSixteenColoursAndAMask()
{
    QImage icon;
    QVERIFY(icon.loadFromData(resource(QStringLiteral(":/assets/icon-32.png")), "PNG"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() <= 16);
    // The corner must be transparent and the middle of the bottom row opaque, so a mask that is
    // missing or inverted fails one of the two checks.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(16, 31)), 255);
}

// A window list or a title bar takes the size it shows from the icon, drawn for that size.
void TestAssets::iconComesInEveryDesktopSize()
{
    const QIcon icon = BuiltinPictures::programIcon();
    QList<QSize> expected;
    for (int size : BuiltinPictures::IconSizes)
        expected << QSize(size, size);
    // Compares the order too: the icon has to list its sizes as IconSizes does.
    QCOMPARE(icon.availableSizes(), expected);
    for (const QSize &size : expected) {
        QImage drawn;
        QVERIFY(drawn.loadFromData(
            resource(QStringLiteral(":/assets/icon-%1.png").arg(size.width())), "PNG"));
        // Both sides are brought to one format, since the pixmap and the decoded PNG may store
        // equal pixels differently.
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
    }
}

void TestAssets::formulaFitsItsFrame_data()
{
    QTest::addColumn<FrameStyle>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("text");

    using namespace PicturePlaces;
    const QSize question = QuestionPicture.design;
    const QSize answer = AnswerTile.design;
    QTest::addRow("question with a fraction")
        << FrameStyle::Question << question << QuestionFormulaPixels
        << QStringLiteral("ctg(3π/2 − α) =");
    QTest::addRow("answer with a fraction")
        << FrameStyle::Answer << answer << AnswerFormulaPixels << QStringLiteral("= tg(π/4)");
    QTest::addRow("long answer") << FrameStyle::Answer << answer << AnswerFormulaPixels
                                 << QStringLiteral("= −2 sin α cos α + 3π/2");
    QTest::addRow("title") << FrameStyle::Title << AboutTitle.design << AnswerFormulaPixels
                           << QStringLiteral("2012–2026  v" ZARNIVO_VERSION_SHORT);
}

void TestAssets::formulaFitsItsFrame()
{
    QFETCH(FrameStyle, style);
    QFETCH(QSize, size);
    QFETCH(int, pixels);
    QFETCH(QString, text);

    const QRect bounds(QPoint(0, 0), size);
    // The formula has to fit what the frame leaves free and not the whole picture, so the size
    // checks below use this rectangle.
    const QRect interior = frameInterior(bounds, style);
    QVERIFY(bounds.contains(interior));
    QVERIFY(interior.height() >= formulaSize(text, formulaFont(pixels)).height());
    QVERIFY(interior.width() >= formulaSize(text, formulaFont(pixels)).width());

    // Nothing the formula draws falls outside the interior, and the frame leaves it white.
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    drawFrame(painter, bounds, style);
    // The image was never filled, so this passes only if drawFrame() itself paints the interior
    // white.
    QCOMPARE(inkOf(picture.copy(interior)), QRect());
    drawFormula(painter, interior, text, formulaFont(pixels));
    painter.end();
    // The formula is drawn again on plain white, because in the framed picture the lines of the
    // frame would count as ink.
    QVERIFY(interior.contains(inkOf(formulaOnWhite(size, interior, text, formulaFont(pixels)))));
}

void TestAssets::fractionIsBuiltUpOnlyBetweenSimpleOperands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("builtUp");

    QTest::addRow("pi over two") << QStringLiteral("sin(π/2 ± α)") << true;
    QTest::addRow("three pi over two") << QStringLiteral("cos(3π/2)") << true;
    QTest::addRow("number over number") << QStringLiteral("= 1/2") << true;
    QTest::addRow("spaced slash") << QStringLiteral("sin α / cos α") << false;
    QTest::addRow("slash at the end") << QStringLiteral("π/") << false;
    QTest::addRow("a function's name alone is letters") << QStringLiteral("sin/2") << true;
    QTest::addRow("word over word") << QStringLiteral("5 км/год") << false;
}

void TestAssets::fractionIsBuiltUpOnlyBetweenSimpleOperands()
{
    QFETCH(QString, text);
    QFETCH(bool, builtUp);

    // A built-up fraction stacks its parts about the maths axis: its ink reaches above the
    // capitals and below the baseline of the text around it.
    const QFont font = formulaFont(AnswerFormulaPixels);
    const QRect area(0, 0, 300, 60);
    const QRect ink = inkOf(formulaOnWhite(area.size(), area, text, font));
    // The capital T gives the top of the capitals and the baseline, at the same font and area as
    // the text under test.
    const QRect capital = inkOf(formulaOnWhite(area.size(), area, QStringLiteral("cos T"), font));
    // Both ends must pass the capital by more than two pixels. With a capital on rows 20 to 40,
    // the ink has to start at row 17 or above and end at row 43 or below; reaching out on one side
    // alone does not count.
    const bool stacked = ink.top() < capital.top() - 2 && ink.bottom() > capital.bottom() + 2;
    QCOMPARE(stacked, builtUp);
}

void TestAssets::formulaIsCentredInItsArea()
{
    const QFont font = formulaFont(AnswerFormulaPixels);
    // The area leaves 20 pixels free at each side of the 340 x 70 image and 10 above and below, so
    // ink that strays outside it is seen and not clipped at the image's edge.
    const QRect area(20, 10, 300, 50);
    const QString text = QStringLiteral("= ∓ sin α");
    const QRect ink = inkOf(formulaOnWhite(QSize(340, 70), area, text, font));
    QVERIFY(area.contains(ink));
    QVERIFY(std::abs(ink.center().x() - area.center().x()) <= 3);
    // The vertical bound grows with the font, a quarter of its pixel size, while the horizontal
    // one is a fixed three pixels.
    QVERIFY(std::abs(ink.center().y() - area.center().y()) <= font.pixelSize() / 4);
}

// The serif face lacks "∓"; both signs come from the maths face, alike in width and place.
void TestAssets::minusPlusIsSetLikePlusMinus()
{
    const QFont font = formulaFont(AnswerFormulaPixels);
    const QString plusMinus = QStringLiteral("= ± sin α");
    const QString minusPlus = QStringLiteral("= ∓ sin α");
    QCOMPARE(formulaSize(minusPlus, font), formulaSize(plusMinus, font));

    const QRect area(0, 0, 200, 50);
    const QRect turned = inkOf(formulaOnWhite(area.size(), area, minusPlus, font));
    const QRect upright = inkOf(formulaOnWhite(area.size(), area, plusMinus, font));
    // Equal left and right ends show that the swapped sign moves nothing sideways. Top and bottom
    // are not compared.
    QCOMPARE(turned.left(), upright.left());
    QCOMPARE(turned.right(), upright.right());
}

// Makes a QApplication, which the widgets, pixmaps and fonts used here need.
QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
