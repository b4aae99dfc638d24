// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileJpeg.h"
#include "JpegCodec.h"
#include "JpegPicture.h"
#include "JpegWriter.h"
#include "LoadPicture.h"
#include "PeriodRule.h"
#include "PictureBox.h"
#include "PictureFailure.h"
#include "PictureFile.h"
#include "PictureKinds.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using HostileJpeg::claimingSize;
using HostileJpeg::withRepeatedLastScan;

// Magenta is far from the red, green, blue, white and black of the fixtures in at least one
// channel, so a pixel left undrawn cannot pass for a picture's. It never goes through JPEG, so
// tests can compare it exactly.
const QColor Background(255, 0, 255);

JpegPicture::Bytes bytesOf(const QByteArray &bytes)
{
    return JpegPicture::Bytes(bytes.begin(), bytes.end());
}

// Encodes and wraps in memory, for tests that need no file. The header can be asked about at once;
// decoding waits for a call to decoded() or a paint.
JpegPicture pictureOf(const QImage &image, const JpegOptions &options = {})
{
    return JpegPicture(bytesOf(encodeJpeg(image, options)));
}

QImage filled(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// Every pixel different, so any column or row decoded otherwise than in a full decode shows.
QImage noise(QSize size)
{
    // The fixed seed gives the same picture on each run and each call, so a failure can be
    // repeated.
    QRandomGenerator random(7);
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        // Rows are addressed one by one because QImage pads each to a multiple of four bytes: 601
        // pixels take 1803 bytes, but the next row starts at 1804.
        uchar *row = image.scanLine(y);
        for (int x = 0; x < size.width() * 3; ++x)
            row[x] = uchar(random.bounded(256));
    }
    return image;
}

// All three channels must lie within the tolerance, since JPEG does not return exact colours. With
// the default of 8, a red of 247 matches 255 and a red of 246 does not.
bool near(const QColor &actual, const QColor &expected, int tolerance = 8)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// A photograph's mix of smooth light and fine texture, so its bytes a pixel are a camera's.
QImage photograph(QSize size)
{
    QRandomGenerator random(11);
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            // One value is added to all three channels, so the texture varies the brightness and
            // hardly the hue.
            const int texture = int(random.bounded(24));
            // The ramp ends at 199 at most and the texture at 23, so the sum never passes 222 and
            // the cast to a byte cannot wrap.
            row[3 * x] = uchar(x * 200 / size.width() + texture);
            row[3 * x + 1] = uchar(y * 200 / size.height() + texture);
            // A checkerboard of cells 40 wide and 30 high: at (45, 10) the sum is 1 + 0, which is
            // odd and adds 100, while at (45, 35) it is 1 + 1, which is even and adds nothing. Its
            // edges give the picture sharp steps beside the smooth ramps.
            row[3 * x + 2] = uchar((x / 40 + y / 30) % 2 * 100 + texture);
        }
    }
    return image;
}

// Counts the entries Linux lists for this process. QDir::System is needed because descriptors such
// as sockets and pipes are links that lead to no ordinary file. Listing the folder opens a
// descriptor of its own, which is in both counts when two are compared.
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

using Kind = PictureFailure::Kind;

// What a failure tells: its kind, the codec's number and the message.
struct Raised
{
    Kind kind = Kind::Damaged;
    int codecCode = 0;
    QString message;

    // Copies the values out, so they can be compared after the exception itself is gone.
    explicit Raised(const PictureFailure &failure)
        : kind(failure.kind())
        , codecCode(failure.codecCode())
        , message(failure.message())
    {}
    Raised(Kind kind, int codecCode, QString message)
        : kind(kind)
        , codecCode(codecCode)
        , message(std::move(message))
    {}
    Raised() = default;

    bool operator==(const Raised &) const = default;
};

// QCOMPARE finds this overload through the type's namespace and prints its text when a comparison
// fails. The returned array comes from QTest::toString, and QTest frees it.
char *toString(const std::optional<Raised> &raised)
{
    if (!raised)
        return QTest::toString("nothing raised");
    return QTest::toString(QStringLiteral("kind %1, code %2, \"%3\"")
                               .arg(int(raised->kind))
                               .arg(raised->codecCode)
                               .arg(raised->message));
}

// Turns a PictureFailure into a value, so a test can compare the whole failure at once, or expect
// none by comparing with nullopt. Other exceptions pass through and fail the test.
template <typename Call>
std::optional<Raised> raisedBy(Call &&call)
{
    try {
        call();
    } catch (const PictureFailure &failure) {
        return Raised(failure);
    }
    return std::nullopt;
}

// Lets a report posted from a paint reach the error box.
void deliverPosted()
{
    // What was posted during a paint is still queued when the paint returns, so a test must call
    // this before it looks for messages.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A window with a known background and one picture control on it.
class Stage
{
public:
    explicit Stage(QSize control)
    {
        // Without the automatic fill the palette's colour would not be painted, and pixels outside
        // the picture would have no known value.
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Background);
        window.setPalette(palette);
        // With the box at (10, 10), the extra 40 leave a margin of 10 to the left and above and of
        // 30 to the right and below. Tests read pixels there to see that nothing is drawn outside
        // the control.
        window.resize(control + QSize(40, 40));
        // The window is the box's parent and deletes it, so the pointer is good for as long as the
        // Stage lives.
        box = new PictureBox(&window);
        box->setGeometry(QRect(Origin, control));
    }

    // The colour at (x, y) of the control, as the screen shows it.
    QColor at(const QImage &screen, int x, int y) const
    {
        // Adds the box's offset, so callers count from the control's corner. Coordinates at or
        // past the control's size are allowed as long as they stay in the window, and read the
        // margin.
        return screen.pixelColor(Origin + QPoint(x, y));
    }
    // Grabbing paints the visible widgets before it returns, so a decode that a paint starts has
    // finished by then. It also repaints on each call, which tests use to ask for a second paint.
    QImage screen() { return window.grab().toImage(); }

    static constexpr QPoint Origin{10, 10};
    QWidget window;
    PictureBox *box = nullptr;
};

// Names what loadFailureKeepsPreviousPicture puts in the folder before it loads; None leaves the
// name without a file.
enum class Fixture { None, Folder, Pipe, Text, Unreadable, HeaderOnly, ShortRead, NulInName, Huge };

} // namespace

// QTest keeps column values in QVariant, so types of our own must be known to the meta-type system
// before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Fixture)
Q_DECLARE_METATYPE(Raised)
Q_DECLARE_METATYPE(JpegOptions)

class PictureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void extensionOf_data();
    void extensionOf();

    void loadFailureKeepsPreviousPicture_data();
    void loadFailureKeepsPreviousPicture();
    void loadReadsHeaderAndClosesFile();
    void fileChangedAfterLoadChangesNothing();

    void drawsAtNaturalSizeFromTopLeft_data();
    void drawsAtNaturalSizeFromTopLeft();
    void controlBeneathShowsBeyondThePicture();
    void emptyFileReportsOnceAtFirstVisiblePaint();
    void damagedDataDrawsWithoutMessage();
    void replacedPictureLeavesNoPixels_data();
    void replacedPictureLeavesNoPixels();
    void undecodablePictureShowsNothing_data();
    void undecodablePictureShowsNothing();
    void clicks_data();
    void clicks();

    void headerFacts_data();
    void headerFacts();
    void decodesColours_data();
    void decodesColours();
    void visibleDecodeEqualsFullDecode_data();
    void visibleDecodeEqualsFullDecode();
    void forgedBaselineDecodesOnlyVisiblePart();
    void failedDecodeIsNotRetried_data();
    void failedDecodeIsNotRetried();
    void hostileFilesStayWithinLimits_data();
    void hostileFilesStayWithinLimits();
    void workIsCappedWhateverTheFileSize();
};

void PictureTest::initTestCase()
{
    // QTest calls initTestCase once before the first test function, so all tests below start with
    // the picture kinds registered.
    PictureKinds::registerAll();
}

void PictureTest::extensionOf_data()
{
    QTest::addColumn<QString>("fileName");
    // The extension is expected as written and without its dot; known tells whether a lookup of
    // that extension finds a kind.
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("known");

    QTest::newRow("question file") << "I5.jpg"
                                   << "jpg" << true;
    QTest::newRow("upper case") << "I5.JPG"
                                << "JPG" << true;
    QTest::newRow("long form") << "a.Jpeg"
                               << "Jpeg" << true;
    QTest::newRow("last dot counts") << "a.jpg.bmp"
                                     << "bmp" << false;
    QTest::newRow("no dot") << "I5"
                            << "" << false;
    QTest::newRow("trailing dot") << "I5."
                                  << "" << false;
    // A backslash, a colon or a slash after the last dot means the dot belongs to an earlier part
    // of the path. The result is then empty, not "x\y", and the same holds for the folder row
    // below.
    QTest::newRow("backslash after dot") << "a.x\\y"
                                         << "" << false;
    QTest::newRow("colon after dot") << "a.x:y"
                                     << "" << false;
    QTest::newRow("folder with a dot") << "set.v2/I5"
                                       << "" << false;
    QTest::newRow("other kinds are unknown") << "x.bmp"
                                             << "bmp" << false;
}

void PictureTest::extensionOf()
{
    QFETCH(QString, fileName);
    QFETCH(QString, extension);
    QFETCH(bool, known);
    QCOMPARE(PictureKinds::extensionOf(fileName), extension);
    // The lookup ignores case although the extension keeps it: "I5.JPG" gives "JPG", which is
    // still a known kind. An empty extension finds nothing.
    QCOMPARE(PictureKinds::find(extension).has_value(), known);
}

void PictureTest::loadFailureKeepsPreviousPicture_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Raised>("raised");

    // A missing file and one that cannot be opened share their message, so the kind alone tells
    // them apart. The code is 0 because the codec has not been reached.
    const auto cannotOpen = [](Kind kind, const QString &name) {
        return Raised(kind, 0, QStringLiteral("Cannot open file ") + name);
    };
    QTest::newRow("absent") << Fixture::None << "I5.jpg" << cannotOpen(Kind::Missing, "I5.jpg");
    QTest::newRow("folder") << Fixture::Folder << "I5.jpg"
                            << cannotOpen(Kind::CannotOpen, "I5.jpg");
    QTest::newRow("pipe") << Fixture::Pipe << "I5.jpg" << cannotOpen(Kind::CannotOpen, "I5.jpg");
    QTest::newRow("unreadable") << Fixture::Unreadable << "I5.jpg"
                                << cannotOpen(Kind::CannotOpen, "I5.jpg");
    // The NUL is in the middle of the name, and the message must hold the whole name, not the part
    // before it.
    const QString nulName = QStringLiteral("I5%1.jpg").arg(QChar(0));
    QTest::newRow("name with NUL")
        << Fixture::NulInName << nulName << cannotOpen(Kind::CannotOpen, nulName);
    QTest::newRow("text file") << Fixture::Text << "I5.jpg"
                               << Raised(Kind::NotJpeg, 53, "JPEG error #53");
    QTest::newRow("header without a scan")
        << Fixture::HeaderOnly << "I5.jpg" << Raised(Kind::Damaged, 59, "JPEG error #59");
    QTest::newRow("shorter than its size")
        << Fixture::ShortRead << "I5.jpg" << Raised(Kind::ReadError, 0, "Stream read error");
    QTest::newRow("too big to hold")
        << Fixture::Huge << "I5.jpg"
        << Raised(Kind::FileTooLarge, 0, "Out of memory while expanding memory stream");
    // Names without a usable extension give empty text after the dot in the message. The files in
    // these rows exist and hold plain text, so expecting this failure and not NotJpeg shows that
    // the extension is judged before the contents.
    const Raised noExtension(Kind::UnknownExtension, 0, "Unknown picture file extension (.)");
    QTest::newRow("no extension") << Fixture::Text << "I5" << noExtension;
    QTest::newRow("backslash after dot") << Fixture::Text << "a.x\\y" << noExtension;
    QTest::newRow("extension as written")
        << Fixture::Text << "x.BMP"
        << Raised(Kind::UnknownExtension, 0, "Unknown picture file extension (.BMP)");
}

void PictureTest::loadFailureKeepsPreviousPicture()
{
    QFETCH(Fixture, fixture);
    QFETCH(QString, fileName);
    QFETCH(Raised, raised);

    ScratchFolder folder;
    // The system calls below take this full path, while the loader is given the bare name and
    // finds it in the current folder.
    const QString path = folder.filePath(fileName);
    switch (fixture) {
    case Fixture::None:
        break;
    case Fixture::Folder:
        QVERIFY(QDir().mkdir(fileName));
        break;
    case Fixture::Pipe:
        // Opening a pipe to read normally waits for a writer, and none ever comes here, so a
        // loader that simply opened it would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Fixture::Unreadable:
        if (geteuid() == 0)
            QSKIP("permissions do not stop root from reading");
        folder.writePicture(fileName, QSize(8, 8));
        QVERIFY(QFile::setPermissions(path, {}));
        break;
    case Fixture::NulInName:
        // Without care the name would be cut at the NUL and open this file.
        folder.writePicture(QStringLiteral("I5"), QSize(8, 8));
        break;
    case Fixture::Text:
        folder.writeBytes(fileName, "Not a picture\n");
        break;
    case Fixture::HeaderOnly: {
        const QByteArray whole = encodeJpeg(filled({8, 8}, Qt::red));
        // 0xFF 0xDA is the JPEG marker that starts a scan. Cutting just before it leaves the
        // tables and the frame header whole but no picture data.
        folder.writeBytes(fileName, whole.left(whole.indexOf(QByteArrayView("\xFF\xDA", 2))));
        break;
    }
    case Fixture::ShortRead:
        // A kernel attribute file claims a full page but holds a few bytes.
        if (!QFile::exists(QStringLiteral("/sys/kernel/uevent_seqnum")))
            QSKIP("no kernel attribute files here");
        QVERIFY(QFile::link(QStringLiteral("/sys/kernel/uevent_seqnum"), path));
        break;
    case Fixture::Huge: {
        folder.writeBytes(fileName, {});
        // Two to the power of 43 is 8 TiB. The file is one hole and takes almost no disk space,
        // but some file systems refuse the length, and then the row is skipped.
        if (::truncate(QFile::encodeName(path).constData(), off_t(1) << 43) != 0)
            QSKIP("the file system cannot hold a sparse file this size");
        break;
    }
    }

    Stage stage(QSize(20, 20));
    // The box must hold a picture before the load, or there would be nothing for a failed load to
    // keep.
    stage.box->setPicture(pictureOf(filled({4, 4}, Qt::red)));
    const JpegPicture *before = stage.box->picture();
    // Counted after the fixture and the window exist, so a difference later can only come from the
    // load.
    const int descriptors = openDescriptors();

    QCOMPARE(raisedBy([&] { LoadPicture(*stage.box, fileName); }), std::optional(raised));
    // Compares addresses: the box must hold the same object as before, not an equal copy put back
    // after the failure.
    QCOMPARE(stage.box->picture(), before);
    QCOMPARE(openDescriptors(), descriptors);
    // Reading the file without a box must fail in the same way, so the failure does not depend on
    // the control.
    QCOMPARE(raisedBy([&] { readPictureFile(fileName); }), std::optional(raised));
}

void PictureTest::loadReadsHeaderAndClosesFile()
{
    ScratchFolder folder;
    // The upper-case extension, the progressive script and the single channel are all unlike the
    // defaults, so a fact that was assumed and not read from the header would show.
    folder.writePicture(QStringLiteral("I5.JPG"), QSize(300, 60), Qt::blue,
                        {.progressive = true, .colour = JpegOptions::Colour::Greyscale});
    Stage stage(QSize(513, 121));
    // Counted once the window exists, since creating it may open descriptors of its own.
    const int descriptors = openDescriptors();

    LoadPicture(*stage.box, QStringLiteral("I5.JPG"));

    QCOMPARE(openDescriptors(), descriptors);
    const JpegPicture *picture = stage.box->picture();
    QVERIFY(picture);
    QCOMPARE(picture->width(), 300);
    QCOMPARE(picture->height(), 60);
    QVERIFY(picture->isGreyscale());
    QVERIFY(picture->isProgressive());
    // The picture must hold the file's bytes unchanged. Nothing has painted yet, so they have not
    // been let go, and the comparison relies on the encoder giving the same bytes for the same
    // input.
    QCOMPARE(picture->data(),
             bytesOf(encodeJpeg(filled({300, 60}, Qt::blue),
                                {.progressive = true, .colour = JpegOptions::Colour::Greyscale})));
}

void PictureTest::fileChangedAfterLoadChangesNothing()
{
    ScratchFolder folder;
    folder.writePicture(QStringLiteral("I5.jpg"), QSize(50, 50), Qt::red);
    Stage stage(QSize(50, 50));
    LoadPicture(*stage.box, QStringLiteral("I5.jpg"));

    // Replaced before the first paint, then deleted after it: the loaded bytes are what shows.
    folder.writePicture(QStringLiteral("I5.jpg"), QSize(50, 50), Qt::blue);
    stage.window.show();
    QVERIFY(near(stage.at(stage.screen(), 25, 25), Qt::red));
    folder.remove(QStringLiteral("I5.jpg"));
    stage.box->update();
    QVERIFY(near(stage.at(stage.screen(), 25, 25), Qt::red));

    // A new load under the same name must read the file again: a result kept by name would still
    // show red.
    folder.writePicture(QStringLiteral("I5.jpg"), QSize(50, 50), Qt::blue);
    LoadPicture(*stage.box, QStringLiteral("I5.jpg"));
    QVERIFY(near(stage.at(stage.screen(), 25, 25), Qt::blue));
}

void PictureTest::drawsAtNaturalSizeFromTopLeft_data()
{
    QTest::addColumn<QSize>("pictureSize");

    // Against a control of 513 x 121, the first picture is cut on both sides and the second leaves
    // room on both.
    QTest::newRow("larger than the control") << QSize(600, 200);
    QTest::newRow("smaller than the control") << QSize(300, 60);
}

void PictureTest::drawsAtNaturalSizeFromTopLeft()
{
    QFETCH(QSize, pictureSize);
    const QSize control(513, 121);
    ScratchFolder folder;
    folder.writeBytes(QStringLiteral("I1.jpg"), encodeJpeg(markedPicture(pictureSize, Qt::white)));
    Stage stage(control);
    LoadPicture(*stage.box, QStringLiteral("I1.jpg"));
    stage.window.show();
    const QImage screen = stage.screen();

    QVERIFY(near(stage.at(screen, 3, 3), Qt::red));
    // The smaller of the two in each direction: 600 x 200 becomes 513 x 121, with its last shown
    // pixel at (512, 120), while 300 x 60 stays whole and ends at (299, 59).
    const QSize shown = pictureSize.boundedTo(control);
    const QPoint lastShown(shown.width() - 1, shown.height() - 1);
    const bool cut = pictureSize != shown;
    // A cut picture must show its white field at the control's far corner. If it were scaled to
    // fit, the marks from its own corners would appear there instead.
    QVERIFY(near(stage.at(screen, lastShown.x(), lastShown.y()), cut ? Qt::white : Qt::black));
    QVERIFY(near(stage.at(screen, lastShown.x(), 3), cut ? Qt::white : Qt::green));
    if (!cut) {
        // The first column and the first row past the picture must be untouched background,
        // compared exactly because no JPEG pixel is expected there.
        QCOMPARE(stage.at(screen, shown.width(), 0), Background);
        QCOMPARE(stage.at(screen, 0, shown.height()), Background);
        QCOMPARE(stage.at(screen, control.width() - 1, control.height() - 1), Background);
    }
    // One pixel past the control itself, for both rows: even a picture larger than the control may
    // not spill into the window.
    QCOMPARE(stage.at(screen, control.width(), 0), Background);
    QCOMPARE(stage.at(screen, 0, control.height()), Background);
}

// The marker lies on a tile's corner: where its picture ends, the tile beneath shows.
void PictureTest::controlBeneathShowsBeyondThePicture()
{
    Stage stage(QSize(25, 25));
    auto *beneath = new QWidget(&stage.window);
    beneath->setGeometry(stage.box->geometry());
    QPalette palette = beneath->palette();
    palette.setColor(QPalette::Window, Qt::green);
    beneath->setPalette(palette);
    beneath->setAutoFillBackground(true);
    // A widget made later lies above its earlier siblings, so without this the tile would cover
    // the box.
    beneath->stackUnder(stage.box);
    stage.box->setPicture(pictureOf(filled({20, 20}, Qt::blue)));
    stage.window.show();
    const QImage screen = stage.screen();

    QVERIFY(near(stage.at(screen, 0, 0), Qt::blue));
    // The picture fills columns 0 to 19, so column 20 is the first that must let the green tile
    // through.
    QCOMPARE(stage.at(screen, 20, 0), QColor(Qt::green));
    QCOMPARE(stage.at(screen, 24, 24), QColor(Qt::green));
}

void PictureTest::emptyFileReportsOnceAtFirstVisiblePaint()
{
    ScratchFolder folder;
    folder.writeBytes(QStringLiteral("I5.jpg"), {});
    ErrorRecorder errors;
    Stage stage(QSize(100, 50));
    // Hidden before the window is shown, because showing a window also shows those of its children
    // that were not hidden explicitly.
    stage.box->hide();
    stage.window.show();

    LoadPicture(*stage.box, QStringLiteral("I5.jpg"));
    // Loading an empty file succeeds and gives a picture of width 0. The failure waits for the
    // first paint that needs pixels.
    QCOMPARE(stage.box->picture()->width(), 0);
    stage.screen();
    deliverPosted();
    QVERIFY2(errors.messages().isEmpty(), "a hidden control decodes nothing");

    stage.box->show();
    const QImage screen = stage.screen();
    // The message is checked on both sides of deliverPosted(): absent right after the paint,
    // present once the queue has run. A modal box inside a paint would start an event loop in the
    // middle of drawing.
    QVERIFY2(errors.messages().isEmpty(), "no box may open inside a paint");
    deliverPosted();
    QCOMPARE(errors.take(), QStringList{QStringLiteral("JPEG error #42.")});
    QCOMPARE(stage.at(screen, 0, 0), Background);

    // A second paint must stay silent and draw nothing, so the failure has to be remembered with
    // the picture.
    stage.box->update();
    QCOMPARE(stage.at(stage.screen(), 50, 25), Background);
    deliverPosted();
    QVERIFY(errors.messages().isEmpty());
}

void PictureTest::damagedDataDrawsWithoutMessage()
{
    const QByteArray whole = encodeJpeg(markedPicture(QSize(350, 70), Qt::white));
    ScratchFolder folder;
    // Two thirds of the bytes keep the header and the first rows, so the size is known and the top
    // left can be checked for its colour.
    folder.writeBytes(QStringLiteral("I1z1.jpg"), whole.left(whole.size() * 2 / 3));
    ErrorRecorder errors;
    Stage stage(QSize(353, 73));
    LoadPicture(*stage.box, QStringLiteral("I1z1.jpg"));
    stage.window.show();
    const QImage screen = stage.screen();
    deliverPosted();

    QVERIFY(errors.messages().isEmpty());
    QVERIFY(near(stage.at(screen, 3, 3), Qt::red));
    // The data for this last corner is gone, so its colour is not fixed; the test asks just that
    // something was drawn there.
    QVERIFY(stage.at(screen, 349, 69) != Background);
    QCOMPARE(stage.at(screen, 350, 70), Background);
}

void PictureTest::replacedPictureLeavesNoPixels_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The area the second picture must cover. A default QSize is -1 x -1, so in the failing rows
    // no pixel counts as inside and the whole control must be background.
    QTest::addColumn<QSize>("shown");

    const QSize control(120, 40);
    const QByteArray progressive = encodeJpeg(noise({64, 64}), {.progressive = true});
    QTest::newRow("same size") << encodeJpeg(filled(control, Qt::blue)) << control;
    QTest::newRow("larger") << encodeJpeg(filled({300, 90}, Qt::blue)) << control;
    QTest::newRow("smaller") << encodeJpeg(filled({50, 20}, Qt::blue)) << QSize(50, 20);
    QTest::newRow("empty file") << QByteArray() << QSize();
    QTest::newRow("fails before its first row")
        << claimingSize(progressive, 65500, 65500) << QSize();
}

void PictureTest::replacedPictureLeavesNoPixels()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, shown);
    const QSize control(120, 40);
    ScratchFolder folder;
    folder.writeBytes(QStringLiteral("I1.jpg"), encodeJpeg(filled(control, Qt::red)));
    folder.writeBytes(QStringLiteral("I2.jpg"), bytes);
    ErrorRecorder errors;
    Stage stage(control);
    LoadPicture(*stage.box, QStringLiteral("I1.jpg"));
    stage.window.show();
    // Painting the first picture matters: it puts red on the screen and its decoded image in
    // memory, the two places from which old pixels could come back.
    QVERIFY(near(stage.at(stage.screen(), 0, 0), Qt::red));

    LoadPicture(*stage.box, QStringLiteral("I2.jpg"));
    const QImage screen = stage.screen();
    deliverPosted();
    int wrong = 0;
    for (int y = 0; y < control.height(); ++y) {
        for (int x = 0; x < control.width(); ++x) {
            const bool inside = x < shown.width() && y < shown.height();
            // Adds one for each pixel of the wrong colour, so a failure reports how many of the
            // 4800 were wrong and not just the first.
            wrong += !near(stage.at(screen, x, y), inside ? QColor(Qt::blue) : Background);
        }
    }
    QCOMPARE(wrong, 0);
}

void PictureTest::undecodablePictureShowsNothing_data()
{
    QTest::addColumn<QSize>("visible");
    QTest::addColumn<std::optional<Raised>>("raised");

    // At four bytes a pixel this asks for 50000 x 50000 x 4, or 10,000,000,000 bytes, so it must
    // be refused before any memory is taken for it.
    QTest::newRow("too large to hold")
        << QSize(50000, 50000) << std::optional(Raised(Kind::OverLimits, 1001, "JPEG error #1001"));
    // An empty area is no failure: nothing is raised and the image is null.
    QTest::newRow("nothing visible") << QSize(0, 0) << std::optional<Raised>();
}

void PictureTest::undecodablePictureShowsNothing()
{
    QFETCH(QSize, visible);
    QFETCH(std::optional<Raised>, raised);
    JpegPicture picture(bytesOf(claimingSize(encodeJpeg(filled({64, 64}, Qt::red)), 65500, 65500)));

    QCOMPARE(raisedBy([&] { picture.decoded(visible); }), raised);
    // The second call must give a null image and not raise again, which lets a paint call it
    // freely after a failure.
    QVERIFY(picture.decoded(visible).isNull());
}

void PictureTest::clicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");

    // The control is 50 x 20, so a release at (30, 10) is inside it and one at (60, 10) is past
    // its right edge.
    QTest::newRow("left, released inside") << Qt::LeftButton << QPoint(30, 10) << 1;
    QTest::newRow("left, released outside") << Qt::LeftButton << QPoint(60, 10) << 0;
    QTest::newRow("right") << Qt::RightButton << QPoint(30, 10) << 0;
}

void PictureTest::clicks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    Stage stage(QSize(50, 20));
    stage.window.show();
    QSignalSpy clicked(stage.box, &PictureBox::clicked);

    QTest::mousePress(stage.box, button, {}, QPoint(5, 5));
    // The release goes to the box even when its position is outside, as with a real mouse held
    // down, so the box itself must compare the position with its own area.
    QTest::mouseRelease(stage.box, button, {}, release);
    QCOMPARE(clicked.size(), clicks);
}

void PictureTest::headerFacts_data()
{
    QTest::addColumn<JpegOptions>("options");
    QTest::addColumn<bool>("greyscale");
    QTest::addColumn<bool>("progressive");

    QTest::newRow("colour baseline") << JpegOptions{} << false << false;
    QTest::newRow("greyscale") << JpegOptions{.colour = JpegOptions::Colour::Greyscale} << true
                               << false;
    QTest::newRow("progressive") << JpegOptions{.progressive = true} << false << true;
    QTest::newRow("cmyk") << JpegOptions{.colour = JpegOptions::Colour::Cmyk} << false << false;
}

void PictureTest::headerFacts()
{
    QFETCH(JpegOptions, options);
    QFETCH(bool, greyscale);
    QFETCH(bool, progressive);
    // 37 x 11 is no multiple of the 8 x 8 block, so a size rounded up to whole blocks, 40 x 16,
    // would be caught. The picture is const and never decoded: these facts come from the header.
    const JpegPicture picture = pictureOf(filled({37, 11}, Qt::gray), options);
    QCOMPARE(picture.width(), 37);
    QCOMPARE(picture.height(), 11);
    QCOMPARE(picture.isGreyscale(), greyscale);
    QCOMPARE(picture.isProgressive(), progressive);
}

void PictureTest::decodesColours_data()
{
    QTest::addColumn<JpegOptions>("options");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("shown");

    // Three clearly different channels, so swapped or inverted ones cannot pass.
    const QColor colour(30, 120, 200);
    QTest::newRow("colour baseline") << JpegOptions{} << colour << colour;
    QTest::newRow("exif header") << JpegOptions{.header = JpegOptions::Header::Exif} << colour
                                 << colour;
    QTest::newRow("progressive") << JpegOptions{.progressive = true} << colour << colour;
    QTest::newRow("cmyk") << JpegOptions{.colour = JpegOptions::Colour::Cmyk} << colour << colour;
    // qGray weighs the channels 11, 16 and 5 out of 32: (330 + 1920 + 1000) / 32 gives 101, the
    // value expected in all three channels.
    const int grey = qGray(colour.rgb());
    QTest::newRow("greyscale") << JpegOptions{.colour = JpegOptions::Colour::Greyscale} << colour
                               << QColor(grey, grey, grey);
}

void PictureTest::decodesColours()
{
    QFETCH(JpegOptions, options);
    QFETCH(QColor, colour);
    QFETCH(QColor, shown);
    JpegPicture picture = pictureOf(filled({40, 24}, colour), options);
    // The area asked for is larger than the picture, and the result must be the picture's own 40 x
    // 24, neither padded nor stretched.
    const QImage &image = picture.decoded(QSize(1000, 1000));
    QCOMPARE(image.size(), QSize(40, 24));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    for (const QPoint point : {QPoint(0, 0), QPoint(20, 12), QPoint(39, 23)}) {
        const QColor actual = image.pixelColor(point);
        QVERIFY2(near(actual, shown, 3), qPrintable(actual.name()));
    }
    // True for the grey row alone, since the other rows expect 30 and 120 here. The tolerance
    // above would let a faint tint through, so grey must also have exactly equal channels.
    if (shown.red() == shown.green()) {
        const QRgb pixel = image.pixel(20, 12);
        QVERIFY(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
    }
}

void PictureTest::visibleDecodeEqualsFullDecode_data()
{
    QTest::addColumn<JpegOptions>("options");
    QTest::addColumn<QSize>("visible");

    const QSize question(513, 121);
    QTest::newRow("baseline, question control") << JpegOptions{} << question;
    // Odd and even widths end differently when two columns share one chroma sample: 353 columns
    // stop in the middle of a pair and 352 after a whole one. The last column may need its
    // neighbour's chroma even though that neighbour is not shown.
    QTest::newRow("baseline, answer tile") << JpegOptions{} << QSize(353, 73);
    QTest::newRow("baseline, one pixel") << JpegOptions{} << QSize(1, 1);
    QTest::newRow("baseline, even width") << JpegOptions{} << QSize(352, 72);
    // Narrow but as high as the source, so the decode must stay correct across all rows while
    // leaving out most columns.
    QTest::newRow("baseline, narrow") << JpegOptions{} << QSize(18, 203);
    QTest::newRow("progressive") << JpegOptions{.progressive = true} << question;
    QTest::newRow("progressive, odd column") << JpegOptions{.progressive = true} << QSize(33, 150);
    QTest::newRow("greyscale") << JpegOptions{.colour = JpegOptions::Colour::Greyscale} << question;
    QTest::newRow("cmyk") << JpegOptions{.colour = JpegOptions::Colour::Cmyk} << QSize(512, 120);
}

void PictureTest::visibleDecodeEqualsFullDecode()
{
    QFETCH(JpegOptions, options);
    QFETCH(QSize, visible);
    const QImage source = noise(QSize(601, 203));
    JpegPicture full = pictureOf(source, options);
    // A second object from the same bytes, so the partial decode cannot reuse what the full one
    // kept.
    JpegPicture shown = pictureOf(source, options);

    const QImage &whole = full.decoded(QSize(100000, 100000));
    const QImage &part = shown.decoded(visible);

    QCOMPARE(whole.size(), source.size());
    QCOMPARE(part.size(), visible);
    // Compared without a tolerance: both come from the same file, so the loss is the same and any
    // difference is the partial decode's own.
    QCOMPARE(part, whole.copy(QRect(QPoint(0, 0), visible)));
}

void PictureTest::forgedBaselineDecodesOnlyVisiblePart()
{
    // The header claims 65500 x 65500 while the data covers 16 x 16. A full decode would need
    // about 17 GB at four bytes a pixel, so success below shows that the baseline decode stops at
    // the visible area.
    const QByteArray forged = claimingSize(encodeJpeg(filled({16, 16}, Qt::red)), 65500, 65500);
    JpegPicture picture(bytesOf(forged));
    QCOMPARE(picture.width(), 65500);
    QCOMPARE(picture.height(), 65500);

    const QImage &image = picture.decoded(QSize(785, 264));
    QCOMPARE(image.size(), QSize(785, 264));
    // The first pixel lies within the 16 x 16 that the file really holds, so its colour is known;
    // the rest has no data and just its size is checked.
    QVERIFY(near(image.pixelColor(0, 0), Qt::red));
}

void PictureTest::failedDecodeIsNotRetried_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Raised>("raised");

    const QByteArray progressive = encodeJpeg(noise({64, 64}), {.progressive = true});
    // Unlike the other rows, this failure is not about limits: no byte is there to decode. All
    // rows must raise once and then give a null image.
    QTest::newRow("empty") << QByteArray() << Raised(Kind::EmptyFile, 42, "JPEG error #42");
    QTest::newRow("progressive over the memory cap")
        << HostileJpeg::overCodecMemory() << Raised(Kind::OverLimits, 49, "JPEG error #49");
    QTest::newRow("progressive over the work budget")
        << claimingSize(progressive, 65500, 65500)
        << Raised(Kind::OverLimits, 1002, "JPEG error #1002");
    QTest::newRow("1000 repeated scans") << withRepeatedLastScan(progressive, 1000)
                                         << Raised(Kind::OverLimits, 1000, "JPEG error #1000");
}

void PictureTest::failedDecodeIsNotRetried()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Raised, raised);
    JpegPicture picture(bytesOf(bytes));

    QCOMPARE(raisedBy([&] { picture.decoded(QSize(64, 64)); }), std::optional(raised));
    // A progressive file fails before its first row, so nothing is shown.
    QVERIFY(picture.decoded(QSize(64, 64)).isNull());
}

// Files a hostile sender could make, each loaded and painted as a question picture is: refused
// with its message, once, or shown; the decoding work counted stays within the file's budget,
// and the file's bytes are let go once it is decoded.
void PictureTest::hostileFilesStayWithinLimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("fileSize"); // the bytes, then a hole up to this size; 0: no hole
    QTest::addColumn<QString>("message"); // the error box's message; empty when it shows

    const QByteArray progressive = encodeJpeg(noise({64, 64}), {.progressive = true});
    QTest::newRow("costly progressive")
        << HostileJpeg::costlyProgressive(11000, 11000, 100) << qint64(0) << "JPEG error #1002.";
    // Fewer pixels than the row above with the same scan count, so less work; the budget must also
    // stop a file once its decoding has begun.
    QTest::newRow("costly progressive, stopped while it decodes")
        << HostileJpeg::costlyProgressive(5000, 5000, 100) << qint64(0) << "JPEG error #1002.";
    // Comments fill a file without earning the decode any work.
    // Data earns a scan its work, but no more than real pictures need of a byte.
    QTest::newRow("costly progressive with a little data in each scan")
        << HostileJpeg::costlyProgressive(4000, 4000, 100, 1200) << qint64(0) << "JPEG error #1002.";
    QTest::newRow("costly progressive padded with comments")
        << HostileJpeg::withComments(HostileJpeg::costlyProgressive(7000, 7000, 100), 1'000'000)
        << qint64(0) << "JPEG error #1002.";
    // The shift is done in 64 bits because 2 << 30 does not fit an int. The bytes past the real
    // picture are a hole that reads as zeros.
    QTest::newRow("2 GB sparse file") << encodeJpeg(filled({64, 64}, Qt::blue)) << (qint64(2) << 30)
                                      << "Out of memory while expanding memory stream.";
    QTest::newRow("65500 x 65500 progressive header")
        << claimingSize(progressive, 65500, 65500) << qint64(0) << "JPEG error #1002.";
    QTest::newRow("over the codec's memory")
        << HostileJpeg::overCodecMemory() << qint64(0) << "JPEG error #49.";
    // The codec writes ten scans.
    QTest::newRow("101 scans") << withRepeatedLastScan(progressive, 91) << qint64(0)
                               << "JPEG error #1000.";
    // Ten scans and 90 repeats make 100, the highest count shown, where 91 repeats are refused.
    // The picture is 640 x 160 so that it covers the whole control, which the check of the last
    // pixel needs.
    QTest::newRow("100 scans") << withRepeatedLastScan(
                                      encodeJpeg(noise({640, 160}), {.progressive = true}), 90)
                               << qint64(0) << QString();
    // A hole brings the file to the cap exactly, and it must still load. The row below is one byte
    // longer and must be refused.
    QTest::newRow("exactly the file cap")
        << encodeJpeg(filled({640, 480}, Qt::blue)) << qint64(MaxPictureFileBytes) << QString();
    QTest::newRow("a byte over the file cap")
        << encodeJpeg(filled({64, 64}, Qt::blue)) << qint64(MaxPictureFileBytes + 1)
        << "Out of memory while expanding memory stream.";
    QTest::newRow("12 Mpx progressive photograph")
        << encodeJpeg(photograph({4000, 3000}), {.progressive = true}) << qint64(0) << QString();
}

void PictureTest::hostileFilesStayWithinLimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, fileSize);
    QFETCH(QString, message);
    ScratchFolder folder;
    const QString name = QStringLiteral("I1.jpg");
    folder.writeBytes(name, bytes);
    // A row with size 0 leaves the file as written. Otherwise the file is lengthened in place and
    // its picture stays at the start.
    if (fileSize > 0 && ::truncate(QFile::encodeName(name).constData(), off_t(fileSize)) != 0)
        QSKIP("the file system cannot hold a sparse file this size");
    ErrorRecorder errors;
    const QSize control(513, 121);
    Stage stage(control);
    stage.window.show();

    QStringList shown;
    // A file can be refused while it loads, which raises, or while it paints, which posts a
    // report. Both go into one list, and the period makes the raised message read like the error
    // box's.
    if (const std::optional<Raised> raised = raisedBy([&] { LoadPicture(*stage.box, name); }))
        shown << PeriodRule::withPeriod(raised->message);
    const QImage screen = stage.screen();
    deliverPosted();
    shown << errors.take();
    // The whole list is compared, so a file reported both at load and at paint, or twice by the
    // paint, fails even if the text is right.
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});

    // The box started empty, so it has no picture when the load was refused, and the checks on a
    // decoded picture are passed over.
    if (const JpegPicture *picture = stage.box->picture()) {
        QVERIFY(picture->decodingWork() <= JpegCodec::MaxWork);
        QVERIFY2(picture->data().empty(), "a decoded picture keeps its file's bytes");
        // The fixtures that must show are all at least 513 x 121, so the control's last pixel has
        // to be covered by the picture.
        if (message.isEmpty())
            QVERIFY(stage.at(screen, control.width() - 1, control.height() - 1) != Background);
    }
    // By now the bytes have been let go, so this second paint must work from what was kept, be it
    // the image or the failure.
    stage.box->update();
    stage.screen();
    deliverPosted();
    QVERIFY2(errors.messages().isEmpty(), "a refused picture is decoded or reported again");
}

// However much scan data a file holds, the work it may take stops at the cap: what the largest
// photograph needs, and no more than the 360 million units (about 3 s) that a picture is said to
// cost at most.
void PictureTest::workIsCappedWhateverTheFileSize()
{
    using namespace JpegCodec;
    // Fixes the ceiling itself, so raising the constant beyond it fails here, however well the
    // allowance keeps to the constant.
    QVERIFY(MaxWork <= 360'000'000);
    const long long clearing = PassWork * LargestPictureBlocks;
    // Both codings take the same checks: their allowances may grow at different rates but must
    // meet the same cap.
    for (const bool arithmetic : {false, true}) {
        // Below the cap, more scan data must earn more work; a constant allowance would pass the
        // two checks below but not this one.
        QVERIFY(workAllowance(0, 1'000, arithmetic) < workAllowance(0, 2'000, arithmetic));
        QCOMPARE(workAllowance(0, LargestFileBytes * 10, arithmetic), MaxWork);
        // The largest value a long long holds, on top of work already granted. Multiplying or
        // adding before limiting would overflow, so the result must still be exactly the cap.
        QCOMPARE(workAllowance(clearing, std::numeric_limits<long long>::max(), arithmetic),
                 MaxWork);
    }
}

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
