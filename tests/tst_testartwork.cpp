// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A test's own artwork: the lines of a question-set text that say what its lower title banner
// and about picture show, the pictures drawn from them, and what a folder keeps of its own.

#include "FolderCheck.h"
#include "JpegWriter.h"
#include "PicturePlaces.h"
#include "QuestionPictures.h"
#include "QuestionSet.h"
#include "SetDraft.h"
#include "StitchedTitle.h"
#include "TestArtwork.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString Banner = QString::fromLatin1(PicturePlaces::LowerTitleBanner.file);
const QString About = QString::fromLatin1(PicturePlaces::AboutPicture.file);

// A whole valid set under `head`, the lines before its first question.
QByteArray setUnder(const QByteArray &head)
{
    return head + questionSetText(PicturePlaces::QuestionCount);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray sampleArtwork(const QString &name)
{
    return bytesOf(QStringLiteral(SAMPLE_ARTWORK "/") + name);
}

QByteArray fileNamed(const QList<PictureFile> &files, const QString &name)
{
    for (const PictureFile &file : files)
        if (file.name == name)
            return file.jpeg;
    return {};
}

// The JPEG without the comment segment right after its JFIF header, which zarnivo's drawn
// artwork carries; empty when there is none there.
QByteArray withoutComment(const QByteArray &jpeg)
{
    const qsizetype comment = 4 + ((uchar(jpeg[4]) << 8) | uchar(jpeg[5]));
    if (jpeg.mid(comment, 2) != "\xFF\xFE")
        return {};
    const qsizetype length = (uchar(jpeg[comment + 2]) << 8) | uchar(jpeg[comment + 3]);
    return jpeg.left(comment) + jpeg.mid(comment + 2 + length);
}

QByteArray encoded(const QImage &image)
{
    JpegOptions options;
    options.quality = 95;
    return encodeJpeg(image, options);
}

} // namespace

class TestArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheArtworkLines_data();
    void readsTheArtworkLines();
    void withoutATitleTheSampleIsTheTests();
    void drawsTheWordsOfTheLines_data();
    void drawsTheWordsOfTheLines();
    void wordsThatDoNotFitAreAFaultAtTheirLine_data();
    void wordsThatDoNotFitAreAFaultAtTheirLine();
    void replacesOnlyArtworkZarnivoWrote();
};

void TestArtworkTest::readsTheArtworkLines_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QStringList>("words"); // title, subtitle, author
    QTest::addColumn<QStringList>("faults");

    QTest::newRow("none") << QByteArray("# Формули зведення, 10 клас\n") << QStringList{"", "", ""}
                          << QStringList{};
    QTest::newRow("title") << QByteArray("# title: Формули зведення\n")
                           << QStringList{"Формули зведення", "", ""} << QStringList{};
    QTest::newRow("all three, any case and spacing")
        << QByteArray("#Title:  Формули   зведення \n"
                      "  # SUBTITLE : тригонометрія · 10 клас\n"
                      "#author:Олена Петренко, ліцей № 5\n")
        << QStringList{"Формули зведення", "тригонометрія · 10 клас", "Олена Петренко, ліцей № 5"}
        << QStringList{};
    QTest::newRow("a comment that only starts alike is the teacher's")
        << QByteArray("# title page of the workbook: p. 3\n# authors' notes\n")
        << QStringList{"", "", ""} << QStringList{};
    QTest::newRow("formulas are shown as typed")
        << QByteArray("# title: sin(pi/2 + alpha)\n") << QStringList{"sin(pi/2 + alpha)", "", ""}
        << QStringList{};
    QTest::newRow("given twice: the first holds")
        << QByteArray("# title: Формули зведення\n# title: Інша назва\n")
        << QStringList{"Формули зведення", "", ""}
        << QStringList{"2: \"# title:\" is given already on line 1; the artwork shows one"};
    QTest::newRow("no words") << QByteArray("# title: Формули\n# author:   \n")
                              << QStringList{"Формули", "", ""}
                              << QStringList{"2: \"# author:\" needs the words its picture shows"};
    QTest::newRow("no title")
        << QByteArray("# subtitle: 10 клас\n# author: Олена Петренко\n")
        << QStringList{"", "10 клас", "Олена Петренко"}
        << QStringList{"1: \"# subtitle:\" needs a \"# title:\" line as well; the title heads "
                       "the artwork",
                       "2: \"# author:\" needs a \"# title:\" line as well; the title heads "
                       "the artwork"};
    QTest::newRow("too long to read")
        << "# title: " + QByteArray(201, 'x') + "\n"
        << QStringList{"", "", ""}
        << QStringList{"1: a text of 201 characters, too long for a picture (at most 200): \"" +
                       QString(40, 'x') + "…\""};
}

// The lines may stand anywhere; their faults belong to the whole set, not to a question.
void TestArtworkTest::readsTheArtworkLines()
{
    QFETCH(QByteArray, head);
    QFETCH(QStringList, words);
    QFETCH(QStringList, faults);
    const QuestionSet set = QuestionSet::parse(setUnder(head));
    const ArtworkSource &artwork = set.artwork();
    QCOMPARE((QStringList{artwork.title.text, artwork.subtitle.text, artwork.author.text}), words);
    QCOMPARE(errorLines(set.errors()), faults);
    for (const SourceError &fault : set.errors())
        QCOMPARE(fault.question, 0);
    if (!artwork.title.text.isEmpty())
        QCOMPARE(artwork.title.line, 1);

    // Below the questions, the same lines say the same.
    const QuestionSet below = QuestionSet::parse(questionSetText(30) + head);
    QCOMPARE(below.artwork().title.text, artwork.title.text);
    QCOMPARE(below.errors().size(), set.errors().size());
}

void TestArtworkTest::withoutATitleTheSampleIsTheTests()
{
    const TestArtwork artwork = testArtwork(QuestionSet::parse(setUnder({})).artwork());
    QVERIFY(!artwork.drawn);
    QVERIFY(artwork.errors.isEmpty());
    QCOMPARE(artwork.files.size(), 2);
    for (const QString &name : {Banner, About}) {
        QCOMPARE(fileNamed(artwork.files, name), sampleArtwork(name));
        QVERIFY(isZarnivoArtwork(sampleArtwork(name)));
    }
}

void TestArtworkTest::drawsTheWordsOfTheLines_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("title") << QByteArray("# title: Формули зведення\n")
                           << QStringList{"Формули зведення", "", ""};
    QTest::newRow("title and subtitle, as the sample's")
        << QByteArray("# title: Формули зведення\n# subtitle: тригонометрія · 10 клас\n")
        << QStringList{"Формули зведення", "тригонометрія · 10 клас", ""};
    QTest::newRow("title and author")
        << QByteArray("# author: Олена Петренко, ліцей № 5\n# title: Формули зведення\n")
        << QStringList{"Формули зведення", "", "Олена Петренко, ліцей № 5"};
    QTest::newRow("all three, a long title set smaller")
        << QByteArray("# title: Тригонометричні формули зведення\n"
                      "# subtitle: тригонометрія · 10 клас\n"
                      "# author: Олена Петренко, вчителька математики ліцею № 5 м. Полтави\n")
        << QStringList{"Тригонометричні формули зведення", "тригонометрія · 10 клас",
                       "Олена Петренко, вчителька математики ліцею № 5 м. Полтави"};
}

// Each picture is what the drawing library draws of the same words at the place's size, with
// the comment that marks it as zarnivo's; it is not the sample's.
void TestArtworkTest::drawsTheWordsOfTheLines()
{
    QFETCH(QByteArray, head);
    QFETCH(QStringList, words);
    const QuestionSet set = QuestionSet::parse(setUnder(head));
    QVERIFY2(set.isValid(), qPrintable(errorLines(set.errors()).join('\n')));
    const TestArtwork artwork = testArtwork(set.artwork());
    QVERIFY2(artwork.errors.isEmpty(), qPrintable(errorLines(artwork.errors).join('\n')));
    QVERIFY(artwork.drawn);
    QCOMPARE(artwork.files.size(), 2);

    const StitchedTitle::TitleWords titleWords{words[0], words[1], words[2]};
    const QImage banner =
        StitchedTitle::titleBanner(PicturePlaces::LowerTitleBanner.design, titleWords).image;
    const QImage about =
        StitchedTitle::aboutPicture(PicturePlaces::AboutPicture.visible, titleWords).image;
    for (const auto &[name, image] : {std::pair{Banner, banner}, std::pair{About, about}}) {
        const QByteArray jpeg = fileNamed(artwork.files, name);
        QCOMPARE(withoutComment(jpeg), encoded(image));
        QVERIFY(jpeg != sampleArtwork(name));
        QVERIFY(isZarnivoArtwork(jpeg));
        // Changed by any other program, it is the teacher's own.
        QByteArray touched = jpeg;
        touched[touched.size() - 3] = char(touched[touched.size() - 3] ^ 1);
        QVERIFY(!isZarnivoArtwork(touched));
    }
    // Other words draw another picture.
    const StitchedTitle::TitleWords others{words[0] + "!", words[1], words[2]};
    QVERIFY(StitchedTitle::titleBanner(PicturePlaces::LowerTitleBanner.design, others).image !=
            banner);
}

void TestArtworkTest::wordsThatDoNotFitAreAFaultAtTheirLine_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QStringList>("faults");

    const QByteArray wide = QByteArray("Формули зведення ").repeated(5).trimmed();
    const QString excerpt = QString::fromUtf8(wide).left(40) + "…";
    QTest::newRow("title") << "# title: " + wide + "\n"
                           << QStringList{"1: \"# title:\" is too wide for the lower title banner "
                                          "even in smaller letters; shorten it: \"" +
                                          excerpt + "\""};
    const QByteArray wider = wide + " " + wide;
    QTest::newRow("subtitle") << "# title: Формули\n# subtitle: " + wider + "\n"
                              << QStringList{"2: \"# subtitle:\" is too wide for the lower title "
                                             "banner even in smaller letters; shorten it: \"" +
                                             excerpt + "\""};
    QTest::newRow("author, and the title too")
        << "# author: " + wider + "\n# title: " + wide + "\n"
        << QStringList{"1: \"# author:\" is too wide for the lower title banner even in smaller "
                       "letters; shorten it: \"" +
                           excerpt + "\"",
                       "2: \"# title:\" is too wide for the lower title banner even in smaller "
                       "letters; shorten it: \"" +
                           excerpt + "\""};
}

// Never cut: no picture is drawn, and the editor's list of faults shows it at its line.
void TestArtworkTest::wordsThatDoNotFitAreAFaultAtTheirLine()
{
    QFETCH(QByteArray, head);
    QFETCH(QStringList, faults);
    const QuestionSet set = QuestionSet::parse(setUnder(head));
    QVERIFY2(set.isValid(), qPrintable(errorLines(set.errors()).join('\n')));
    const TestArtwork artwork = testArtwork(set.artwork());
    QVERIFY(artwork.files.isEmpty());
    QStringList found = errorLines(artwork.errors);
    found.sort();
    QCOMPARE(found, faults);

    SetDraft draft;
    draft.update(setUnder(head));
    QStringList listed = errorLines(draft.faults());
    listed.sort();
    QCOMPARE(listed, faults);
    QCOMPARE(draft.stateOf(0), SetDraft::QuestionState::Complete);
}

// The rule the writer follows: what zarnivo wrote follows the text, what the teacher made is
// kept and named; replacing needs --force as the questions' pictures do.
void TestArtworkTest::replacesOnlyArtworkZarnivoWrote()
{
    const ScratchFolder scratch;
    const QByteArray plain = bytesOf(QStringLiteral(SAMPLE_SET));
    scratch.writeBytes("plain.txt", plain);
    scratch.writeBytes("titled.txt",
                       "# title: Формули зведення\n# author: Олена Петренко\n" + plain);
    auto write = [](const QStringList &arguments) {
        return runTool(QStringLiteral(ZARNIVO_SET), arguments);
    };
    QCOMPARE(write({"plain.txt", "out"}).status, 0);
    QCOMPARE(bytesOf(scratch.filePath("out/" + Banner)), sampleArtwork(Banner));

    // The text now has a title: the sample's pictures give way, with leave to replace.
    ToolRun run = write({"titled.txt", "out"});
    QCOMPARE(run.status, 1);
    QCOMPARE(bytesOf(scratch.filePath("out/" + Banner)), sampleArtwork(Banner));
    run = write({"--force", "titled.txt", "out"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, "zarnivo-set: 242 pictures written into out\n");
    const TestArtwork titled =
        testArtwork(QuestionSet::parse(bytesOf(scratch.filePath("titled.txt"))).artwork());
    for (const QString &name : {Banner, About})
        QCOMPARE(bytesOf(scratch.filePath("out/" + name)), fileNamed(titled.files, name));
    // The program shows them as it shows the sample's: the check finds nothing to note.
    const FolderCheck check(scratch.filePath("out"));
    QVERIFY2(check.isReady() && check.findings().isEmpty(), qPrintable(check.report().join('\n')));
    // Written again from the same text, the drawn pictures are already in place.
    QCOMPARE(write({"--force", "titled.txt", "out"}).out,
             "zarnivo-set: 240 pictures written into out\n");

    // A banner made by hand, or a drawn one changed since, is the teacher's: kept, and said so.
    scratch.writeBytes("out/" + Banner, "the teacher's own banner");
    QByteArray changed = fileNamed(titled.files, About);
    changed.append('\0');
    scratch.writeBytes("out/" + About, changed);
    run = write({"--force", "plain.txt", "out"});
    QCOMPARE(run.out, "zarnivo-set: 240 pictures written into out\n");
    run = write({"--force", "titled.txt", "out"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, "zarnivo-set: 240 pictures written into out\n"
                      "zarnivo-set: " +
                          keptArtworkText(Banner) + "\n" +
                          "zarnivo-set: " + keptArtworkText(About) + "\n");
    QCOMPARE(bytesOf(scratch.filePath("out/" + Banner)), "the teacher's own banner");
    QCOMPARE(bytesOf(scratch.filePath("out/" + About)), changed);

    // Without its title lines the text brings the sample's back over what zarnivo drew.
    QCOMPARE(write({"--force", "titled.txt", "drawn"}).status, 0);
    QCOMPARE(write({"--force", "plain.txt", "drawn"}).out,
             "zarnivo-set: 242 pictures written into drawn\n");
    for (const QString &name : {Banner, About})
        QCOMPARE(bytesOf(scratch.filePath("drawn/" + name)), sampleArtwork(name));
}

QTEST_MAIN(TestArtworkTest)
#include "tst_testartwork.moc"
