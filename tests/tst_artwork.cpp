// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in pictures in the tree are what tools/artwork draws now: the generator draws them
// all into a scratch folder, and each is compared with the committed one, both ways. Pixels, not
// bytes, are compared: the C library's and Qt's drawing code round some edge pixels one level
// apart from one processor to another, and a JPEG encoder spreads that level over its block.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// The folders the generator writes, in the order it takes them, as the tree holds them.
const QStringList PictureFolders = {QStringLiteral("src/assets"), QStringLiteral("data/icons"),
                                    QStringLiteral("examples"), QStringLiteral("docs")};
const QStringList PictureFilters = {QStringLiteral("*.jpg"), QStringLiteral("*.png"),
                                    QStringLiteral("*.bmp"), QStringLiteral("*.svg")};

// The most a channel may differ: a lossless picture by the one level of rounding, a JPEG by
// what that level becomes once encoded (measured at up to 8).
int tolerance(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".jpg")) ? 12 : 1;
}

int largestChannelDifference(const QImage &drawn, const QImage &committed)
{
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage b = committed.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(rowA[x]) - qRed(rowB[x])),
                                std::abs(qGreen(rowA[x]) - qGreen(rowB[x])),
                                std::abs(qBlue(rowA[x]) - qBlue(rowB[x])),
                                std::abs(qAlpha(rowA[x]) - qAlpha(rowB[x]))});
        }
    }
    return largest;
}

QStringList picturesIn(const QString &folder)
{
    return QDir(folder).entryList(PictureFilters, QDir::Files, QDir::Name);
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnPictureIsCommitted_data();
    void drawnPictureIsCommitted();
    void committedPictureIsStillDrawn_data();
    void committedPictureIsStillDrawn();

private:
    QString drawnFolder(const QString &folder) const { return m_scratch.filePath(folder); }
    static QString committedFolder(const QString &folder)
    {
        return QStringLiteral(SOURCE_TREE "/") + folder;
    }
    static void addRowsFor(const std::function<QString(const QString &)> &folderOf);

    QTemporaryDir m_scratch;
};

void ArtworkTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    QStringList arguments;
    for (const QString &folder : PictureFolders) {
        QVERIFY(QDir().mkpath(drawnFolder(folder)));
        arguments << drawnFolder(folder);
    }
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    generator.setProcessEnvironment(environment);
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generator.start(QStringLiteral(ARTWORK_GENERATOR), arguments);
    QVERIFY(generator.waitForFinished(60'000));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);
}

void ArtworkTest::addRowsFor(const std::function<QString(const QString &)> &folderOf)
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("fileName");
    for (const QString &folder : PictureFolders) {
        for (const QString &fileName : picturesIn(folderOf(folder)))
            QTest::newRow(qPrintable(folder + QLatin1Char('/') + fileName)) << folder << fileName;
    }
}

void ArtworkTest::drawnPictureIsCommitted_data()
{
    addRowsFor([this](const QString &folder) { return drawnFolder(folder); });
}

void ArtworkTest::drawnPictureIsCommitted()
{
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    const QImage drawn(QDir(drawnFolder(folder)).filePath(fileName));
    const QImage committed(QDir(committedFolder(folder)).filePath(fileName));
    QVERIFY2(!drawn.isNull(), "the generator drew a picture that cannot be read");
    QVERIFY2(!committed.isNull(), "not in the tree: tools/artwork/regenerate draws it");
    QCOMPARE(committed.size(), drawn.size());
    const int difference = largestChannelDifference(drawn, committed);
    QVERIFY2(difference <= tolerance(fileName),
             qPrintable(QStringLiteral("a channel differs by %1 from what tools/artwork draws "
                                       "now: tools/artwork/regenerate draws it again")
                            .arg(difference)));
}

void ArtworkTest::committedPictureIsStillDrawn_data()
{
    addRowsFor(&ArtworkTest::committedFolder);
}

void ArtworkTest::committedPictureIsStillDrawn()
{
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    QVERIFY2(QFile::exists(QDir(drawnFolder(folder)).filePath(fileName)),
             "tools/artwork no longer draws this picture");
}

QTEST_GUILESS_MAIN(ArtworkTest)
#include "tst_artwork.moc"
