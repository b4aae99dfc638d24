// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileSizeLimit.h"
#include "FormulaParser.h"
#include "JpegPicture.h"
#include "MathSpelling.h"
#include "PictureFolder.h"
#include "PicturePlaces.h"
#include "QuestionPictures.h"
#include "QuestionSet.h"
#include "SetDraft.h"
#include "SourceFile.h"
#include "TestSupport.h"
#include "Version.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using Edits = LineEdits;

QByteArray source(int questions, const Edits &edits = {})
{
    return questionSetText(questions, edits);
}

QStringList errorLines(const QuestionSet &set)
{
    return errorLines(set.errors());
}

// Takes the size from the encoded bytes through JpegPicture, so a test sees the size of the file
// that would be written, not the size the drawing code was asked for.
QSize sizeOf(const QByteArray &jpeg)
{
    const JpegPicture picture(JpegPicture::Bytes(jpeg.cbegin(), jpeg.cend()));
    return QSize(picture.width(), picture.height());
}

// A file that cannot be opened gives the same empty result as an empty file, so a comparison with
// expected text fails for a missing file too.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The right-hand sides the sample set uses: an optional minus and a function of α.
std::optional<double> valueOf(const QString &side, double alpha)
{
    // The optional sign is the minus U+2212 that the parser puts in place of a typed hyphen, so
    // these helpers work on parsed text and not on the source as typed. The anchors refuse
    // anything around the function: "−tg α" matches, "2 sin α" gives nullopt.
    static const QRegularExpression form(QStringLiteral("^(−?)(sin|cos|tg|ctg) α$"));
    const QRegularExpressionMatch match = form.match(side);
    if (!match.hasMatch())
        return std::nullopt;
    const QString f = match.captured(2);
    // The pattern admits four names, so the last branch can only be ctg, computed as 1 / tan.
    const double value = f == "sin"   ? std::sin(alpha)
                         : f == "cos" ? std::cos(alpha)
                         : f == "tg"  ? std::tan(alpha)
                                      : 1 / std::tan(alpha);
    return match.captured(1).isEmpty() ? value : -value;
}

// A left-hand side of the sample set, f(kπ/d ± α), at `alpha`.
std::optional<double> leftValueOf(const QString &side, double alpha)
{
    // For "sin(3π/2 + α)" the groups are "sin", "3", "2" and "+". The digits before π and the
    // whole "/d" part may be absent, as in "cos(π − α)"; the sign before α may not.
    static const QRegularExpression form(
        QStringLiteral("^(sin|cos|tg|ctg)\\((\\d*)π(?:/(\\d+))? ([+−]) α\\)$"));
    const QRegularExpressionMatch match = form.match(side);
    if (!match.hasMatch())
        return std::nullopt;
    const double numerator = match.captured(2).isEmpty() ? 1 : match.captured(2).toDouble();
    const double denominator = match.captured(3).isEmpty() ? 1 : match.captured(3).toDouble();
    const double sign = match.captured(4) == "+" ? 1 : -1;
    // The function name is handed to valueOf as a bare "f α" with the shifted angle in place of α.
    // For "cos(π − α)" at 0.3 this is cos(π − 0.3), which equals −cos 0.3, the value of the
    // right-hand side "−cos α".
    return valueOf(match.captured(1) + " α", M_PI * numerator / denominator + sign * alpha);
}

// What a teacher's folder may hold under a picture's name, which the writer must not follow.
enum class Planted { DanglingLink, LinkToNotes, LinkToFolder, Folder, Pipe };

// Puts one obstacle under `name` inside the scratch folder's "set". The folder "set" must exist
// already, and so must "elsewhere/notes.txt" for the links to it to lead anywhere.
void plant(const ScratchFolder &scratch, Planted planted, const QString &name)
{
    const QString path = scratch.filePath("set/" + name);
    switch (planted) {
    case Planted::DanglingLink:
        // A relative link target is resolved from the folder that holds the link, so from "set"
        // this leads to the scratch folder's "elsewhere". Nothing creates planted.txt: a writer
        // that followed the link would make it there, and the snapshot of "elsewhere" would show
        // it.
        QVERIFY(QFile::link("../elsewhere/planted.txt", path));
        return;
    case Planted::LinkToNotes:
        // Here the target exists, so a writer that followed the link would overwrite the notes
        // instead of making a new file.
        QVERIFY(QFile::link("../elsewhere/notes.txt", path));
        return;
    case Planted::LinkToFolder:
        QVERIFY(QFile::link("../elsewhere", path));
        return;
    case Planted::Folder:
        // mkpath makes the folder and another one inside it, so the obstacle is a folder that is
        // not empty and that a plain rmdir or rename cannot displace.
        QVERIFY(QDir().mkpath(path + "/inside"));
        return;
    case Planted::Pipe:
        // mkfifo returns 0 on success. Nothing opens the other end of the pipe, so a writer that
        // opened it in the ordinary blocking way would hang instead of failing.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return;
    }
}

// All that a reading of a set gives: every fault with its line and question, and every question
// with the lines, texts and pictures of its question and answers and its equals signs.
QStringList readingOf(const QuestionSet &set)
{
    // Flattens a set into strings so that two readings can be compared with one QCOMPARE, which
    // then shows the first entry that differs. Whatever is left out here cannot be noticed by
    // readingAgainReadsAsAnew, so a new field of a question or a fault belongs here too.
    QStringList reading;
    // The message goes in with the last arg(), after both numbers, so a percent sign and digit
    // inside a message are not taken for a place still to be filled.
    for (const SourceError &fault : set.errors())
        reading << QStringLiteral("%1 (question %2): %3")
                       .arg(fault.line)
                       .arg(fault.question)
                       .arg(fault.message);
    const auto entry = [](const SourceText &text) {
        // The text and the picture name are given in one arg() call, which fills both places in a
        // single pass. Two calls in a row would let a "%3" typed in the text swallow the picture
        // name.
        return QStringLiteral(" %1:%2|%3").arg(text.line).arg(text.text, text.picture);
    };
    for (const Question &question : set.questions()) {
        // The equals setting leads the entry, followed by the question's own text and its answers
        // in order, so a changed setting shows even when all texts are equal.
        QString line = QString::number(int(question.equals)) + entry(question.leftSide);
        for (const SourceText &answer : question.answers)
            line += entry(answer);
        reading << line;
    }
    return reading;
}

} // namespace

// Lets the enum be stored in a QVariant, which is how a test table keeps its columns. The macro
// specialises a Qt template and therefore stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Planted)

class QuestionSetTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared. A slot whose name ends in
    // _data is not a test: it fills the table for the slot of the same name without the ending,
    // which then runs once per row. The two names must stay in step, or the test runs without its
    // rows.
    void faults_data();
    void faults();
    void acceptsWhatEditorsWrite();
    void survivesAnyBytes();
    void textIsWhatThePictureShows_data();
    void textIsWhatThePictureShows();
    void looksAlikeMeansAlike_data();
    void looksAlikeMeansAlike();
    void everyLookAlikeIsItsOwnTwin_data();
    void everyLookAlikeIsItsOwnTwin();
    void readsOnlyAQuestionSetsFile_data();
    void readsOnlyAQuestionSetsFile();
    void commandLine_data();
    void commandLine();
    void writesNothingItReads_data();
    void writesNothingItReads();
    void spelling_data();
    void spelling();
    void sampleSetIsRight();
    void drawsEveryPictureOrNone_data();
    void drawsEveryPictureOrNone();
    void writesOnlyWhatItMayReplace();
    void followsNoLinkAndWritesOnlyItsOwnFiles_data();
    void followsNoLinkAndWritesOnlyItsOwnFiles();
    void writesAllOrNothing();
    void putsTheOldSetBackWhenAStepFails_data();
    void putsTheOldSetBackWhenAStepFails();
    void writesTheArtworkAFolderLacks();
    void speaksTheLanguageOfTheSystem_data();
    void speaksTheLanguageOfTheSystem();
    void refusesAFolderItCannotMake();
    void readingAgainReadsAsAnew_data();
    void readingAgainReadsAsAnew();
    void readingAgainLooksAtChangedPictures();
    void draftFollowsTheText();
    void spellingsToColour_data();
    void spellingsToColour();
    void pictureIsTheSameWhateverCameBefore();
};

// Each row is a source and the full list of faults it must give, so an extra fault fails a row as
// surely as a missing one. Where a text has two faults they are expected in the order of their
// lines.
void QuestionSetTest::faults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("valid") << source(30) << QStringList{};
    QTest::newRow("empty file") << QByteArray()
                                << QStringList{"1: the set ends after 0 questions; it needs 30"};
    QTest::newRow("29 questions") << source(29)
                                  << QStringList{
                                         "232: the set ends after 29 questions; it needs 30"};
    QTest::newRow("31 questions") << source(31)
                                  << QStringList{
                                         "241: question 31: a set holds exactly 30 questions"};
    QTest::newRow("six answers") << source(30, {{3, {}}})
                                 << QStringList{"1: question 1 has 6 of its 7 answers"};
    QTest::newRow("eight answers") << source(30, {{16, {"A: a7", "A: a8"}}})
                                   << QStringList{"17: question 2 has more than 7 answers"};
    QTest::newRow("empty answer") << source(30, {{12, {"A:   "}}})
                                  << QStringList{"12: answer 3 of question 2 is empty"};
    // Read alike by zarnivo-set and the editor, which keeps both inside the line.
    QTest::newRow("line separator inside a question")
        << source(30, {{9, {"Q: sin alpha\u2028+ 1"}}})
        << QStringList{"9: a line separator (U+2028) in \"Q: sin alpha\uFFFD+ 1\"; a question or "
                       "an answer is one line: put a space there"};
    QTest::newRow("paragraph separator inside an answer")
        << source(30, {{3, {"A: cos\u2029alpha"}}})
        << QStringList{"3: a line separator (U+2029) in \"A: cos\uFFFDalpha\"; a question or an "
                       "answer is one line: put a space there"};
    QTest::newRow("empty question")
        << source(30, {{9, {"Q:"}}}) << QStringList{"9: question 2 is empty"};
    QTest::newRow("same answer, spelled and spaced otherwise")
        << source(30, {{3, {"A: -cos alpha"}}, {7, {"A:−cos  α"}}})
        << QStringList{"7: answer 6 of question 1 is the same as answer 2"};
    QTest::newRow("same question")
        << source(30, {{9, {"Q: q1"}}})
        << QStringList{"9: question 2 is the same as the question on line 1"};
    QTest::newRow("line without a prefix")
        << source(30, {{2, {"cos alpha"}}})
        << QStringList{"1: question 1 has 6 of its 7 answers",
                       "2: expected \"Q: question\", \"A: answer\", a comment starting with \"#\" "
                       "or a blank line"};
    QTest::newRow("answer before the first question")
        << source(30, {{1, {"A: stray", "Q: q1"}}})
        << QStringList{"1: an answer before the first question (\"Q: ...\")"};
    // The byte 0xFF never occurs in UTF-8. The broken line still stands for an answer: question 1
    // is not reported as one short as well.
    QTest::newRow("not UTF-8") << source(30, {{4, {"A: a3\xff"}}})
                               << QStringList{"4: not UTF-8 text; save the file as UTF-8"};
    // The length is given because a NUL would otherwise end the literal after "A: a". In the
    // quoted text the control character is replaced by U+FFFD, so the message itself stays
    // printable.
    QTest::newRow("NUL") << source(30, {{4, {QByteArray("A: a\0b", 6)}}})
                         << QStringList{"4: a control character (U+0000) in \"A: a�b\"; a "
                                        "picture cannot show it"};
    QTest::newRow("BEL") << source(30, {{4, {"A: a\ab"}}})
                         << QStringList{"4: a control character (U+0007) in \"A: a�b\"; a "
                                        "picture cannot show it"};
    // A tab is allowed and is quoted as a space; the fault names the BEL that comes after it.
    QTest::newRow("BEL after a tab")
        << source(30, {{4, {"A: a\tb\a"}}})
        << QStringList{"4: a control character (U+0007) in \"A: a b�\"; a picture cannot show it"};
    QTest::newRow("a lone carriage return")
        << source(30, {{9, {"Q: q2\rQ: q3"}}})
        << QStringList{"9: a control character (U+000D) in \"Q: q2�Q: q3\"; a picture cannot "
                       "show it"};
    // The two bytes 0xC2 0x9B are the valid UTF-8 form of U+009B, so this is refused as a control
    // character and not as bad encoding.
    QTest::newRow("C1 control, in a question")
        << source(30, {{9, {"Q: q2\xc2\x9b"}}})
        << QStringList{"9: a control character (U+009B) in \"Q: q2�\"; a picture cannot show "
                       "it"};
    // "A: " and 2000 letters make 2003 bytes. The quotation stops after 40 characters, the 3 of
    // "A: " and 37 letters. Unlike a line that is not UTF-8, an overlong one is not counted as an
    // answer, hence the first fault.
    QTest::newRow("line too long, quoted only in part")
        << source(30, {{4, {"A: " + QByteArray(2000, 'x')}}})
        << QStringList{"1: question 1 has 6 of its 7 answers",
                       "4: a line of 2003 bytes, too long (at most 1000): \"A: " +
                           QString(37, 'x') + "…\""};
    QTest::newRow("a line of exactly the most bytes")
        << source(30, {{1, {"# " + QByteArray(998, 'c'), "Q: q1"}}}) << QStringList{};
    QTest::newRow("a comment too long")
        << source(30, {{1, {"# " + QByteArray(999, 'c'), "Q: q1"}}})
        << QStringList{"1: a line of 1001 bytes, too long (at most 1000): \"# " + QString(38, 'c') +
                       "…\""};
    // This limit counts the characters of the text after its prefix, so "A: " and 200 letters pass
    // although the line has 203 bytes.
    QTest::newRow("text of exactly the most characters")
        << source(30, {{4, {"A: " + QByteArray(200, 'x')}}}) << QStringList{};
    QTest::newRow("text too long for a picture")
        << source(30, {{4, {"A: " + QByteArray(201, 'x')}}})
        << QStringList{"4: a text of 201 characters, too long for a picture (at most 200): \"" +
                       QString(40, 'x') + "…\""};
    // The text is measured once spelled. The typed line is 305 letters and signs, but each of the
    // 50 "alpha+" becomes the 4 characters "α + " and the last "alpha" becomes one: 50 × 4 + 1 =
    // 201. The quoted 40 characters are ten times "α + ".
    QTest::newRow("text too long once spelled")
        << source(30, {{4, {"A: " + QByteArray("alpha+").repeated(50) + "alpha"}}})
        << QStringList{"4: a text of 201 characters, too long for a picture (at most 200): \"" +
                       QString("α + ").repeated(10) + "…\""};
    // Blank lines fill the source up to MaxSourceBytes exactly. They are allowed after the last
    // question, so nothing but the size is tried here.
    QTest::newRow("source of exactly the most bytes")
        << source(30) + QByteArray(QuestionSet::MaxSourceBytes - source(30).size(), '\n')
        << QStringList{};
    QTest::newRow("source larger than a set can be")
        << source(30) + QByteArray(QuestionSet::MaxSourceBytes, '\n')
        << QStringList{"0: larger than a question set can be (at most 1048576 bytes; a real one "
                       "is a few thousand)"};
}

void QuestionSetTest::faults()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, errors);

    const QuestionSet set = QuestionSet::parse(text);
    QCOMPARE(errorLines(set), errors);
    // Validity is checked against the expected list, so a set cannot report a fault and still pass
    // for valid.
    QCOMPARE(set.isValid(), errors.isEmpty());
}

void QuestionSetTest::acceptsWhatEditorsWrite()
{
    QByteArray text = "\xEF\xBB\xBF# Reduction formulas\r\n\r\n  q : sin(pi/2 + alpha)\r\n"
                      "\t# the right answer first\r\n"
                      "a:cos alpha\r\n";
    text += source(30, {{1, {}}, {2, {}}}).replace('\n', "\r\n");

    const QuestionSet set = QuestionSet::parse(text);
    QVERIFY2(set.isValid(), qPrintable(errorLines(set).join('\n')));
    QCOMPARE(set.questions().size(), 30);
    const Question &first = set.questions().first();
    QCOMPARE(first.leftSide.text, "sin(π/2 + α)");
    QCOMPARE(first.leftSide.line, 3);
    QCOMPARE(first.answers.first().text, "cos α");
    QCOMPARE(first.answers.first().line, 5);
    QCOMPARE(first.answers.last().text, "a7");
    QCOMPARE(first.answers.last().line, 11);
}

// Texts built from the pieces a set is made of, and from bytes that break it, with a fixed seed:
// every one gives faults that name real lines and quote only the start of a text.
void QuestionSetTest::survivesAnyBytes()
{
    // The mix holds valid prefixes and spellings, characters that draw nothing or combine with the
    // one before, broken UTF-8, control characters and Cyrillic or Greek twins of Latin letters.
    // The run of 1200 letters alone takes a line past 1000 bytes. The NUL needs the count
    // constructor, as a "\0" literal would make an empty array.
    const QByteArrayList pieces{"Q:",
                                "A:",
                                "#",
                                "\n",
                                "\r\n",
                                " ",
                                "pi",
                                "alpha",
                                "+-",
                                "-",
                                "/",
                                "\xE2\x80\x8B",
                                "\xCC\x81",
                                "\xFF",
                                "\xC3",
                                QByteArray(1, '\0'),
                                "\x07",
                                "\xF0\x9F\x98\x80",
                                QByteArray(1200, 'x'),
                                "с",
                                "ο"};
    // The generator gives the same numbers on each run, so a failing round can be repeated. The
    // standard leaves the distributions to the library, so another standard library may build
    // other texts from the same seed.
    std::mt19937 random(16);
    for (int round = 0; round < 300; ++round) {
        // Every third round damages a valid set, which reaches faults deep inside a question; the
        // other rounds grow a text from nothing, where most pieces stand outside a question.
        QByteArray text = round % 3 == 0 ? source(30) : QByteArray();
        const int count = std::uniform_int_distribution<int>(0, 400)(random);
        for (int i = 0; i < count; ++i) {
            // The position counts bytes and includes the end of the text. An insertion may fall
            // inside a letter's UTF-8 bytes or a prefix and split it, which gives broken input
            // beyond the pieces themselves.
            const auto at = std::uniform_int_distribution<qsizetype>(0, text.size())(random);
            text.insert(
                at, pieces[std::uniform_int_distribution<qsizetype>(0, pieces.size() - 1)(random)]);
        }
        const QuestionSet set = QuestionSet::parse(text);
        const int lines = int(text.count('\n')) + 1;
        for (const SourceError &error : set.errors()) {
            QVERIFY2(error.line >= 0 && error.line <= lines, qPrintable(error.message));
            // The pieces can build lines of many thousand bytes, so this bound holds only while
            // messages quote a limited part of a line.
            QVERIFY2(error.message.size() < 200, qPrintable(error.message));
        }
        QCOMPARE(set.isValid(), set.errors().isEmpty());
    }
}

// Each row is a text as typed after the prefix and the text expected once parsed. The typed column
// is bytes, since that is what a file holds.
void QuestionSetTest::textIsWhatThePictureShows_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("zero-width space") << QByteArray("sin(pi\u200B/2)") << "sin(π/2)";
    // The soft hyphen splits the name as typed, so the characters that draw nothing must go before
    // names of letters are looked up.
    QTest::newRow("in a Greek letter's name") << QByteArray("al\u00ADpha") << "α";
    QTest::newRow("in the prefix") << QByteArray("\u2060: q") << "q";
    QTest::newRow("direction override") << QByteArray("\u202Esin α") << "sin α";
    QTest::newRow("composed") << QByteArray("e\u0301") << "\u00E9";
    // A joiner between the letter and the accent keeps Unicode composition from uniting them, so
    // it has to be removed first. In the other order the result would be two characters that look
    // like "é" but do not compare equal to it.
    QTest::newRow("composed after a joiner goes") << QByteArray("e\u200D\u0301") << "\u00E9";
    QTest::newRow("no-break space is a space") << QByteArray("cos\u00A0\u00A0alpha") << "cos α";
    QTest::newRow("tab is a space") << QByteArray("cos\talpha") << "cos α";
    QTest::newRow("tab in a sentence") << QByteArray("Столиця\tУкраїни") << "Столиця України";
    QTest::newRow("mathematical italic letters") << QByteArray("𝑥 + 𝑦") << "x + y";
    QTest::newRow("italic h outside their block") << QByteArray("ℎ") << "h";
}

void QuestionSetTest::textIsWhatThePictureShows()
{
    QFETCH(QByteArray, typed);
    QFETCH(QString, shown);

    // The word joiner row carries its own colon and so gets a bare "Q" in front, giving "Q", the
    // joiner, then ": q". This puts the invisible character inside the prefix itself; the other
    // rows get a complete "Q: ".
    const QByteArray line = typed.startsWith("\u2060") ? "Q" + typed : "Q: " + typed;
    const QuestionSet set = QuestionSet::parse(source(30, {{1, {line}}}));
    QVERIFY2(set.isValid(), qPrintable(errorLines(set).join('\n')));
    QCOMPARE(set.questions().first().leftSide.text, shown);
}

// Each row is a whole second answer line, prefix included, and whether it must count as the first
// answer, "cos α".
void QuestionSetTest::looksAlikeMeansAlike_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("same");

    // The characters that draw nothing, both ends of each run of them and a few between.
    for (const char32_t invisible :
         {0x00AD, 0x034F,  0x061C,  0x115F,  0x1160,  0x17B4,  0x17B5,  0x180B,
          0x180F, 0x200B,  0x200C,  0x200D,  0x200E,  0x200F,  0x202A,  0x202E,
          0x2060, 0x206F,  0x3164,  0xFE00,  0xFE0F,  0xFEFF,  0xFFA0,  0xFFF0,
          0xFFF8, 0x1BCA0, 0x1BCA3, 0x1D173, 0x1D17A, 0xE0000, 0xE0001, 0xE0FFF})
        QTest::addRow("U+%04X", uint(invisible))
            << "A: cos" + QString::fromUcs4(&invisible, 1).toUtf8() + " alpha" << true;
    QTest::newRow("Cyrillic с and о") << QByteArray("A: сos alpha") << true;
    QTest::newRow("Greek omicron") << QByteArray("A: cοs alpha") << true;
    QTest::newRow("spacing") << QByteArray("A:  cos   alpha ") << true;
    QTest::newRow("another letter") << QByteArray("A: cos beta") << false;
    QTest::newRow("capital") << QByteArray("A: Cos alpha") << false;
    QTest::newRow("en dash and minus") << QByteArray("A: –cos alpha") << false;
}

// The first answer is "cos α", the second as given: a pupil must never see two equal tiles.
void QuestionSetTest::looksAlikeMeansAlike()
{
    QFETCH(QByteArray, second);
    QFETCH(bool, same);

    const QuestionSet set =
        QuestionSet::parse(source(30, {{2, {"A: cos alpha"}}, {3, {second}}, {4, {"A: -cos α"}}}));
    const QStringList sameAsFirst{"3: answer 2 of question 1 is the same as answer 1"};
    const QStringList sameAsThird{"4: answer 3 of question 1 is the same as answer 2"};
    QCOMPARE(errorLines(set),
             same ? sameAsFirst : (second.contains("–") ? sameAsThird : QStringList{}));
}

// Each letter and sign counted as another against that other, as two answers of one question:
// the pair is refused as one answer. Letters of another shape stay apart.
void QuestionSetTest::everyLookAlikeIsItsOwnTwin_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    // Each pair is the usual character and one drawn like it. Many pairs look identical in an
    // editor, so compare code points before changing one. In "mu" the first is the typed name of a
    // letter, which becomes the Greek μ, and the twin is the micro sign U+00B5.
    const QList<std::pair<const char *, const char *>> twins{
        // Cyrillic small, then capital
        {"a", "а"},
        {"e", "е"},
        {"o", "о"},
        {"p", "р"},
        {"c", "с"},
        {"y", "у"},
        {"x", "х"},
        {"i", "і"},
        {"j", "ј"},
        {"s", "ѕ"},
        {"h", "һ"},
        {"d", "ԁ"},
        {"q", "ԛ"},
        {"w", "ԝ"},
        {"l", "ӏ"},
        {"A", "А"},
        {"B", "В"},
        {"E", "Е"},
        {"K", "К"},
        {"M", "М"},
        {"H", "Н"},
        {"O", "О"},
        {"P", "Р"},
        {"C", "С"},
        {"T", "Т"},
        {"X", "Х"},
        {"I", "І"},
        {"J", "Ј"},
        {"S", "Ѕ"},
        {"Y", "Ү"},
        {"I", "Ӏ"},
        // Greek
        {"o", "ο"},
        {"A", "Α"},
        {"B", "Β"},
        {"E", "Ε"},
        {"Z", "Ζ"},
        {"H", "Η"},
        {"I", "Ι"},
        {"K", "Κ"},
        {"M", "Μ"},
        {"N", "Ν"},
        {"O", "Ο"},
        {"P", "Ρ"},
        {"T", "Τ"},
        {"Y", "Υ"},
        {"X", "Χ"},
        {"mu", "µ"},
        // dashes for a minus, and a middle dot for a product
        {"a - b", "a ‒ b"},
        {"a - b", "a – b"},
        {"a - b", "a ﹣ b"},
        {"a - b", "a － b"},
        {"a ⋅ b", "a · b"},
    };
    for (const auto &[latin, twin] : twins)
        QTest::addRow("%s as %s", twin, latin)
            << QString::fromUtf8(latin) << QString::fromUtf8(twin) << true;
    // Only the first pair names its type: the other braces have none of their own, and the list
    // takes its element type from the first. These pairs are similar in use or sound but differ in
    // shape; the em dash, unlike the shorter dashes above, does not count as a minus.
    for (const auto &[latin, other] :
         {std::pair{"n", "п"}, {"u", "и"}, {"r", "г"}, {"k", "к"}, {"v", "ν"}, {"a - b", "a — b"}})
        QTest::addRow("%s apart from %s", other, latin)
            << QString::fromUtf8(latin) << QString::fromUtf8(other) << false;
}

void QuestionSetTest::everyLookAlikeIsItsOwnTwin()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);

    const QuestionSet set = QuestionSet::parse(
        source(30, {{2, {"A: " + first.toUtf8()}}, {3, {"A: " + second.toUtf8()}}}));
    QCOMPARE(errorLines(set), same
                                  ? QStringList{"3: answer 2 of question 1 is the same as answer 1"}
                                  : QStringList{});
}

// Each row is a name inside the scratch folder, or an absolute path, and the expected reason for
// refusal; an empty reason means the file is read.
void QuestionSetTest::readsOnlyAQuestionSetsFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("failure");

    const QString tooLarge = "larger than a question set can be (at most 1048576 bytes; a real "
                             "one is a few thousand)";
    QTest::newRow("regular file") << "set.txt" << QString();
    QTest::newRow("link to a regular file") << "link.txt" << QString();
    // Exactly MaxSourceBytes is accepted and one byte more, in huge.txt, is refused. Together the
    // two rows fix the limit from both sides.
    QTest::newRow("largest") << "largest.txt" << QString();
    QTest::newRow("missing") << "missing.txt"
                             << "No such file or directory";
    QTest::newRow("folder") << "folder"
                            << "a folder, not a text file";
    QTest::newRow("named pipe") << "pipe"
                                << "a named pipe, not a text file";
    // /dev/zero never ends, so it must be refused by its kind: reading it until its end would not
    // return.
    QTest::newRow("device") << "/dev/zero"
                            << "a device, not a text file";
    // A system file reports no size and holds megabytes: what is read counts, not what is said.
    QTest::newRow("larger than it says") << "/proc/kallsyms" << tooLarge;
    QTest::newRow("one byte too many") << "huge.txt" << tooLarge;
}

void QuestionSetTest::readsOnlyAQuestionSetsFile()
{
    QFETCH(QString, name);
    QFETCH(QString, failure);
    if (name.startsWith("/proc/") && !QFile::exists(name))
        QSKIP("this system has no such file");

    const ScratchFolder scratch;
    scratch.writeBytes("set.txt", source(30));
    QVERIFY(QFile::link("set.txt", scratch.filePath("link.txt")));
    scratch.writeBytes("largest.txt", QByteArray(QuestionSet::MaxSourceBytes, '#'));
    scratch.writeBytes("huge.txt", QByteArray(QuestionSet::MaxSourceBytes + 1, '#'));
    QVERIFY(QDir(scratch.path()).mkdir("folder"));
    // Nothing opens the pipe for writing, so an ordinary blocking open of it would hang the test
    // instead of failing it.
    QCOMPARE(::mkfifo(QFile::encodeName(scratch.filePath("pipe")).constData(), 0600), 0);

    // QDir::filePath leaves an absolute name as it is, so /dev/zero and /proc/kallsyms are not
    // looked for in the scratch folder.
    const SourceFile file = SourceFile::read(QDir(scratch.path()).filePath(name));
    QCOMPARE(file.failure, failure);
    // Bytes and a failure exclude each other: a refused file must not hand over the part already
    // read, and an accepted one here is never empty.
    QCOMPARE(file.bytes.isEmpty(), !failure.isEmpty());
    if (name == "set.txt")
        QCOMPARE(file.bytes, source(30));
}

// Status 0 is success, 2 a command line or source the tool cannot work with, and 1 a run that
// began properly but was refused at the set or its folder.
void QuestionSetTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // Two newlines part a complaint from the usage text. The help row drops them with mid(2), as
    // there the usage opens the output.
    const QString usage = "\n\nUsage: " + QStringLiteral(ZARNIVO_SET) + " [options] source folder";
    QTest::newRow("unknown option") << QStringList{"--fast", "a", "b"} << 2 << QString()
                                    << "zarnivo-set: Unknown option 'fast'." + usage;
    QTest::newRow("no folder") << QStringList{"a"} << 2 << QString()
                               << "zarnivo-set: an argument is missing" + usage;
    QTest::newRow("three arguments") << QStringList{"a", "b", "c"} << 2 << QString()
                                     << "zarnivo-set: too many arguments" + usage;
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringLiteral("zarnivo-set " ZARNIVO_VERSION "\n") << QString();
    QTest::newRow("help") << QStringList{"--help"} << 0 << usage.mid(2) << QString();
    QTest::newRow("endless source") << QStringList{"/dev/zero", "out"} << 2 << QString()
                                    << "zarnivo-set: cannot read /dev/zero: a device, not a "
                                       "text file\n";
    // Both links are named in one run, so a teacher can clear them all before trying again.
    QTest::newRow("link under a picture's name")
        << QStringList{SAMPLE_SET, "linked"} << 1 << QString()
        << "zarnivo-set: I2z3.jpg in linked is a symbolic link, not a picture file: move it "
           "away first (only regular files are replaced, and no link is followed)\n"
           "zarnivo-set: I9.jpg in linked is a symbolic link, not a picture file: move it away "
           "first (only regular files are replaced, and no link is followed)\n";
    // 30 questions of 8 pictures make 240; the two artwork pictures the new folder lacks bring it
    // to 242.
    QTest::newRow("written") << QStringList{SAMPLE_SET, "out"} << 0
                             << "zarnivo-set: 242 pictures written into out\n"
                             << QString();
}

// Only the start of the output is compared: the usage that follows is Qt's.
void QuestionSetTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const ScratchFolder scratch;
    QVERIFY(QDir().mkpath(scratch.filePath("linked")));
    // The links lead to a planted.jpg beside the folder that nothing has created. Following one
    // would create it, which the last check of this test looks for.
    for (const QString name : {"I2z3.jpg", "I9.jpg"})
        QVERIFY(QFile::link("../planted.jpg", scratch.filePath("linked/" + name)));
    const ToolRun run = runTool(QStringLiteral(ZARNIVO_SET), arguments);
    QCOMPARE(run.status, status);
    // startsWith accepts an empty expectation for any output, so emptiness is compared as well: a
    // row that expects no output fails if there is some.
    QVERIFY2(run.out.startsWith(out) && out.isEmpty() == run.out.isEmpty(), qPrintable(run.out));
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    // The questions and the sample's artwork, as the folder had none.
    QCOMPARE(QDir(scratch.filePath("out")).entryList(QDir::Files).size(),
             out.contains("written") ? 242 : 0);
    QVERIFY(!QFileInfo::exists(scratch.filePath("planted.jpg")));
}

void QuestionSetTest::writesNothingItReads_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");

    // The rows name the proof sheet or the folder for pictures by mistake in different ways. The
    // text in `err` is the part of the message that tells which rule refused it.
    const QString proof = "zarnivo-set: the proof sheet cannot be written to ";
    // --force permits replacing old question pictures; it does not permit writing over the text
    // being read.
    QTest::newRow("proof onto the text")
        << QStringList{"--force", "--proof", "set.txt", "set.txt", "out"}
        << proof + "set.txt: that is the question-set text itself";
    // The link's name looks like a proof sheet's, so the refusal must come from the file it leads
    // to and not from comparing names.
    QTest::newRow("proof onto a link to the text")
        << QStringList{"--proof", "linked.pdf", "set.txt", "out"}
        << proof + "linked.pdf: that is the question-set text itself";
    QTest::newRow("proof onto a picture the text names")
        << QStringList{"--proof", "I5z3.jpg", "set.txt", "out"}
        << proof + "I5z3.jpg: that is the picture ";
    QTest::newRow("proof onto a folder")
        << QStringList{"--proof", "out", "set.txt", "other"} << proof + "out: that is a folder";
    QTest::newRow("proof onto notes") << QStringList{"--proof", "notes.txt", "set.txt", "out"}
                                      << proof + "notes.txt: that file is no PDF (only an old "
                                                 "proof sheet is replaced); give the name of a "
                                                 "new file";
    // The out folder is still empty here, so the clash is with a picture this run is going to
    // write and not with an existing file.
    QTest::newRow("proof onto a picture it writes")
        << QStringList{"--proof", "out/I3.jpg", "set.txt", "out"}
        << proof + "out/I3.jpg: it is one of the question pictures";
    // Writing into "." would put the picture of answer 3 of question 5 over the very I5z3.jpg the
    // text names as its source. --force is given, so the usual refusal to replace old pictures is
    // out of the way.
    QTest::newRow("pictures onto a picture the text names")
        << QStringList{"--force", "set.txt", "."} << "zarnivo-set: I5z3.jpg in . is the picture ";
}

// A slip of the keyboard that names, as a place to write, what the run reads or a teacher's
// file is refused before anything is drawn: every file stays as it was, and nothing is written.
void QuestionSetTest::writesNothingItReads()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);

    const ScratchFolder scratch;
    scratch.writeBytes("set.txt", source(30, {{36, {"A: picture: I5z3.jpg"}}}));
    scratch.writePicture("I5z3.jpg", QSize(40, 20), Qt::blue);
    scratch.writeBytes("notes.txt", "the teacher's notes");
    QVERIFY(QFile::link("set.txt", scratch.filePath("linked.pdf")));
    QVERIFY(QDir().mkpath(scratch.filePath("out")));
    // Taken once everything is in place, so any file added, changed or removed by the run shows as
    // a difference.
    const QStringList before = folderSnapshot(scratch.path());

    const ToolRun run = runTool(QStringLiteral(ZARNIVO_SET), arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(err) && run.err.endsWith("\nzarnivo-set: nothing written\n"),
             qPrintable(run.err));
    QCOMPARE(folderSnapshot(scratch.path()), before);
    // The out folder began empty and must still be so: nothing may be drawn into it before the
    // refusal.
    QCOMPARE(folderSnapshot(scratch.filePath("out")), QStringList());

    // Over an old proof sheet, a new one is written in place.
    if (QTest::currentDataTag() == QLatin1String("proof onto notes")) {
        // The counterpart of the refusal: the same command over a file that begins as a PDF
        // succeeds without --force. The old content is 27 bytes, so a size above 1000 shows that
        // it was replaced.
        scratch.writeBytes("old.pdf", "%PDF-1.4 an old proof sheet");
        QCOMPARE(runTool(ZARNIVO_SET, {"--proof", "old.pdf", "set.txt", "out"}).status, 0);
        QVERIFY(fileBytes(scratch.filePath("old.pdf")).size() > 1000);
    }
}

// Spellings go straight through the formula parser, without a set around them, so a failure here
// points at the parser and not at the reading of lines.
void QuestionSetTest::spelling_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("fraction of pi") << "pi/2"
                                    << "π/2";
    QTest::newRow("coefficient") << "3pi/2 - alpha"
                                 << "3π/2 − α";
    // Spaces around an operator come from the parsed formula, so "2pi+alpha" and "2pi + alpha"
    // give one text. The comparison of answers relies on this.
    QTest::newRow("spaced by the formula, not the typing") << "sin(2pi+alpha)"
                                                           << "sin(2π + α)";
    QTest::newRow("plus-minus") << "+-sin alpha"
                                << "±sin α";
    QTest::newRow("minus-plus") << "-+tg beta"
                                << "∓tg β";
    // A name is replaced only as a whole run of letters: "alphabet" and "pin" stay, while in
    // "tau2" the digit ends the name and gives τ2.
    QTest::newRow("names inside words stay") << "alphabet, pin, tau2"
                                             << "alphabet, pin, τ2";
    QTest::newRow("Unicode passes") << "ctg(π − α)"
                                    << "ctg(π − α)";
    QTest::newRow("Cyrillic passes") << "Інша відповідь"
                                     << "Інша відповідь";
}

void QuestionSetTest::spelling()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(formulaText(parseFormula(typed).tree), shown);
}

// Every right answer of the sample test holds for all α, and no wrong one does.
void QuestionSetTest::sampleSetIsRight()
{
    // Reads the sample set itself, so an edit to that file is checked here for its mathematics as
    // well as its form.
    QFile file(QStringLiteral(SAMPLE_SET));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QuestionSet set = QuestionSet::parse(file.readAll());
    QVERIFY2(set.isValid(), qPrintable(errorLines(set).join('\n')));
    QCOMPARE(set.questions().size(), QuestionSet::QuestionCount);

    // An answer counts as right only if it agrees at all four angles. Several are needed because
    // different functions may meet at one: sin and cos agree at π/4. The last, 2.9, lies past π/2,
    // where cos and tg are negative, so signs are tried there too.
    const QList<double> alphas{0.3, 0.7, 1.1, 2.9};
    QSet<QString> questions;
    for (const Question &question : set.questions()) {
        const QString &left = question.leftSide.text;
        questions.insert(left);
        QSet<QString> answers;
        for (const SourceText &answer : question.answers)
            answers.insert(answer.text);
        // A set of texts drops repeats, so a full count means that all answers of the question
        // differ.
        QCOMPARE(answers.size(), QuestionSet::AnswerCount);
        for (int k = 0; k < question.answers.size(); ++k) {
            const QString &right = question.answers[k].text;
            bool holds = true;
            for (double alpha : alphas) {
                const std::optional<double> l = leftValueOf(left, alpha);
                QVERIFY2(l, qPrintable("not a reduction formula: " + left));
                const std::optional<double> r = valueOf(right, alpha);
                // The first answer, k = 0, is the right one and must be a function that can be
                // computed. A wrong answer may be any text; one without a value simply does not
                // hold.
                QVERIFY2(r || k > 0,
                         qPrintable("the right answer is not a function of α: " + right));
                // The two sides are computed by different routes and differ by rounding, so they
                // are compared within 1e-9 and not for equality.
                holds = holds && r && std::abs(*l - *r) < 1e-9;
            }
            // Checks both directions at once: the first answer must hold at every angle, and each
            // of the others must fail at one angle at least.
            QVERIFY2(holds == (k == 0), qPrintable(left + " = " + right));
        }
    }
    QCOMPARE(questions.size(), QuestionSet::QuestionCount);
}

// These texts all parse without a fault; what is wrong with them shows only when they are laid
// out. The expected faults are therefore those of the drawing.
void QuestionSetTest::drawsEveryPictureOrNone_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("errors");

    const QByteArray terms = "sin alpha + cos alpha + tg alpha + ctg alpha";
    QTest::newRow("short texts") << source(30) << QStringList{};
    QTest::newRow("long answer, set smaller")
        << source(30, {{12, {"A: " + terms}}}) << QStringList{};
    // Doubling the terms is what makes the answer too long, as the row above shows that they fit
    // once in smaller type. The quoted text begins with "=" because an answer's picture shows that
    // sign in front.
    QTest::newRow("answer too long")
        << source(30, {{12, {"A: " + terms + " + " + terms}}})
        << QStringList{"12: \"= sin α + cos α + tg α + ctg α + sin α + cos α + tg α + ctg α\" does "
                       "not fit its 350 × 70 picture even at 18 px; shorten it"};
    QTest::newRow("letters beyond U+FFFF, as an equation editor pastes them")
        << source(30, {{2, {"A: 𝑥"}},
                       {3, {"A: 𝑦"}},
                       {4, {"A: 𝑧"}},
                       {5, {"A: 𝑎"}},
                       {6, {"A: 𝑏"}},
                       {7, {"A: 𝑐"}},
                       {8, {"A: 𝑑"}}})
        << QStringList{};
    QTest::newRow("a letter no typeface holds")
        << source(30, {{12, {"A: 😀 + 1"}}})
        << QStringList{"12: the letter U+1F600 (😀) cannot be drawn: no typeface of the "
                       "pictures holds it; write it otherwise"};
    QTest::newRow("question too long")
        << source(30, {{233, {"Q: " + terms + " + " + terms + " + " + terms}}})
        << QStringList{
               "233: \"sin α + cos α + tg α + ctg α + sin α + cos α + tg α + ctg α + sin α + "
               "cos α + tg α + ctg α =\" does not fit its 513 × 121 picture even at 24 px; "
               "shorten it"};
}

void QuestionSetTest::drawsEveryPictureOrNone()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, errors);

    const QuestionSet set = QuestionSet::parse(text);
    QVERIFY(set.isValid());
    const DrawnSet drawn = drawQuestionSet(set);
    QCOMPARE(errorLines(drawn.errors), errors);
    // One fault empties the whole list, so a caller can write `files` without risking a set with
    // some pictures missing.
    if (!errors.isEmpty()) {
        QVERIFY(drawn.files.isEmpty());
        return;
    }
    QCOMPARE(drawn.files.size(), 240);
    for (qsizetype i = 0; i < drawn.files.size(); ++i) {
        // Pictures come question by question, the question's own first and then its seven answers.
        // Index 35 gives n = 35 / 8 + 1 = 5 and k = 35 % 8 = 3, so answer 3 of question 5.
        // draftFollowsTheText uses the same order when it looks up index 8 + k.
        const int n = int(i / 8 + 1);
        const int k = int(i % 8);
        const PictureFile &file = drawn.files[i];
        QCOMPARE(file.name,
                 k == 0 ? PicturePlaces::questionFile(n) : PicturePlaces::answerFile(n, k));
        QCOMPARE(sizeOf(file.jpeg), k == 0 ? QSize(513, 121) : QSize(350, 70));
    }
}

void QuestionSetTest::writesOnlyWhatItMayReplace()
{
    const ScratchFolder scratch;
    // Neither "new" nor "set" exists yet, so the first write also has to make the folder and its
    // parent.
    const QString folder = scratch.filePath("new/set");
    const QList<PictureFile> files{{"I1.jpg", "one"}, {"I1z1.jpg", "two"}};

    QCOMPARE(writePictureFiles(folder, files, false).failure, std::nullopt);
    QCOMPARE(fileBytes(folder + "/I1z1.jpg"), "two");

    // With I1.jpg gone, one of the two names is free and the other taken. The refusal must cover
    // both: I1.jpg may not be written just because nothing stands in its way.
    QFile::remove(folder + "/I1.jpg");
    const QList<PictureFile> changed{{"I1.jpg", "new one"}, {"I1z1.jpg", "new two"}};
    QCOMPARE(writePictureFiles(folder, changed, false).failure,
             folder + " already holds question pictures (I1z1.jpg); give --force to replace them");
    QVERIFY(!QFile::exists(folder + "/I1.jpg"));
    QCOMPARE(fileBytes(folder + "/I1z1.jpg"), "two");

    QCOMPARE(writePictureFiles(folder, changed, true).failure, std::nullopt);
    QCOMPARE(fileBytes(folder + "/I1.jpg"), "new one");
    QCOMPARE(fileBytes(folder + "/I1z1.jpg"), "new two");
    QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"I1.jpg", "I1z1.jpg"}));
}

// The rows vary the obstacle, the name it takes, as the first or the second file to be written,
// and whether replacing is allowed. --force must make no difference to the refusal.
void QuestionSetTest::followsNoLinkAndWritesOnlyItsOwnFiles_data()
{
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("kind");

    QTest::newRow("dangling link")
        << Planted::DanglingLink << "I1.jpg" << false << "a symbolic link";
    QTest::newRow("dangling link, forced")
        << Planted::DanglingLink << "I1z1.jpg" << true << "a symbolic link";
    QTest::newRow("link to a teacher's notes, forced")
        << Planted::LinkToNotes << "I1z1.jpg" << true << "a symbolic link";
    QTest::newRow("link to a folder")
        << Planted::LinkToFolder << "I1.jpg" << true << "a symbolic link";
    QTest::newRow("folder, forced") << Planted::Folder << "I1z1.jpg" << true << "a folder";
    QTest::newRow("named pipe") << Planted::Pipe << "I1.jpg" << true << "a named pipe";
}

// Before anything is written, not even a staging folder: the folders inside and outside are
// exactly as they were.
void QuestionSetTest::followsNoLinkAndWritesOnlyItsOwnFiles()
{
    QFETCH(Planted, planted);
    QFETCH(QString, name);
    QFETCH(bool, force);
    QFETCH(QString, kind);

    const ScratchFolder scratch;
    const QString folder = scratch.filePath("set");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(scratch.filePath("elsewhere")));
    scratch.writeBytes("elsewhere/notes.txt", "the teacher's notes");
    // An ordinary old picture lies beside the obstacle. In the row without force it would by
    // itself bring the refusal that asks for --force, yet the message about the obstacle is
    // expected, so that check has to come first.
    scratch.writeBytes("set/I1z2.jpg", "an old picture");
    plant(scratch, planted, name);
    // Both snapshots are taken after planting, so the obstacle itself belongs to what must remain,
    // as do the files a link leads to.
    const QStringList inside = folderSnapshot(folder);
    const QStringList outside = folderSnapshot(scratch.filePath("elsewhere"));

    const QList<PictureFile> files{{"I1.jpg", "one"}, {"I1z1.jpg", "two"}, {"I1z2.jpg", "three"}};
    QCOMPARE(writePictureFiles(folder, files, force).failure,
             name + " in " + folder + " is " + kind +
                 ", not a picture file: move it away first (only regular files are replaced, "
                 "and no link is followed)");
    QCOMPARE(folderSnapshot(folder), inside);
    QCOMPARE(folderSnapshot(scratch.filePath("elsewhere")), outside);
}

void QuestionSetTest::writesAllOrNothing()
{
    const ScratchFolder scratch;
    const QString folder = scratch.filePath("set");
    const QList<PictureFile> old{{"I1.jpg", "old one"}, {"I1z1.jpg", "old two"}};
    QCOMPARE(writePictureFiles(folder, old, false).failure, std::nullopt);
    const QStringList before = folderSnapshot(folder);
    QCOMPARE(before, (QStringList{"I1.jpg: file " + QByteArray("old one").toHex(),
                                  "I1z1.jpg: file " + QByteArray("old two").toHex()}));

    // The first new file fits, the second does not: neither may be seen.
    constexpr rlim_t Limit = 16 * 1024;
    // The second file has 4 × 16384 = 65536 bytes, four times the limit, while the first is a few
    // bytes. The failure thus comes after one new file has been written, and the third name is one
    // the folder did not have before.
    const QList<PictureFile> changed{
        {"I1.jpg", "new one"}, {"I1z1.jpg", QByteArray(4 * Limit, 'x')}, {"I1z2.jpg", "new three"}};
    {
        // The limit lasts as long as this object, and the block around it ends it before the same
        // files are written again. That second write succeeds, which shows that the limit and not
        // the files caused the failure.
        const FileSizeLimit limit(Limit);
        QCOMPARE(writePictureFiles(folder, changed, true).failure,
                 "cannot write I1z1.jpg into " + folder +
                     ": File too large; the folder is as it was");
    }
    QCOMPARE(folderSnapshot(folder), before);

    QCOMPARE(writePictureFiles(folder, changed, true).failure, std::nullopt);
    QCOMPARE(folderSnapshot(folder),
             (QStringList{"I1.jpg: file " + QByteArray("new one").toHex(),
                          "I1z1.jpg: file " + changed[1].jpeg.toHex(),
                          "I1z2.jpg: file " + QByteArray("new three").toHex()}));
}

// The folder writer replacing an old set, with one system call of its writing made to fail (by
// a library preloaded into it): whichever step fails, the folder is as it was, byte for byte,
// and the message says so; where even putting the old files back fails, it says how many, and
// none of the teacher's files is lost. The old set has I1z1.jpg to I1z3.jpg; I1.jpg is new.
void QuestionSetTest::putsTheOldSetBackWhenAStepFails_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message"); // one * stands for any text

    const QString asItWas = ": Input/output error; the folder is as it was";
    QTest::newRow("the staging folder") << "mkdirat" << 1 << "fail"
                                        << "cannot make a staging folder in set" + asItWas;
    QTest::newRow("the folder for the old files")
        << "mkdirat" << 2 << "fail"
        << "cannot make a staging folder in set" + asItWas;
    QTest::newRow("flushing the first new file") << "fsync" << 1 << "fail"
                                                 << "cannot write I1.jpg into set" + asItWas;
    QTest::newRow("flushing the new files' folder")
        << "fsync" << 5 << "fail"
        << "cannot flush the new pictures to disk in set" + asItWas;
    QTest::newRow("recording the move") << "fsync" << 6 << "fail"
                                        << "cannot record the move in set" + asItWas;
    QTest::newRow("putting a new file in place, no old one under its name")
        << "renameat" << 1 << "fail"
        << "cannot put the new I1.jpg in place in set" + asItWas;
    QTest::newRow("moving the first old file aside")
        << "renameat" << 2 << "fail"
        << "cannot move the old I1z1.jpg aside in set" + asItWas;
    QTest::newRow("putting the first new file in place of an old one")
        << "renameat" << 3 << "fail"
        << "cannot put the new I1z1.jpg in place in set" + asItWas;
    QTest::newRow("putting the last new file in place")
        << "renameat" << 7 << "fail"
        << "cannot put the new I1z3.jpg in place in set" + asItWas;
    QTest::newRow("flushing the folder once all are in place")
        << "fsync" << 8 << "fail"
        << "cannot flush set to disk" + asItWas;
    // With "fail-onward" the undoing fails as well. Only the new I1.jpg had been put in place, and
    // it cannot be taken away again: 1 picture. No old file had been moved, so the message names
    // no place where old files are kept.
    QTest::newRow("taking a new file away fails too")
        << "renameat" << 2 << "fail-onward"
        << "cannot move the old I1z1.jpg aside in set: Input/output error; 1 picture could not "
           "be put back";
    // By the third renameat the new I1.jpg is in place and the old I1z1.jpg is aside. Neither can
    // be undone, which makes 2, and the old file stays in the staging folder's "previous".
    QTest::newRow("putting the old files back fails too")
        << "renameat" << 3 << "fail-onward"
        << "cannot put the new I1z1.jpg in place in set: Input/output error; 2 pictures could "
           "not be put back (the old files are kept in set/*/previous)";
}

void QuestionSetTest::putsTheOldSetBackWhenAStepFails()
{
    QFETCH(QString, call);
    QFETCH(int, at);
    QFETCH(QString, action);
    QFETCH(QString, message);

    const ScratchFolder scratch;
    QVERIFY(QDir(scratch.path()).mkdir("set"));
    const QStringList old{"I1z1.jpg", "I1z2.jpg", "I1z3.jpg"};
    for (const QString &name : old)
        scratch.writeBytes("set/" + name, "old " + name.toUtf8());
    scratch.writeBytes("set/notes.txt", "the teacher's notes");
    const QStringList before = folderSnapshot(scratch.filePath("set"));

    // The writing is done by a separate program, so the preloaded library makes calls fail there
    // and not in the test itself.
    const ToolRun run = runTool(
        QStringLiteral(WRITE_FOLDER),
        {"set", "I1.jpg=new one", "I1z1.jpg=new two", "I1z2.jpg=new three", "I1z3.jpg=new four"},
        {"LD_PRELOAD=" CALL_FAULT, "ZARNIVO_FAULT_CALL=" + call,
         "ZARNIVO_FAULT_AT=" + QString::number(at), "ZARNIVO_FAULT_ACTION=" + action,
         "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0"});
    QCOMPARE(run.status, 1);
    const QString said = run.err.trimmed().split('\n').last();
    // The staging folder's name differs from run to run, so a message that names it is compared by
    // the parts before and after the star. Without a star the whole line must match.
    const QStringList known = message.split('*');
    QVERIFY2(known.size() == 1 ? said == known.first()
                               : said.startsWith(known.first()) && said.endsWith(known.last()),
             qPrintable(said));
    // A single failure leaves the undoing able to work, so the folder must equal its snapshot,
    // with no staging folder left behind. The checks below are for the rows where undoing fails
    // too.
    if (action == "fail") {
        QCOMPARE(folderSnapshot(scratch.filePath("set")), before);
        return;
    }
    // Every old file is in its place or among the old files kept, where the message says.
    const QStringList staging =
        QDir(scratch.filePath("set")).entryList({".zarnivo-set-*"}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(staging.size(), message.contains("previous") ? 1 : 0);
    const QString kept = staging.isEmpty() ? QString() : "set/" + staging[0] + "/previous/";
    for (const QString &name : old) {
        const QByteArray bytes = "old " + name.toUtf8();
        // An old file may be in either place but must be whole: its bytes are compared, so a new
        // file under the old name does not count.
        QVERIFY2(fileBytes(scratch.filePath("set/" + name)) == bytes ||
                     (!kept.isEmpty() && fileBytes(scratch.filePath(kept + name)) == bytes),
                 qPrintable(name));
    }
    QCOMPARE(fileBytes(scratch.filePath("set/notes.txt")), "the teacher's notes");
}

// A folder without artwork gets the sample's, so a click on the title banner or the about
// window never shows an error box in class; a folder's own is kept.
void QuestionSetTest::writesTheArtworkAFolderLacks()
{
    const ScratchFolder scratch;
    QVERIFY(QDir(scratch.path()).mkdir("own"));
    scratch.writeBytes("own/ZasPol_Soavtor.jpg", "the teacher's own banner");
    const ToolRun run = runTool(QStringLiteral(ZARNIVO_SET), {SAMPLE_SET, "own"});
    QCOMPARE(run.status, 0);
    // The 240 question pictures and the one artwork picture the folder lacks; the banner it
    // already has is not counted and not replaced.
    QCOMPARE(run.out, "zarnivo-set: 241 pictures written into own\n");
    QCOMPARE(fileBytes(scratch.filePath("own/ZasPol_Soavtor.jpg")), "the teacher's own banner");
    QCOMPARE(fileBytes(scratch.filePath("own/Pro_Zarnivo_Soavtor.jpg")),
             fileBytes(QStringLiteral(SAMPLE_ARTWORK) + "/Pro_Zarnivo_Soavtor.jpg"));

    // With its own artwork, replacing the set leaves the artwork as it is.
    scratch.writeBytes("own/Pro_Zarnivo_Soavtor.jpg", "the teacher's own about picture");
    // --force is needed now because the question pictures are there from the first run. It
    // replaces those 240 and leaves both artwork files alone.
    QCOMPARE(runTool(QStringLiteral(ZARNIVO_SET), {"--force", SAMPLE_SET, "own"}).out,
             "zarnivo-set: 240 pictures written into own\n");
    QCOMPARE(fileBytes(scratch.filePath("own/Pro_Zarnivo_Soavtor.jpg")),
             "the teacher's own about picture");
}

// The counts choose between plural forms: English changes after 1, and Ukrainian has "1 питання"
// but "5 питань". The C locale stands for a system without a language of its own and gives
// English.
void QuestionSetTest::speaksTheLanguageOfTheSystem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("said");
    QTest::addRow("English, one") << "C.UTF-8" << 1 << "the set ends after 1 question; it needs 30";
    QTest::addRow("English, two") << "en_GB.UTF-8" << 2
                                  << "the set ends after 2 questions; it needs 30";
    QTest::addRow("Ukrainian, one")
        << "uk_UA.UTF-8" << 1 << "тест закінчується після 1 питання; потрібно 30";
    QTest::addRow("Ukrainian, five")
        << "uk_UA.UTF-8" << 5 << "тест закінчується після 5 питань; потрібно 30";
}

void QuestionSetTest::speaksTheLanguageOfTheSystem()
{
    QFETCH(QString, locale);
    QFETCH(int, questions);
    QFETCH(QString, said);
    const ScratchFolder scratch;
    scratch.writeBytes("set.txt", source(questions));
    // LC_ALL overrides the other locale variables, so the language the tests are started in does
    // not matter. A short set is a quick way to a message with a number in it.
    const ToolRun run =
        runTool(QStringLiteral(ZARNIVO_SET), {"set.txt", "out"}, {"LC_ALL=" + locale});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
}

void QuestionSetTest::refusesAFolderItCannotMake()
{
    const ScratchFolder scratch;
    scratch.writeBytes("notes.txt", "the teacher's notes");
    const QString folder = scratch.filePath("notes.txt");
    // The path leads to a regular file, and replacing is allowed. That permission is for pictures
    // inside a folder and must not turn the teacher's file into one.
    QCOMPARE(writePictureFiles(folder, {{"I1.jpg", "one"}}, true).failure,
             "cannot make the folder " + folder + ": Not a directory");
    QCOMPARE(fileBytes(folder), "the teacher's notes");
}

// The editor's reading of a text: the same faults and pictures as the tool, each fault with its
// question, and the question each line belongs to.
// The editor reads its text again after every change, keeping what it read of the lines that
// stayed: each text of a row, read in turn so, gives what a first reading of it gives.
void QuestionSetTest::readingAgainReadsAsAnew_data()
{
    QTest::addColumn<QList<QByteArray>>("texts");

    // The rows are sequences because what is kept from one text is used for the next; most of them
    // return to an earlier text to show that nothing of the one between lingers.
    const QByteArray valid = source(30);
    QTest::addRow("a fault typed and taken back")
        << QList<QByteArray>{valid, source(30, {{4, {"A: (x + 1"}}}), valid};
    QTest::addRow("lines moved down and up") << QList<QByteArray>{
        source(30, {{4, {"A: (x + 1"}}}), "# a heading\n\n" + source(30, {{4, {"A: (x + 1"}}}),
        source(30, {{4, {"A: (x + 1"}}})};
    QTest::addRow("a question the same as another, then not") << QList<QByteArray>{
        valid, source(30, {{9, {"Q: q1"}}}), source(30, {{1, {"Q: q0"}}}), valid};
    QTest::addRow("a question taken out and put back")
        << QList<QByteArray>{valid, source(30, {{9, {}}}), valid};
    // The line "Q: q2" is the same in all four texts while the comment above it changes and at
    // last moves to question 3. A setting kept along with the unchanged line would show in
    // readingOf, which writes it for every question.
    QTest::addRow("equals signs set, then set otherwise") << QList<QByteArray>{
        source(30, {{9, {"# equals: on", "Q: q2"}}}), source(30, {{9, {"# equals: off", "Q: q2"}}}),
        source(30, {{9, {"# equals: maybe", "Q: q2"}}}),
        source(30, {{17, {"# equals: on", "Q: q3"}}})};
    QTest::addRow("the artwork's words given twice, then once")
        << QList<QByteArray>{source(30, {{1, {"# title: Алгебра", "# title: Геометрія", "Q: q1"}}}),
                             source(30, {{1, {"# title: Алгебра", "Q: q1"}}}),
                             source(30, {{1, {"# subtitle: 9 клас", "Q: q1"}}})};
    QByteArray unended = valid;
    unended.chop(1);
    QTest::addRow("the same text twice") << QList<QByteArray>{valid, valid};
    // `unended` lacks the final newline. Adding "\nA: a8" gives question 30 an eighth answer,
    // while adding "A: a8" directly lengthens its seventh to "a7A: a8". The last line thus changes
    // once by a new neighbour and once by itself.
    QTest::addRow("the first line and the last changed") << QList<QByteArray>{
        valid, source(30, {{1, {"Q: (q1"}}}), unended, unended + "\nA: a8", unended + "A: a8",
        valid};
    QTest::addRow("faults renumbered by a line put above them")
        << QList<QByteArray>{source(30, {{4, {"A: a1"}}, {6, {"A:"}}}),
                             source(30, {{2, {"A: b", "A: a1"}}, {4, {"A: a1"}}, {6, {"A:"}}}),
                             source(30, {{2, {"Q: q0", "A: a1"}}, {4, {"A: a1"}}, {6, {"A:"}}}),
                             source(30, {{4, {"A: a1"}}, {6, {"A:"}}})};
    QTest::addRow("a line split and joined again")
        << QList<QByteArray>{valid, source(30, {{4, {"A: a", "3"}}}), valid};
    QTest::addRow("a line that was too long, then not UTF-8, then right")
        << QList<QByteArray>{source(30, {{4, {"A: " + QByteArray(1200, 'x')}}}),
                             source(30, {{4, {"A: a3\xff"}}}), valid};
}

void QuestionSetTest::readingAgainReadsAsAnew()
{
    QFETCH(QList<QByteArray>, texts);
    // Carried from one text of the row to the next and never cleared, which is what puts the kept
    // readings to the test. The second parse of each text starts without them and gives the
    // reading to compare with.
    LineReadings kept;
    for (const QByteArray &text : texts)
        QCOMPARE(readingOf(QuestionSet::parse(text, {}, kept)),
                 readingOf(QuestionSet::parse(text)));

    // The faults of a question's own line are the faults of that question, not of the one before.
    const QuestionSet set = QuestionSet::parse(source(30, {{9, {"Q: (q2"}}}));
    QCOMPARE(set.errors().size(), 1);
    QCOMPARE(set.errors().front().question, 2);
}

// A picture file is looked at again when it changed, though its line did not: the teacher puts
// the picture in, replaces it, or takes it away while the text stays as it is.
void QuestionSetTest::readingAgainLooksAtChangedPictures()
{
    const ScratchFolder scratch;
    const QByteArray text = source(30, {{3, {"A: picture: graph.png"}}});
    // The text is the same in every call, so each change in the result can come only from the
    // picture file being looked at again.
    LineReadings kept;
    const auto faultLines = [&] {
        return errorLines(QuestionSet::parse(text, scratch.path(), kept));
    };
    QCOMPARE(faultLines().size(), 1);
    scratch.writePicture("graph.png", QSize(40, 30));
    QCOMPARE(faultLines(), QStringList());
    scratch.writeBytes("graph.png", "not a picture at all");
    QCOMPARE(faultLines().size(), 1);
    QVERIFY2(faultLines().front().startsWith("3: picture \"graph.png\""),
             qPrintable(faultLines().front()));
    scratch.writePicture("graph.png", QSize(40, 30));
    QCOMPARE(faultLines(), QStringList());
    QVERIFY(QFile::remove(scratch.filePath("graph.png")));
    QCOMPARE(faultLines().size(), 1);
}

void QuestionSetTest::draftFollowsTheText()
{
    {
        // Thousands of answers pasted under one question are one fault, and seven previews.
        QByteArray pasted = source(30);
        // The search starts at 1 to pass over the "Q: " at the very beginning, so the lines go in
        // before question 2, as further answers of question 1.
        pasted.insert(pasted.indexOf("Q: ", 1), QByteArray("A: x\n").repeated(3000));
        SetDraft crowded;
        crowded.update(pasted);
        QCOMPARE(errorLines(crowded.faults()).filter("more than 7 answers").size(), 1);
        // One question picture and seven answers: the surplus answers get no preview, or a large
        // paste would mean thousands of drawings.
        QCOMPARE(crowded.picturesOf(0).size(), 8);
    }
    {
        // A picture line naming a pipe is a fault at its line, in the preview too, and never
        // waits for a writer.
        const ScratchFolder scratch;
        QVERIFY(::mkfifo(QFile::encodeName(scratch.filePath("pipe.png")).constData(), 0600) == 0);
        SetDraft piped;
        piped.update(source(30, {{3, {"A: picture: pipe.png"}}}), scratch.path());
        QCOMPARE(errorLines(piped.faults()).size(), 1);
        QVERIFY(errorLines(piped.faults()).front().startsWith("3: "));
        QCOMPARE(piped.picturesOf(0).size(), 8);
    }

    const QByteArray valid = source(30);
    SetDraft draft;
    draft.update("# heading\n" + valid);
    QVERIFY(draft.faults().isEmpty());
    QCOMPARE(draft.questionAt(1), -1);
    QCOMPARE(draft.questionAt(2), 0);
    QCOMPARE(draft.questionAt(9), 0);
    QCOMPARE(draft.questionAt(10), 1);
    QCOMPARE(draft.stateOf(29), SetDraft::QuestionState::Complete);

    const DrawnSet drawn = drawQuestionSet(QuestionSet::parse(valid));
    const QList<SetDraft::Picture> pictures = draft.picturesOf(1);
    QCOMPARE(pictures.size(), 8);
    for (qsizetype k = 0; k < pictures.size(); ++k) {
        // Index 1 is question 2, whose pictures start at 8 in the drawn set. Equal bytes mean the
        // preview shows exactly what the tool would write.
        QCOMPARE(pictures[k].planned.name, drawn.files[8 + k].name);
        QCOMPARE(pictures[k].jpeg, drawn.files[8 + k].jpeg);
    }

    // Question 3 loses an answer and gets one too long to draw; the set loses its last question.
    const QByteArray tooLong = "A: " + QByteArray("x + ").repeated(40) + "y";
    draft.update(source(29, {{18, {}}, {19, {tooLong}}}));
    QCOMPARE(draft.faults().size(), 3);
    QCOMPARE(draft.faults()[0].line, 17);
    QCOMPARE(draft.faults()[0].question, 3);
    QCOMPARE(draft.faults()[1].line, 18);
    QCOMPARE(draft.faults()[1].question, 3);
    QVERIFY(draft.faults()[1].message.contains("does not fit"));
    QCOMPARE(draft.faults()[2].question, 0); // the set as a whole
    QCOMPARE(draft.stateOf(1), SetDraft::QuestionState::Complete);
    QCOMPARE(draft.stateOf(2), SetDraft::QuestionState::Incomplete);
    QCOMPARE(draft.stateOf(28), SetDraft::QuestionState::Complete);
    QCOMPARE(draft.stateOf(29), SetDraft::QuestionState::Missing);
    const QList<SetDraft::Picture> faulty = draft.picturesOf(2);
    // The question's picture and its six remaining answers. Index 1 is the first answer left, the
    // one too long: it keeps its place in the list with a fault and no image.
    QCOMPARE(faulty.size(), 7);
    QVERIFY(faulty[1].fault && faulty[1].jpeg.isEmpty());

    // Two lines put above it, the picture's fault and the picture move with its line.
    draft.update("# Тригонометрія\n\n" + source(29, {{18, {}}, {19, {tooLong}}}));
    QCOMPARE(draft.faults().size(), 3);
    QCOMPARE(draft.faults()[1].line, 20);
    QVERIFY(draft.faults()[1].message.contains("does not fit"));
    const QList<SetDraft::Picture> moved = draft.picturesOf(2);
    // Two lines above move the long answer from 18 to 20 and the answer after it from 19 to 21.
    // The line is updated in the picture, in its fault and in the draft's list, which must agree.
    QCOMPARE(moved[1].planned.line, 20);
    QCOMPARE(moved[1].fault->line, 20);
    QCOMPARE(moved[2].planned.line, 21);
}

// Each row lists the pieces of the typed text to be coloured, in the order they occur, so both the
// choice and the bounds of each piece are checked.
void QuestionSetTest::spellingsToColour_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("spellings");

    QTest::addRow("letters by name") << "sin(pi/2 + alpha)" << QStringList{"pi", "alpha"};
    QTest::addRow("whole words only") << "alphabet 3pi" << QStringList{"pi"};
    QTest::addRow("constructs") << "sqrt(x) + root(3, x) + 30deg"
                                << QStringList{"sqrt", "root", "deg"};
    QTest::addRow("scripts") << "x_1^2" << QStringList{"_", "^"};
    QTest::addRow("commands") << "\\frac{\\pi}{2} \\le x" << QStringList{"\\frac", "\\pi", "\\le"};
    QTest::addRow("signs") << "a <= b -> c +- d" << QStringList{"<=", "->", "+-"};
    // At the start of a text the piece includes the space before the word; after a sentence, as in
    // the next row, it begins at the word itself.
    QTest::addRow("picture") << " picture: map.png" << QStringList{" picture:"};
    QTest::addRow("sentence over a picture")
        << "Знайдіть x^2 за графіком picture: graph.png" << QStringList{"^", "picture:"};
    QTest::addRow("a sentence") << "Столиця України" << QStringList{};
}

void QuestionSetTest::spellingsToColour()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, spellings);
    QStringList found;
    // Positions are counted in the text as typed, before any spelling is replaced, so each pair
    // cuts out the characters on the screen.
    for (const auto &[start, length] : mathSpellingsIn(typed))
        found << typed.mid(start, length);
    QCOMPARE(found, spellings);
}

// The editor draws one question at a time in whatever order the teacher moves, zarnivo-set all
// of them in order: a picture must come out the same either way.
void QuestionSetTest::pictureIsTheSameWhateverCameBefore()
{
    QFile file(SAMPLE_SET);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QuestionSet set = QuestionSet::parse(file.readAll());
    // Draws one question by itself, as the editor does, and gives its encoded pictures by file
    // name. The index counts from 0 while the question number given to the pictures counts from 1.
    // Entry i of the drawings belongs to entry i of the plans.
    auto filesOf = [&](qsizetype index) {
        const QList<PlannedPicture> pictures =
            picturesOfQuestion(set.questions()[index], int(index + 1));
        const QList<DrawnPicture> drawn = drawQuestionPictures(pictures);
        QHash<QString, QByteArray> files;
        for (qsizetype i = 0; i < pictures.size(); ++i)
            files.insert(pictures[i].name, encodedPicture(drawn[i].image));
        return files;
    };
    QHash<QString, QByteArray> backwards;
    // The index is signed, so it can reach −1 and end the loop; an unsigned one would wrap around.
    for (qsizetype index = set.questions().size() - 1; index >= 0; --index)
        backwards.insert(filesOf(index));
    for (qsizetype index = 0; index < set.questions().size(); ++index) {
        const QHash<QString, QByteArray> files = filesOf(index);
        // Each question has now been drawn after its successor and again after its predecessor.
        // Encoded bytes are compared, so a difference of a single pixel value that survives
        // encoding fails the test, and the message names the picture.
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            QVERIFY2(file.value() == backwards.value(file.key()), qPrintable(file.key()));
    }
}

QTEST_MAIN(QuestionSetTest)
#include "tst_questionset.moc"
