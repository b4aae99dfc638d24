// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileJpeg.h"
#include "JpegWriter.h"
#include "Photograph.h"
#include "TeacherPicture.h"
#include "TeacherPictureCases.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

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

} // namespace

using TeacherPictureCases::Case;
using TeacherPictureCases::drawing;
using TeacherPictureCases::gzipped;
using TeacherPictureCases::imageNaming;
using TeacherPictureCases::pngOf;

Q_DECLARE_METATYPE(Case)

void TeacherPicturesTest::hostilePicturesAreFaultsAtTheirLines_data()
{
    QTest::addColumn<Case>("picture");

    for (const Case &picture : TeacherPictureCases::hostile())
        QTest::newRow(picture.row) << picture;
}

// zarnivo-set reads the set as a teacher would write it: the fault stands at its line and no
// folder is made.
void TeacherPicturesTest::hostilePicturesAreFaultsAtTheirLines()
{
    QFETCH(Case, picture);
    const QString &name = picture.name;
    const QString &fault = picture.fault;
    const ScratchFolder folder;
    QVERIFY(TeacherPictureCases::make(folder.path(), picture));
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
