// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileJpeg.h"
#include "JpegWriter.h"
#include "Photograph.h"
#include "TestSupport.h"
#include "TeacherPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

// A teacher's own pictures are read within bounds, whatever their files hold: every refusal is a
// fault at the line that names the picture, saying what is wrong and what to do, and nothing is
// written; a camera's photograph is shown upright.
class TeacherPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void hostilePicturesAreFaultsAtTheirLines_data();
    void hostilePicturesAreFaultsAtTheirLines();
    void drawingsWithinBoundsAreDrawn_data();
    void drawingsWithinBoundsAreDrawn();
    void turnedPhotographIsUpright_data();
    void turnedPhotographIsUpright();
    void largeTurnedPhotographIsRead();
};

namespace {

constexpr int PictureLine = 2;

QByteArray gzipped(const QByteArray &bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray drawing(const QByteArray &inside, const QByteArray &preamble = {})
{
    return preamble +
           "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "width='200' height='50'>" +
           inside + "</svg>";
}

QByteArray imageNaming(const QByteArray &address)
{
    return drawing("<image width='10' height='10' xlink:href='" + address + "'/>");
}

QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A PNG whose header claims `width` x `height`: never decoded, so its checksum does not matter.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray bytes = pngOf({8, 8});
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = char(width >> (24 - 8 * i));
        bytes[20 + i] = char(height >> (24 - 8 * i));
    }
    return bytes;
}

// Copies that <use> makes of copies: ten levels of ten, ten billion elements from a few lines.
QByteArray copiesOfCopies()
{
    QByteArray defs = "<defs><rect id='l0' width='1' height='1'/>";
    for (int level = 1; level <= 10; ++level) {
        defs += "<g id='l" + QByteArray::number(level) + "'>";
        for (int copy = 0; copy < 10; ++copy)
            defs += "<use xlink:href='#l" + QByteArray::number(level - 1) + "'/>";
        defs += "</g>";
    }
    return drawing(defs + "</defs><use xlink:href='#l10'/>");
}

// A drawing whose elements nest `depth` + 1 deep, its <svg> counted.
QByteArray nested(int depth)
{
    return drawing(QByteArray("<g>").repeated(depth) + QByteArray("</g>").repeated(depth));
}

QByteArray entities()
{
    return drawing("<text>&a;</text>", "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY a "
                                       "'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'>]>");
}

QString outside(const QString &what)
{
    return QStringLiteral("an SVG drawing that refers to \"%1\" outside itself, which is never "
                          "read; put that picture into the drawing itself (embedded), or give it "
                          "as a picture of its own")
        .arg(what);
}

enum class Setup { File, Pipe, LinkLoop };

struct Case
{
    Setup setup = Setup::File;
    QByteArray bytes;
};

void make(const ScratchFolder &folder, const QString &name, const Case &picture)
{
    const QByteArray path = QFile::encodeName(folder.filePath(name));
    switch (picture.setup) {
    case Setup::File:
        folder.writeBytes(name, picture.bytes);
        break;
    case Setup::Pipe:
        QVERIFY(::mkfifo(path.constData(), 0600) == 0);
        break;
    case Setup::LinkLoop:
        QVERIFY(::symlink("other.png", path.constData()) == 0);
        QVERIFY(::symlink(path.constData(), QFile::encodeName(folder.filePath("other.png"))) == 0);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Case)

void TeacherPicturesTest::hostilePicturesAreFaultsAtTheirLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Case>("picture");
    QTest::addColumn<QString>("fault");

    const QByteArray bomb = gzipped(drawing(QByteArray(64 * 1024 * 1024, ' ')));
    QTest::newRow("svgz bomb") << "bomb.svgz" << Case{Setup::File, bomb}
                               << "a compressed SVG drawing that unpacks to more than 4 MB; "
                                  "simplify it, or save it as PNG";
    QTest::newRow("image naming /dev/zero")
        << "zero.svg" << Case{Setup::File, imageNaming("/dev/zero")} << outside("/dev/zero");
    QTest::newRow("image naming a pipe")
        << "pipe.svg" << Case{Setup::File, imageNaming("fifo")} << outside("fifo");
    QTest::newRow("image naming the drawing itself")
        << "self.svg" << Case{Setup::File, imageNaming("self.svg")} << outside("self.svg");
    QTest::newRow("image naming a web address")
        << "web.svg" << Case{Setup::File, imageNaming("https://example.org/a.png")}
        << outside("https://example.org/a.png");
    QTest::newRow("fill from another file")
        << "fill.svg"
        << Case{Setup::File, drawing("<rect width='9' height='9' fill='url(other.svg#g)'/>")}
        << outside("other.svg#g");
    QTest::newRow("style sheet imported")
        << "style.svg" << Case{Setup::File, drawing("<style>@import 'a.css';</style>")}
        << outside("@import");
    QTest::newRow("copies of copies")
        << "copies.svg" << Case{Setup::File, copiesOfCopies()}
        << "an SVG drawing of more than 20000 elements (each copy that <use> makes counted); "
           "simplify it, or save it as PNG";
    QTest::newRow("copies in a loop")
        << "loop.svg"
        << Case{Setup::File, drawing("<g id='a'><use xlink:href='#b'/></g>"
                                     "<g id='b'><use xlink:href='#a'/></g>")}
        << "an SVG drawing whose <use> elements copy each other in a loop, or through more than "
           "256 steps";
    QTest::newRow("nested 65 deep")
        << "deep.svg" << Case{Setup::File, nested(64)}
        << "an SVG drawing whose elements nest more than 64 deep; simplify it, or save it as PNG";
    QTest::newRow("XML entities")
        << "entities.svg" << Case{Setup::File, entities()}
        << "an SVG drawing that declares XML entities, which can make a small file vast; save it "
           "without its DOCTYPE";
    QTest::newRow("embedded PNG over the pixel limit")
        << "embedded.svg"
        << Case{Setup::File,
                imageNaming("data:image/png;base64," + pngClaiming(30000, 30000).toBase64())}
        << "an SVG drawing that carries 30000 × 30000 pixels, more than the 25 megapixels a "
           "picture may have; save it smaller (it is shown at most a few hundred pixels wide)";
    QTest::newRow("costly progressive JPEG")
        << "costly.jpg" << Case{Setup::File, HostileJpeg::costlyProgressive(11000, 11000, 100)}
        << "a JPEG picture whose scans claim far more decoding work than their data holds (JPEG "
           "error #1002), as only a damaged or forged file's do; save it again as a new JPEG or "
           "PNG file";
    QTest::newRow("PNG over the pixel limit")
        << "huge.png" << Case{Setup::File, pngClaiming(30000, 30000)}
        << "30000 × 30000 pixels, more than the 25 megapixels a picture may have; save it smaller "
           "(it is shown at most a few hundred pixels wide)";
    QTest::newRow("the picture a pipe") << "pipe.png" << Case{Setup::Pipe, {}}
                                        << "a named pipe, not a picture file; name a "
                                           "picture file";
    QTest::newRow("link loop") << "loop.png" << Case{Setup::LinkLoop, {}}
                               << "a symbolic link that leads round in a loop; point it at the "
                                  "picture";
    QTest::newRow("a device") << "/dev/zero" << Case{}
                              << "a device, not a picture file; name a picture file";
}

// zarnivo-set reads the set as a teacher would write it: the fault stands at its line and no
// folder is made.
void TeacherPicturesTest::hostilePicturesAreFaultsAtTheirLines()
{
    QFETCH(QString, name);
    QFETCH(Case, picture);
    QFETCH(QString, fault);
    const ScratchFolder folder;
    if (!name.startsWith(u'/'))
        make(folder, name, picture);
    folder.writeBytes(QStringLiteral("set.txt"),
                      questionSetText(30, {{PictureLine, {"A: picture: " + name.toUtf8()}}}));

    QProcess tool;
    tool.setWorkingDirectory(folder.path());
    tool.start(QStringLiteral(ZARNIVO_SET), {"set.txt", "out"});
    QVERIFY(tool.waitForFinished(60'000));
    QCOMPARE(tool.exitCode(), 1);
    // A picture that reads is judged again as it is drawn, where it is named by its line's text.
    const QString named = name.endsWith(QStringLiteral(".jpg"))
                              ? QStringLiteral("\"picture: %1\"").arg(name)
                              : QStringLiteral("picture \"%1\"").arg(name);
    const QString expected =
        QStringLiteral("set.txt:%1: %2: %3").arg(PictureLine).arg(named, fault);
    const QStringList faults = QString::fromUtf8(tool.readAllStandardError())
                                   .split(u'\n')
                                   .filter(QRegularExpression(QStringLiteral("^set.txt:")));
    QCOMPARE(faults, QStringList{expected});
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("out"))));
}

void TeacherPicturesTest::drawingsWithinBoundsAreDrawn_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray red = drawing("<rect width='200' height='50' fill='red'/>");
    QTest::newRow("plain") << red;
    QTest::newRow("compressed") << gzipped(red);
    QTest::newRow("copied by use, a link beside")
        << drawing("<defs><rect id='r' width='200' height='50' fill='red'/></defs>"
                   "<a xlink:href='https://example.org'><use xlink:href='#r'/></a>");
    QTest::newRow("embedded PNG") << imageNaming("data:image/png;base64," +
                                                 pngOf({10, 10}).toBase64())
                                         .replace("width='10' height='10'",
                                                  "width='200' height='50'");
    QTest::newRow("nested 64 deep")
        << drawing(QByteArray("<g>").repeated(62) + "<rect width='200' height='50' fill='red'/>" +
                   QByteArray("</g>").repeated(62));
}

void TeacherPicturesTest::drawingsWithinBoundsAreDrawn()
{
    QFETCH(QByteArray, bytes);
    const ScratchFolder folder;
    folder.writeBytes(QStringLiteral("drawing.svg"), bytes);

    const QString path = folder.filePath(QStringLiteral("drawing.svg"));
    QCOMPARE(pictureFault(path), std::nullopt);
    const TeacherPicture picture = readPicture(path, QSize(100, 100));
    QCOMPARE(picture.fault, QString());
    QCOMPARE(picture.image.size(), QSize(100, 25));
    QCOMPARE(picture.image.pixelColor(50, 12), QColor(Qt::red));
}

void TeacherPicturesTest::turnedPhotographIsUpright_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("redCorner"); // where the stored picture's top-left corner shows

    QTest::newRow("upright") << 1 << QSize(96, 48) << QPoint(0, 0);
    QTest::newRow("mirrored") << 2 << QSize(96, 48) << QPoint(1, 0);
    QTest::newRow("upside down") << 3 << QSize(96, 48) << QPoint(1, 1);
    QTest::newRow("turned right") << 6 << QSize(48, 96) << QPoint(1, 0);
    QTest::newRow("turned left") << 8 << QSize(48, 96) << QPoint(0, 1);
    QTest::newRow("mirrored, turned right") << 7 << QSize(48, 96) << QPoint(1, 1);
}

void TeacherPicturesTest::turnedPhotographIsUpright()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QPoint, redCorner);
    QImage stored(96, 48, QImage::Format_RGB32);
    stored.fill(Qt::white);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0));
    const ScratchFolder folder;
    folder.writeBytes(QStringLiteral("photo.jpg"),
                      encodeJpeg(stored, {.quality = 95,
                                          .header = JpegOptions::Header::Exif,
                                          .exifOrientation = orientation}));

    // A room it fills exactly either way up, so that only its turn is seen.
    const TeacherPicture picture =
        readPicture(folder.filePath(QStringLiteral("photo.jpg")), QSize(96, 96));
    QCOMPARE(picture.fault, QString());
    QCOMPARE(picture.image.size(), size);
    const QPoint corner(redCorner.x() * (size.width() - 8) + 4,
                        redCorner.y() * (size.height() - 8) + 4);
    QVERIFY(picture.image.pixelColor(corner).red() > 200);
    QVERIFY(picture.image.pixelColor(corner).green() < 60);
}

// A 36 Mpx photograph marked portrait is decoded by the program's codec at an eighth of its size,
// then turned, then scaled to its room.
void TeacherPicturesTest::largeTurnedPhotographIsRead()
{
    const ScratchFolder folder;
    folder.writeBytes(QStringLiteral("portrait.jpg"),
                      encodeJpeg(photograph({7360, 4912}),
                                 {.header = JpegOptions::Header::Exif, .exifOrientation = 6}));

    const QString path = folder.filePath(QStringLiteral("portrait.jpg"));
    QCOMPARE(pictureFault(path), std::nullopt);
    const TeacherPicture picture = readPicture(path, QSize(300, 300));
    QCOMPARE(picture.fault, QString());
    QCOMPARE(picture.image.size(), QSize(200, 300));
}

QTEST_MAIN(TeacherPicturesTest)
#include "tst_teacherpictures.moc"
