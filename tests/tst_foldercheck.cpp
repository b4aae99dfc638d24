// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuiltinPictures.h"
#include "FolderCheck.h"
#include "FolderFix.h"
#include "HostileJpeg.h"
#include "JpegMarkers.h"
#include "Matem1.h"
#include "Matem3.h"
#include "Photograph.h"
#include "PictureBox.h"
#include "PictureCheck.h"
#include "PictureFile.h"
#include "PictureFolder.h"
#include "PictureKinds.h"
#include "PicturePlace.h"
#include "PicturePlaces.h"
#include "ProgramWindows.h"
#include "QuestionPictures.h"
#include "QuestionSet.h"
#include "StatusBar.h"
#include "TestSupport.h"
#include "ToolTranslation.h"
#include "Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The ways a teacher's folder goes wrong, each done to one file of a complete folder.
enum class Damage {
    None,
    Missing,
    // The name is turned to lower case, so I5z3.jpg becomes i5z3.jpg, a different file where case
    // matters.
    Misnamed,
    Folder,
    DanglingLink,
    LinkLoop,
    LinkToDevice,
    Pipe,
    SystemFile,
    Unreadable,
    Text,
    Empty,
    Truncated,
    Oversized,
    Undersized,
    Greyscale,
    Progressive,
    Cmyk,
    TooManyScans,
    CostlyProgressive,
    OverFileCap,
    OverCodecMemory,
    // Done to the folder exactly as Missing is; the consequence the checker names differs, because
    // artwork is not part of a question.
    ArtworkMissing,
};

using namespace PicturePlaces;

const QString BannerFile = QString::fromLatin1(LowerTitleBanner.file);
const QString AboutFile = QString::fromLatin1(AboutPicture.file);
constexpr QSize QuestionSize = QuestionPicture.design;

// A white answer picture with the marker's corner, as the built-in answers carry it: no tile
// stands out under the marker.
QByteArray answerBytes(int quality = 95)
{
    QImage image(AnswerTile.design, QImage::Format_RGB888);
    image.fill(Qt::white);
    // The temporary painter is destroyed at the end of this statement, so painting has ended
    // before the image is encoded.
    QPainter(&image).drawImage(
        0, 0, BuiltinPictures::picture(BuiltinPictures::Jpeg::Marker).decoded(Marker.design));
    return encodeJpeg(image, {.quality = quality});
}

void writeCompleteFolder(const ScratchFolder &folder)
{
    folder.writeQuestionSet();
    // Encoded once and written under each answer name: 30 questions with 7 answers make 210 files,
    // and the 30 question pictures bring them to 240. They are written after writeQuestionSet, so
    // these bytes are the ones that stay.
    const QByteArray answer = answerBytes();
    for (int n = 1; n <= QuestionCount; ++n)
        for (int k = 1; k <= AnswerFileCount; ++k)
            folder.writeBytes(answerFile(n, k), answer);
    // The artwork is made exactly at its design size, so that it draws no note about its size.
    folder.writePicture(BannerFile, LowerTitleBanner.design);
    folder.writePicture(AboutFile, AboutPicture.design);
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

QByteArray pictureBytes(QSize size, const JpegOptions &options = {})
{
    return encodeJpeg(markedPicture(size, Qt::white), options);
}

void linkInPlace(const ScratchFolder &folder, const QString &file, const QString &target)
{
    // A link cannot be made under a name that is taken, so the file goes first. The target is
    // stored as given: a relative one counts from the folder of the link, and the checker's text
    // quotes it unchanged.
    folder.remove(file);
    QVERIFY(QFile::link(target, folder.filePath(file)));
}

// While this lives, a folder has other permissions; where they do not stop this user (root),
// it says so.
class Permissions
{
public:
    // The old permissions are read in the initialiser list, before the body changes them.
    Permissions(const QString &path, QFile::Permissions permissions)
        : m_path(path)
        , m_previous(QFile::permissions(path))
    {
        QFile::setPermissions(path, permissions);
    }
    // An object declared after its ScratchFolder is destroyed before it, so the folder has its
    // permissions back by the time the ScratchFolder goes.
    ~Permissions() { QFile::setPermissions(m_path, m_previous); }
    // A copy would put the permissions back a second time, perhaps while the original still needs
    // them changed.
    Permissions(const Permissions &) = delete;
    Permissions &operator=(const Permissions &) = delete;

    // Counts on I1.jpg being in the folder: a folder that cannot be listed gives an empty list,
    // and so would look the same as one without that file.
    bool stopListing() const { return !QDir(m_path).entryList().contains("I1.jpg"); }

private:
    QString m_path;
    QFile::Permissions m_previous;
};

void damage(const ScratchFolder &folder, Damage damage, const QString &file)
{
    // Starts as a baseline colour picture; the cases that need another kind change one field
    // before encoding.
    JpegOptions options;
    switch (damage) {
    case Damage::None:
        return;
    case Damage::Missing:
    case Damage::ArtworkMissing:
        return folder.remove(file);
    case Damage::Misnamed:
        // A check that fails in here ends only this function; the calling test goes on, already
        // marked as failed.
        QVERIFY(QFile::rename(folder.filePath(file), folder.filePath(file.toLower())));
        return;
    case Damage::Folder:
        folder.remove(file);
        QVERIFY(QDir(folder.path()).mkdir(file));
        return;
    case Damage::DanglingLink:
        return linkInPlace(folder, file, "../elsewhere/planted.jpg");
    case Damage::LinkLoop:
        // The link names itself, so following it does not end at a file and the system reports a
        // loop.
        return linkInPlace(folder, file, file);
    case Damage::LinkToDevice:
        return linkInPlace(folder, file, "/dev/null");
    case Damage::SystemFile:
        // The file exists, is regular and can be read, yet reports a size of 0: a reader that
        // trusts the size sees it as empty.
        return linkInPlace(folder, file, "/proc/self/status");
    case Damage::Pipe:
        folder.remove(file);
        // Opening a pipe for reading waits for a writer, and here there is none. The checker has
        // to recognise the pipe before an ordinary open, or the test would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(file)).constData(), 0600), 0);
        return;
    case Damage::Unreadable:
        // Leaves the owner only the right to write, so the file is there with good contents but
        // opening it for reading is denied.
        QVERIFY(QFile::setPermissions(folder.filePath(file), QFile::WriteOwner));
        return;
    case Damage::Text:
        return folder.writeBytes(file, "Q: sin(pi/2 + alpha)\n");
    case Damage::Empty:
        return folder.writeBytes(file, {});
    case Damage::Truncated: {
        const QByteArray whole = pictureBytes(QuestionSize);
        // Keeps the first two thirds, for instance 2000 of 3000 bytes: the headers are whole and
        // the image data stops early, so the picture still decodes in part.
        return folder.writeBytes(file, whole.left(whole.size() * 2 / 3));
    }
    case Damage::Oversized:
        // Wider and taller than the place of a question, so a single finding names both edges.
        return folder.writeBytes(file, pictureBytes(QSize(600, 200)));
    case Damage::Undersized:
        // Chosen to be narrower than a question's design and at the same time taller than the part
        // of it that shows.
        return folder.writeBytes(file, pictureBytes(QSize(350, 140)));
    case Damage::Greyscale:
        options.colour = JpegOptions::Colour::Greyscale;
        return folder.writeBytes(file, pictureBytes(QuestionSize, options));
    case Damage::Progressive:
        options.progressive = true;
        return folder.writeBytes(file, pictureBytes(QuestionSize, options));
    case Damage::Cmyk:
        options.colour = JpegOptions::Colour::Cmyk;
        return folder.writeBytes(file, pictureBytes(QuestionSize, options));
    case Damage::TooManyScans:
        options.progressive = true;
        // The limit is 100 scans. Repeating the last one 150 times passes it whatever number of
        // scans the encoder made itself.
        return folder.writeBytes(
            file, HostileJpeg::withRepeatedLastScan(pictureBytes(QuestionSize, options), 150));
    case Damage::CostlyProgressive:
        return folder.writeBytes(file, HostileJpeg::costlyProgressive(11000, 11000, 100));
    case Damage::OverFileCap:
        // A hole past a small picture: the file is over the cap without filling the disk.
        folder.writeBytes(file, pictureBytes(QuestionSize));
        // One byte over the cap is the smallest size that must be refused, so this also pins the
        // edge of the limit.
        QCOMPARE(::truncate(QFile::encodeName(folder.filePath(file)).constData(),
                            off_t(MaxPictureFileBytes + 1)),
                 0);
        return;
    case Damage::OverCodecMemory:
        return folder.writeBytes(file, HostileJpeg::overCodecMemory());
    }
}

QStringList findingLines(const FolderCheck &check)
{
    // Keeps the checker's order, and the tests compare whole lists, so the order of findings is
    // part of what they fix.
    QStringList lines;
    for (const Finding &finding : check.findings())
        lines << finding.file + ": " + finding.text;
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(PicturePlaces::Place)
Q_DECLARE_METATYPE(JpegOptions)

class FolderCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PictureKinds::registerAll();
        // As zarnivo-check speaks under an English locale, plural forms and all.
        m_english = installToolTranslation(QLocale::c());
    }
    void findsEachProblem_data();
    void findsEachProblem();
    void reportSummarises();
    void acceptsTheDrawnSampleSet();
    void checksTheFolderGivenAndStaysWhereItWas();
    void refusesAFolderItCannotEnter_data();
    void refusesAFolderItCannotEnter();
    void readsByNameAFolderItCannotList();
    void commandLine_data();
    void commandLine();
    void speaksTheLanguageOfTheSystem();
    void judgesSizesByThePlaces_data();
    void judgesSizesByThePlaces();
    void placesAreTheWindowsControls();
    void markers_data();
    void markers();
    void cornersThatGiveTheAnswerAway_data();
    void cornersThatGiveTheAnswerAway();
    void fixRewritesWithoutChangingAPixel_data();
    void fixRewritesWithoutChangingAPixel();
    void fixReplacesAllOrNothing();

private:
    // Held by the test object because a QTranslator leaves the application when it is destroyed;
    // the expected texts below need it in every test.
    std::unique_ptr<QTranslator> m_english;
};

void FolderCheckTest::findsEachProblem_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("finding");
    // Tells problems from notes: a finding that leaves this true is only reported, one that makes
    // it false can stop a test or bring up the error box.
    QTest::addColumn<bool>("ready");

    // The control row: an undamaged folder gives no finding at all, so what the other rows find
    // comes from their damage.
    QTest::newRow("complete") << Damage::None << QString() << QString() << true;
    QTest::newRow("missing")
        << Damage::Missing << "I5.jpg"
        << "missing; a test stops at question 5 with \"Cannot open file I5.jpg.\"" << false;
    // The finding quotes the name that was found, which the checker can do only because it can
    // list the folder. readsByNameAFolderItCannotList covers the other case.
    QTest::newRow("misnamed") << Damage::Misnamed << "I5z3.jpg"
                              << "missing (there is i5z3.jpg, but the name must be written exactly "
                                 "I5z3.jpg); a test stops at question 5 with \"Cannot open file "
                                 "I5z3.jpg.\""
                              << false;
    QTest::newRow("a folder in its place")
        << Damage::Folder << "I5z2.jpg"
        << "a folder, not a picture file; a test stops at question 5 with \"Cannot open file "
           "I5z2.jpg.\""
        << false;
    QTest::newRow("dangling link")
        << Damage::DanglingLink << "I6.jpg"
        << "a symbolic link to ../elsewhere/planted.jpg, which does not exist; a test stops at "
           "question 6 with \"Cannot open file I6.jpg.\""
        << false;
    QTest::newRow("link loop") << Damage::LinkLoop << "I6z1.jpg"
                               << "a symbolic link in a loop (to I6z1.jpg); a test stops at "
                                  "question 6 with \"Cannot open file I6z1.jpg.\""
                               << false;
    // The device is reached through a link, so the checker must judge what the link leads to and
    // still name the link in its text.
    QTest::newRow("link to a device")
        << Damage::LinkToDevice << "I6z2.jpg"
        << "a symbolic link to /dev/null, which is a device, not a picture file; a test stops "
           "at question 6 with \"Cannot open file I6z2.jpg.\""
        << false;
    QTest::newRow("named pipe") << Damage::Pipe << "I6z3.jpg"
                                << "a named pipe, not a picture file; a test stops at question 6 "
                                   "with \"Cannot open file I6z3.jpg.\""
                                << false;
    QTest::newRow("system file with no size")
        << Damage::SystemFile << "I6z4.jpg"
        << "a symbolic link to /proc/self/status, which is a regular file that reports a size of "
           "0 though it has contents, as system files under /proc do: the program reads it as "
           "empty; a test shows \"JPEG error #42.\" at question 6"
        << false;
    QTest::newRow("unreadable") << Damage::Unreadable << "I7z2.jpg"
                                << "cannot be read (Permission denied); a test stops at question 7 "
                                   "with \"Cannot open file I7z2.jpg.\""
                                << false;
    QTest::newRow("text file") << Damage::Text << "I7z3.jpg"
                               << "not a JPEG picture; a test stops at question 7 with "
                                  "\"JPEG error #53.\""
                               << false;
    QTest::newRow("empty") << Damage::Empty << "I30.jpg"
                           << "empty; a test shows \"JPEG error #42.\" at question 30" << false;
    QTest::newRow("too many scans") << Damage::TooManyScans << "I2.jpg"
                                    << "over the program's picture limits (more than 100 scans); "
                                       "a test shows \"JPEG error #1000.\" at question 2"
                                    << false;
    QTest::newRow("costly progressive")
        << Damage::CostlyProgressive << "I6.jpg"
        << "over the program's picture limits (its scans claim far more decoding work than their "
           "data holds, as only a damaged or forged file's do); a test shows \"JPEG error "
           "#1002.\" at question 6"
        << false;
    QTest::newRow("over the file cap")
        << Damage::OverFileCap << "I8z2.jpg"
        << "over the program's picture limits (larger than 28 MB, the largest file the program "
           "reads); a test stops at question 8 with \"Out of memory while expanding memory "
           "stream.\""
        << false;
    QTest::newRow("over the codec's memory")
        << Damage::OverCodecMemory << "I9.jpg"
        << "over the program's picture limits (as a progressive picture its decoding needs more "
           "than 320 MB, more than a photograph of 51 megapixels; save it smaller, or as a "
           "baseline JPEG, which needs almost none); a test shows \"JPEG error #49.\" at "
           "question 9"
        << false;
    // From here to the CMYK row the picture can still be shown, so these rows have a finding and
    // yet remain ready.
    QTest::newRow("truncated")
        << Damage::Truncated << "I1.jpg"
        << "cut off before its end (truncated): the missing part is drawn in grey" << true;
    QTest::newRow("oversized") << Damage::Oversized << "I1.jpg"
                               << "600 × 200, larger than its place (" +
                                      sizeText(QuestionPicture.visible) +
                                      "): cut off at the right and at the bottom"
                               << true;
    // Uses the right answer, z1, whose corner the marker covers. This plain white picture in the
    // place of another answer could also draw the warning about corners.
    QTest::newRow("answer too narrow, taller than its tile")
        << Damage::Undersized << "I3z1.jpg"
        << "350 × 140, larger than its place (" + sizeText(AnswerTile.visible) +
               "): cut off at the bottom"
        << true;
    // The same 350 × 140 picture gets two findings in a question's place, one for the height it
    // has too much of and one for the width it lacks. The line break in the expected text
    // separates them.
    QTest::newRow("question too narrow")
        << Damage::Undersized << "I3.jpg"
        << "350 × 140, larger than its place (" + sizeText(QuestionPicture.visible) +
               "): cut off at the bottom\n350 × 140, smaller than " +
               sizeText(QuestionPicture.design) + ": the window's background shows at the right"
        << true;
    QTest::newRow("greyscale") << Damage::Greyscale << "I4.jpg"
                               << "greyscale: shown in shades of grey" << true;
    QTest::newRow("progressive")
        << Damage::Progressive << "I4.jpg"
        << "progressive: shown only once it is read whole, more slowly than a baseline picture"
        << true;
    QTest::newRow("CMYK")
        << Damage::Cmyk << "I4.jpg"
        << "CMYK: its colours are converted for the screen and may differ from an editor's" << true;
    // An artwork file that fails brings the error box up in class.
    QTest::newRow("banner artwork missing")
        << Damage::ArtworkMissing << "ZasPol_Soavtor.jpg"
        << "missing; a click on a title banner shows \"Cannot open file ZasPol_Soavtor.jpg.\""
        << false;
    QTest::newRow("about artwork oversized")
        << Damage::Oversized << "Pro_Zarnivo_Soavtor.jpg"
        << "600 × 200, larger than its place (" + sizeText(AboutPicture.visible) +
               "): cut off at the right and at the bottom"
        << true;
}

void FolderCheckTest::findsEachProblem()
{
    QFETCH(Damage, damage);
    QFETCH(QString, file);
    QFETCH(QString, finding);
    QFETCH(bool, ready);

    const ScratchFolder folder;
    // Starting from a complete folder makes the damaged file the only thing there is to report.
    writeCompleteFolder(folder);
    ::damage(folder, damage, file);
    // Tried by really opening the file, since for root the permission bits say nothing about what
    // can be read.
    if (damage == Damage::Unreadable && QFile(folder.filePath(file)).open(QIODevice::ReadOnly))
        QSKIP("permissions do not stop this user (root) from reading a file");

    const FolderCheck check(folder.path());
    QStringList expected;
    // Each line of the expected text becomes one finding of the same file. An empty text gives no
    // lines, which is what the complete folder needs.
    for (const QString &line : finding.split('\n', Qt::SkipEmptyParts))
        expected << file + ": " + line;
    // The lists must be equal, so a false finding about one of the undamaged files fails the row
    // too.
    QCOMPARE(findingLines(check), expected);
    QCOMPARE(check.isReady(), ready);
}

void FolderCheckTest::reportSummarises()
{
    const ScratchFolder folder;
    writeCompleteFolder(folder);
    // With nothing to report the summary is the only line.
    QCOMPARE(FolderCheck(folder.path()).report(),
             QStringList{"Ready for a test: all 240 question files and both artwork files are in "
                         "order."});

    // Right answers, whose corners the marker covers.
    folder.writeBytes("I9z1.jpg", pictureBytes(QSize(600, 200)));
    folder.writeBytes("I10z1.jpg", pictureBytes(QSize(600, 200)));
    // Each file is cut off on two sides but counts as one note, hence 2 and not 4.
    QCOMPARE(FolderCheck(folder.path()).report().last(),
             "Ready for a test: no test stops on a picture; 2 notes above.");
    // Puts I10z1.jpg right again, so that only the note on I9z1.jpg is left beside the three
    // problems made next.
    folder.writeBytes("I10z1.jpg", answerBytes());
    folder.remove("Pro_Zarnivo_Soavtor.jpg");

    folder.remove("I12.jpg");
    // An empty file, a problem of another kind than the missing ones, must be counted with them.
    folder.writeBytes("I12z7.jpg", {});
    const QStringList report = FolderCheck(folder.path()).report();
    // Four findings and the summary: the note on I9z1.jpg, then I12.jpg, I12z7.jpg and the about
    // picture as problems.
    QCOMPARE(report.size(), 5);
    // A note on question 9 comes before the problems of question 12: the report follows the
    // questions and does not put problems first.
    QVERIFY(report.first().startsWith("I9z1.jpg: "));
    // The singular "1 more note" is checked here against the plural "2 notes" above.
    QCOMPARE(report.last(), "Not ready: 3 problems can stop a test or show the error box in class; "
                            "1 more note above.");
}

void FolderCheckTest::acceptsTheDrawnSampleSet()
{
    QFile source(QStringLiteral(SAMPLE_SET));
    QVERIFY(source.open(QIODevice::ReadOnly));
    // Parsing and drawing collect their errors instead of stopping, so these must be empty before
    // the files are worth checking.
    const DrawnSet drawn = drawQuestionSet(QuestionSet::parse(source.readAll()));
    QVERIFY(drawn.errors.isEmpty());
    const ScratchFolder folder;
    QCOMPARE(writePictureFiles(folder.path(), drawn.files, false).failure, std::nullopt);

    const FolderCheck check(folder.path());
    // Only the artwork is reported, so all the drawn questions and answers pass without even a
    // note on size or corners.
    QCOMPARE(findingLines(check),
             (QStringList{"ZasPol_Soavtor.jpg: missing; a click on a title banner shows \"Cannot "
                          "open file ZasPol_Soavtor.jpg.\"",
                          "Pro_Zarnivo_Soavtor.jpg: missing; \"Про програму\" shows \"Cannot open "
                          "file Pro_Zarnivo_Soavtor.jpg.\" and opens no window"}));
    QVERIFY(!check.isReady());

    // The sample's own artwork, which the build puts beside the drawn questions, completes it.
    const QDir examples = QFileInfo(source).dir();
    // The copies go beside the drawn files under the same names, which are the two names reported
    // as missing above.
    for (const QString name : {"ZasPol_Soavtor.jpg", "Pro_Zarnivo_Soavtor.jpg"})
        QVERIFY2(QFile::copy(examples.filePath(name), folder.filePath(name)), qPrintable(name));
    QCOMPARE(FolderCheck(folder.path()).report(),
             QStringList{"Ready for a test: all 240 question files and both artwork files are in "
                         "order."});
}

void FolderCheckTest::checksTheFolderGivenAndStaysWhereItWas()
{
    const ScratchFolder elsewhere;
    const ScratchFolder folder;
    writeCompleteFolder(folder);
    // The current folder is an empty one, so a checker that looked there and not at its argument
    // would not find the pictures.
    QDir::setCurrent(elsewhere.path());

    QVERIFY(FolderCheck(folder.path()).isReady());
    // The current path comes back with links resolved, so the expected one must be resolved too;
    // the temporary folder may itself lie behind a link.
    QCOMPARE(QDir::currentPath(), QDir(elsewhere.path()).canonicalPath());
    // The reverse case: started in the complete folder and given the empty one, the checker must
    // not be misled into calling it ready.
    QDir::setCurrent(folder.path());
    QVERIFY(!FolderCheck(elsewhere.path()).isReady());
}

void FolderCheckTest::refusesAFolderItCannotEnter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << "nowhere"
                             << "No such file or directory";
    QTest::newRow("a file") << "notes.txt"
                            << "Not a directory";
    QTest::newRow("no permission") << "locked"
                                   << "Permission denied";
}

void FolderCheckTest::refusesAFolderItCannotEnter()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);

    const ScratchFolder scratch;
    scratch.writeBytes("notes.txt", "the teacher's notes");
    QVERIFY(QDir(scratch.path()).mkdir("locked"));
    // No permissions at all, so the folder exists but cannot be entered. Being declared after
    // scratch, this object restores them before scratch is destroyed.
    const Permissions locked(scratch.filePath("locked"), {});
    // Entering is tried only in the row that needs it. Where it succeeds, as for root, the
    // expected refusal cannot happen and the row is skipped.
    if (name == "locked" && QDir::setCurrent(scratch.filePath("locked")))
        QSKIP("permissions do not stop this user (root): a folder cannot be locked against it");

    // Started from a folder that is ready, which must not be checked in its place.
    const ScratchFolder ready;
    writeCompleteFolder(ready);
    const FolderCheck check(scratch.filePath(name));
    // The path is given as it was passed in, followed by the system's own words for the error.
    QCOMPARE(check.failure(), "cannot enter " + scratch.filePath(name) + ": " + reason);
    // A folder that was not entered has no findings, just like a perfect one, so a caller has to
    // look at failure() to tell them apart.
    QVERIFY(check.findings().isEmpty());
    // The refused check must leave the process in the folder it started from.
    QCOMPARE(QDir::currentPath(), QDir(ready.path()).canonicalPath());
}

void FolderCheckTest::readsByNameAFolderItCannotList()
{
    const ScratchFolder folder;
    writeCompleteFolder(folder);
    // Done while the folder can still be written to; the permissions set below would not let the
    // file be renamed.
    QVERIFY(QFile::rename(folder.filePath("I3z1.jpg"), folder.filePath("i3z1.jpg")));
    const ScratchFolder elsewhere;
    // Execute without read on a folder lets a file be opened by its name but hides the list of
    // names.
    const Permissions enterOnly(folder.path(), QFile::ExeOwner | QFile::ExeUser);
    // Asks whether listing really fails, since root can list the folder whatever its permissions
    // are.
    if (!enterOnly.stopListing())
        QSKIP("permissions do not stop this user (root) from listing a folder");

    const FolderCheck check(folder.path());
    // The first finding is about the folder itself. I3z1.jpg is then plainly missing, with no hint
    // at i3z1.jpg, because finding that name would take a listing. The other files are read by
    // name and give no findings.
    QCOMPARE(findingLines(check),
             (QStringList{folder.path() +
                              ": cannot be listed (Permission denied): its files were read by "
                              "name, as the program reads them, but names written in other "
                              "letter case could not be looked for",
                          "I3z1.jpg: missing; a test stops at question 3 with \"Cannot open "
                          "file I3z1.jpg.\""}));
}

void FolderCheckTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    // 0 means ready, 1 means checked and not ready, and 2 means that nothing was checked because
    // of a wrong argument or a folder that cannot be entered.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("takenAway"); // a file of the complete folder

    // Follows each complaint about the arguments, after a blank line. A folder that cannot be
    // entered is not a wrong use, and its row expects no usage text.
    const QString usage = "\n\nUsage: " + QStringLiteral(ZARNIVO_CHECK) + " [options] [folder]\n";
    QTest::newRow("unknown option")
        << QStringList{"--quick"} << 2 << QString()
        << "zarnivo-check: Unknown option 'quick'." + usage << QString();
    QTest::newRow("two folders") << QStringList{"a", "b"} << 2 << QString()
                                 << "zarnivo-check: too many arguments" + usage << QString();
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringLiteral("zarnivo-check " ZARNIVO_VERSION "\n") << QString()
                             << QString();
    QTest::newRow("no such folder")
        << QStringList{"nowhere"} << 2 << QString()
        << "zarnivo-check: cannot enter nowhere: No such file or directory\n"
        << QString();
    // Without an argument the tool checks the folder it is started in.
    QTest::newRow("ready") << QStringList{} << 0
                           << "Ready for a test: all 240 question files and both artwork files "
                              "are in order.\n"
                           << QString() << QString();
    // The report goes to standard output although the status is 1; standard error is left for what
    // keeps the tool from checking.
    QTest::newRow("not ready") << QStringList{"."} << 1
                               << "I3.jpg: missing; a test stops at question 3 with \"Cannot "
                                  "open file I3.jpg.\"\nNot ready: 1 problem can stop a test or "
                                  "show the error box in class.\n"
                               << QString() << questionFile(3);
    // A fix with nothing to do still checks the folder afterwards, so the usual summary follows
    // and sets the status.
    QTest::newRow("fix, nothing to rewrite")
        << QStringList{"--fix", "."} << 0
        << "Nothing to rewrite: every picture is a baseline file no larger than its place.\n"
           "Ready for a test: all 240 question files and both artwork files are in order.\n"
        << QString() << QString();
}

void FolderCheckTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, takenAway);

    const ScratchFolder folder;
    writeCompleteFolder(folder);
    // Removed before the tool starts, so the tool sees the folder already incomplete.
    if (!takenAway.isEmpty())
        QVERIFY(QFile::remove(folder.filePath(takenAway)));
    const ToolRun run = runTool(QStringLiteral(ZARNIVO_CHECK), arguments);
    QCOMPARE(run.status, status);
    // A checked folder's report ends with each question's decoding time, which the machine sets.
    static const QRegularExpression times(
        QStringLiteral("Decoding time of each question's pictures, on the reference machine: "
                       "1: [0-9]+ ms(, [0-9]+: [0-9]+ ms){29}\n$"));
    QString shown = run.out;
    // The pattern ends at the end of the output, so the match is its tail and can be chopped off.
    // One time and 29 more make the 30 questions. Without a match the run must be one that checks
    // no folder: status 2 or --version.
    if (const QRegularExpressionMatch match = times.match(shown); match.hasMatch())
        shown.chop(match.capturedLength());
    else
        QVERIFY2(status == 2 || arguments.contains("--version"), qPrintable(run.out));
    QCOMPARE(shown, out);
    // The output is searched and not compared whole, so that lines from the system or from Qt do
    // not matter. Where no error is expected, only the tool's own name must be absent.
    QVERIFY2(err.isEmpty() ? !run.err.contains("zarnivo-check") : run.err.contains(err),
             qPrintable(run.err));
}

void FolderCheckTest::speaksTheLanguageOfTheSystem()
{
    const ScratchFolder folder;
    const ToolRun ukrainian =
        runTool(QStringLiteral(ZARNIVO_CHECK), {"."}, {QStringLiteral("LC_ALL=uk_UA.UTF-8")});
    // The folder is empty, so all 240 question files and the 2 artwork files are missing, which
    // gives the 242 problems below.
    QCOMPARE(ukrainian.status, 1);
    QVERIFY2(ukrainian.out.contains("I1.jpg: "), qPrintable(ukrainian.out));
    // The summary, then each question's decoding time.
    QVERIFY2(ukrainian.out.contains("Не готово: 242 проблеми можуть зупинити тест або показати на "
                                    "уроці вікно помилки.\n"),
             qPrintable(ukrainian.out.right(400)));
    QVERIFY(ukrainian.out.contains("Час декодування зображень кожного питання"));
    // The same folder in English shows that the Ukrainian text came from the locale passed to the
    // first run.
    const ToolRun english = runTool(QStringLiteral(ZARNIVO_CHECK), {"."});
    QVERIFY2(english.out.contains("Not ready: 242 problems can stop a test or show the error box "
                                  "in class.\n"),
             qPrintable(english.out.right(400)));
}

void FolderCheckTest::judgesSizesByThePlaces_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Place>("place");

    QTest::newRow("question") << questionFile(4) << QuestionPicture;
    // The right answer's corner lies under the marker, whatever it shows.
    QTest::newRow("answer") << answerFile(4, 1) << AnswerTile;
    QTest::newRow("lower title banner") << BannerFile << LowerTitleBanner;
    QTest::newRow("about picture") << AboutFile << AboutPicture;
}

// What a picture of each size is told follows the place it goes into, at the edges.
void FolderCheckTest::judgesSizesByThePlaces()
{
    QFETCH(QString, file);
    QFETCH(Place, place);
    const ScratchFolder folder;
    writeCompleteFolder(folder);
    // Writes over the same file each time and checks again, so each size is judged alone in an
    // otherwise complete folder.
    const auto findingsFor = [&](QSize size) {
        folder.writePicture(file, size);
        return findingLines(FolderCheck(folder.path()));
    };

    QCOMPARE(findingsFor(place.design), QStringList());
    // The larger value of each side: 300 × 100 expanded to 250 × 120 gives 300 × 120. This is the
    // largest picture that is neither cut off nor too small.
    QCOMPARE(findingsFor(place.visible.expandedTo(place.design)), QStringList());
    // One pixel more in width only, so just the right edge may be named.
    const QSize wider = place.visible.expandedTo(place.design) + QSize(1, 0);
    QCOMPARE(findingsFor(wider),
             QStringList{file + ": " + sizeText(wider) + ", larger than its place (" +
                         sizeText(place.visible) + "): cut off at the right"});
    // One pixel less in height only, so just the bottom may be named. Together with the cases
    // above this fixes both limits to the pixel.
    const QSize lower = place.design - QSize(0, 1);
    QCOMPARE(findingsFor(lower),
             QStringList{file + ": " + sizeText(lower) + ", smaller than " +
                         sizeText(place.design) + ": the window's background shows at the bottom"});
}

// The checker judges each file by the control the program loads it into, and by what of that
// control its window shows.
void FolderCheckTest::placesAreTheWindowsControls()
{
    const ProgramWindows windows;
    // Finds the control from the file name by itself, so the checker's table is compared with the
    // windows and not with its own source.
    const auto controlFor = [](const QString &file) -> const PictureBox * {
        if (file == BannerFile)
            return F1->ZasPol;
        if (file == AboutFile)
            return Pro->I2;
        for (int n = 1; n <= QuestionCount; ++n) {
            if (file == questionFile(n))
                return F1->I1;
            for (int k = 1; k <= AnswerFileCount; ++k) {
                // Answer files count from 1 and the tiles from 0, so I4z1.jpg belongs to tile 0.
                if (file == answerFile(n, k))
                    return F1->answerTiles().at(k - 1);
            }
        }
        // A name that belongs to no control fails the check in the loop below, which prints the
        // name.
        return nullptr;
    };
    const QList<PicturePlace> places = picturePlaces();
    // 30 questions of 8 pictures and the 2 artwork files: 30 × (7 + 1) + 2 = 242.
    QCOMPARE(places.size(), QuestionCount * (AnswerFileCount + 1) + 2);
    for (const PicturePlace &place : places) {
        const PictureBox *control = controlFor(place.file);
        QVERIFY2(control, qPrintable(place.file));
        QCOMPARE(place.control, control->size());
        QRect shown = control->parentWidget()->rect();
        // The status bar lies over the lower part of the main window's client area. The bottom of
        // a QRect is its last row, so a bar at y 500 leaves rows 0 to 499 and the 1 has to be
        // subtracted.
        if (control->parentWidget() == F1->clientArea())
            shown.setBottom(F1->SB1->y() - 1);
        // The geometry of a control is given in its parent's coordinates, the same as the parent's
        // rect, so the two can be intersected as they are.
        QCOMPARE(place.visible, control->geometry().intersected(shown).size());
    }
}

void FolderCheckTest::markers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("components");
    QTest::addColumn<bool>("complete");

    JpegOptions cmyk;
    cmyk.colour = JpegOptions::Colour::Cmyk;
    JpegOptions exif;
    exif.header = JpegOptions::Header::Exif;
    const QByteArray whole = pictureBytes(QSize(64, 32));

    QTest::newRow("colour") << whole << 3 << true;
    QTest::newRow("CMYK") << pictureBytes(QSize(64, 32), cmyk) << 4 << true;
    QTest::newRow("Exif") << pictureBytes(QSize(64, 32), exif) << 3 << true;
    // The end marker has been seen by then, so what follows it does not make the picture
    // incomplete.
    QTest::newRow("bytes after the end") << whole + QByteArray(3, 0) << 3 << true;
    // The frame header, which gives the 3 components, comes before the image data and is still
    // read; only the end marker is lost.
    QTest::newRow("cut in the image data") << whole.left(whole.size() - 20) << 3 << false;
    // 40 bytes do not reach the frame header, so the number of components remains 0, the same as
    // for a file that is no JPEG.
    QTest::newRow("cut in the headers") << whole.left(40) << 0 << false;
    QTest::newRow("not a JPEG") << QByteArray("GIF89a") << 0 << false;
}

void FolderCheckTest::markers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, components);
    QFETCH(bool, complete);

    // The scanner takes unsigned bytes and QByteArray holds char, hence the cast.
    const JpegMarkers markers = JpegMarkers::scan(
        {reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())});
    QCOMPARE(markers.components, components);
    QCOMPARE(markers.complete, complete);
}

void FolderCheckTest::cornersThatGiveTheAnswerAway_data()
{
    QTest::addColumn<QList<int>>("plainAnswers"); // answers of question 3 drawn without a corner
    QTest::addColumn<int>("quality");             // of the answers that carry the corner
    QTest::addColumn<QString>("warning");

    QTest::newRow("every corner the marker's") << QList<int>{} << 95 << QString();
    // Strong compression changes the corner's pixels a little. The comparison has to put up with
    // that, or good pictures saved at low quality would be reported.
    QTest::newRow("the corner at quality 30, JPEG's noise") << QList<int>{} << 30 << QString();
    QTest::newRow("the right answer plain, under the marker") << QList<int>{1} << 95 << QString();
    // Both files are named in one warning for the question, not in one warning each.
    QTest::newRow("two wrong answers plain")
        << QList<int>{2, 5} << 95
        << "question 3: warning: the top-left corners of I3z2.jpg, I3z5.jpg differ from the "
           "marker that covers the right answer's corner, so the pupil sees which tile is right; "
           "give every answer picture the decorative frame's corner (as zarnivo-set draws it)";
}

// The marker covers the right answer's corner: where the other answers' corners do not look
// like it, the pupil sees which tile is right, and the check warns without stopping the test.
void FolderCheckTest::cornersThatGiveTheAnswerAway()
{
    QFETCH(QList<int>, plainAnswers);
    QFETCH(int, quality);
    QFETCH(QString, warning);
    const ScratchFolder folder;
    writeCompleteFolder(folder);
    // Writes all seven answers of question 3 again, the plain ones without the corner and the
    // others at the row's quality; the other questions keep their good answers.
    for (int k = 1; k <= AnswerFileCount; ++k)
        folder.writeBytes(answerFile(3, k), plainAnswers.contains(k)
                                                ? pictureBytes(AnswerTile.design)
                                                : answerBytes(quality));

    const FolderCheck check(folder.path());
    const QStringList report = check.report();
    // The last line is the summary and is left out. For a folder with no warning the report has
    // one line, so an empty list is compared.
    QCOMPARE(report.first(report.size() - 1),
             warning.isEmpty() ? QStringList() : QStringList{warning});
    QVERIFY(check.isReady());
}

void FolderCheckTest::fixRewritesWithoutChangingAPixel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<JpegOptions>("options");
    QTest::addColumn<bool>("rewritten");

    using Sampling = JpegOptions::Sampling;
    // 6000 × 4000 is 24 million pixels, and the test puts such a picture in all eight places of
    // the question.
    QTest::newRow("24 Mpx progressive photographs")
        << QSize(6000, 4000) << JpegOptions{.progressive = true} << true;
    QTest::newRow("arithmetic-coded progressive 4:4:4")
        << QSize(1200, 800)
        << JpegOptions{.progressive = true, .arithmetic = true, .sampling = Sampling::S444} << true;
    // With 4:2:2 the units are 16 × 8 pixels. 1001 is 62 × 16 + 9 and 333 is 41 × 8 + 5, so the
    // last column and the last row of units are only partly filled.
    QTest::newRow("progressive 4:2:2, odd sides")
        << QSize(1001, 333) << JpegOptions{.progressive = true, .sampling = Sampling::S422} << true;
    // The size already fits, so the coding alone must be reason enough to rewrite.
    QTest::newRow("arithmetic-coded baseline at the design size")
        << AnswerTile.design << JpegOptions{.arithmetic = true} << true;
    QTest::newRow("progressive greyscale")
        << QSize(900, 700)
        << JpegOptions{.progressive = true, .colour = JpegOptions::Colour::Greyscale} << true;
    QTest::newRow("progressive CMYK")
        << QSize(900, 700) << JpegOptions{.progressive = true, .colour = JpegOptions::Colour::Cmyk}
        << true;
    // The other reason alone: the coding is already baseline Huffman, and only the size calls for
    // a rewrite.
    QTest::newRow("oversized baseline") << QSize(2000, 1500) << JpegOptions{} << true;
    // Neither reason applies, so the file must be left alone and the report keeps a single line.
    QTest::newRow("baseline at the design size") << AnswerTile.design << JpegOptions{} << false;
}

// zarnivo-check --fix rewrites question 1's eight pictures without decoding them: each shows
// exactly the pixels it showed (AE 0), as a baseline Huffman-coded file no larger than its place
// and the margin, and the question is no longer flagged as slow.
void FolderCheckTest::fixRewritesWithoutChangingAPixel()
{
    QFETCH(QSize, size);
    QFETCH(JpegOptions, options);
    QFETCH(bool, rewritten);
    const ScratchFolder folder;
    writeCompleteFolder(folder);
    const QByteArray bytes = encodeJpeg(photograph(size), options);
    // The places are in the order of the questions, so the first 7 + 1 are question 1 and its
    // answers.
    QList<PicturePlace> places = picturePlaces().first(AnswerFileCount + 1);
    QList<QImage> shown;
    for (const PicturePlace &place : places) {
        folder.writeBytes(place.file, bytes);
        // Decoded at the size of the control before the fix runs, to have the pixels that the
        // rewritten file must show again.
        shown
            << JpegPicture(JpegPicture::Bytes(bytes.cbegin(), bytes.cend())).decoded(place.control);
    }

    const FolderFix fix(folder.path());
    QCOMPARE(fix.failure(), QString());
    // One line for each of the eight rewritten files and a closing line make 9; with nothing to
    // rewrite only one line is left.
    QCOMPARE(fix.report().size(), rewritten ? places.size() + 1 : 1);
    for (qsizetype at = 0; at < places.size(); ++at) {
        const PicturePlace &place = places[at];
        JpegPicture after = readPictureFile(folder.filePath(place.file));
        // Images are compared pixel by pixel with no tolerance, which decoding and encoding again
        // would hardly pass.
        QCOMPARE(after.decoded(place.control), shown[at]);
        QVERIFY(!after.isProgressive());
        QVERIFY(!after.isArithmetic());
        // The limit is the smaller of the original side and the control plus 32. For a control 500
        // wide, a picture of 2000 may keep up to 532, while one of 300 must not grow beyond 300.
        QVERIFY(after.width() <= std::min(size.width(), place.control.width() + 32));
        QVERIFY(after.height() <= std::min(size.height(), place.control.height() + 32));
    }
    const QStringList findings = findingLines(FolderCheck(folder.path()));
    // Looks only for the finding about decoding time. Others may remain, since a photograph does
    // not carry the marker's corner.
    QVERIFY2(!findings.join('\n').contains("to decode"), qPrintable(findings.join('\n')));
}

// A file that cannot be replaced leaves every file as it was.
void FolderCheckTest::fixReplacesAllOrNothing()
{
    const ScratchFolder folder;
    writeCompleteFolder(folder);
    // Progressive, so that I1.jpg does need a rewrite and its unchanged bytes at the end mean
    // something.
    const QByteArray bytes = encodeJpeg(photograph({800, 600}), {.progressive = true});
    folder.writeBytes("I1.jpg", bytes);
    folder.writeBytes("photo.jpg", bytes);
    // A symbolic link in the place of a picture is what the fix refuses to replace. It leads to a
    // good picture, so reading it is not the obstacle.
    linkInPlace(folder, "I2.jpg", folder.filePath("photo.jpg"));

    const FolderFix fix(folder.path());
    QVERIFY(fix.failure().startsWith("nothing rewritten, every file left as it was: "));
    QFile written(folder.filePath("I1.jpg"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // I1.jpg comes before the link and could have been rewritten by itself; its bytes must still
    // be the ones written above.
    QCOMPARE(written.readAll(), bytes);
    // The link must still be a link, not a regular file put in its place.
    QVERIFY(QFileInfo(folder.filePath("I2.jpg")).isSymLink());
}

QTEST_MAIN(FolderCheckTest)
#include "JpegWriter.h"
#include "tst_foldercheck.moc"
