// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Making a test of any subject: the teacher's own pictures, the equals signs of formulas and
// sentences, a set of every construct drawn for the program, the proof sheet and the second
// sample.

#include "DecorativeFrame.h"
#include "FolderCheck.h"
#include "FormulaParser.h"
#include "PictureFolder.h"
#include "QuestionPictures.h"
#include "QuestionSet.h"
#include "SetDraft.h"
#include "TestArtwork.h"
#include "FileSizeLimit.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <map>
#include <optional>

namespace {

// A valid set of 30 questions with `edits` made; question n stands on line 8(n − 1) + 1.
QByteArray source(const LineEdits &edits = {})
{
    return questionSetText(QuestionSet::QuestionCount, edits);
}

// The suffix of the name chooses the file format. As in any helper, a failed QVERIFY returns from
// this function only: it marks the test as failed, but the caller goes on.
void writeImage(const ScratchFolder &folder, const QString &name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // Lets a name such as "pictures/wide.bmp" be written without its folder being made first.
    QDir().mkpath(QFileInfo(folder.filePath(name)).absolutePath());
    QVERIFY(image.save(folder.filePath(name)));
}

// The bounds of the pixels close to `colour`.
QRect areaOf(const QImage &image, QColor colour)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The differences of the three channels are added up, which leaves room for JPEG loss
            // and blended edges. Against pure blue, (10, 10, 240) differs by 35 and counts; (40,
            // 40, 255) differs by 80 and does not.
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <
                60)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}

// Computed before main() runs, so frameInterior() must work without an application object. The
// picture area below is derived from it and has to stay after it.
const QRect AnswerInterior = frameInterior(QRect(0, 0, 350, 70), FrameStyle::Answer);
// Where a teacher's picture goes: two pixels in from the frame's inner edge.
const QRect AnswerPictureArea = AnswerInterior.adjusted(2, 2, -2, -2);

// The value of a formula of the second sample at `values`, or none where it has none (a root
// of a negative number) or holds something no number stands for.
using Values = std::map<QString, double>;
// Declared ahead because the two functions call each other: a row asks for the value of each
// factor, and a factor may hold rows of its own.
std::optional<double> valueOf(const FormulaNode &node, const Values &values);

// A row is a sum of products: juxtaposed factors, "·", and the signs + and −.
std::optional<double> rowValue(const QList<FormulaNode> &children, const Values &values)
{
    // `sum` holds the finished terms; `product` and `sign` belong to the term being read, and
    // `factors` says whether it has any factor yet. For "a − 2b" with a = 1 and b = 3, the minus
    // sign moves 1 into the sum and the term grows to 6, so the result is 1 − 6 = −5.
    double sum = 0;
    double product = 1;
    double sign = 1;
    bool factors = false;
    for (const FormulaNode &child : children) {
        const bool isSign =
            child.kind == FormulaNode::Kind::Symbol && (child.text == "+" || child.text == "−");
        if (isSign) {
            // A sign closes a term only if one was begun. A leading minus, or a second sign in a
            // row, just multiplies into the sign of the term to come.
            if (factors) {
                sum += sign * product;
                product = 1;
                sign = 1;
                factors = false;
            }
            sign *= child.text == "−" ? -1 : 1;
            continue;
        }
        if (child.kind == FormulaNode::Kind::Symbol && child.text == "·")
            continue;
        const std::optional<double> factor = valueOf(child, values);
        // One factor without a value leaves the whole row without one.
        if (!factor)
            return std::nullopt;
        product *= *factor;
        factors = true;
    }
    // An empty row, or one that ends in a sign, has no value.
    if (!factors)
        return std::nullopt;
    return sum + sign * product;
}

std::optional<double> valueOf(const FormulaNode &node, const Values &values)
{
    using Kind = FormulaNode::Kind;
    // Evaluates one child afresh at each call. The cases below test a part first and dereference
    // it after, since an empty optional must not be read.
    const auto part = [&](int i) { return valueOf(node.children[i], values); };
    switch (node.kind) {
    case Kind::Row:
        return rowValue(node.children, values);
    case Kind::Symbol:
        // Text that begins with a digit is a number; other text must be a name listed in `values`.
        // front() needs a symbol whose text is not empty.
        if (node.text.front().isDigit())
            return node.text.toDouble();
        if (const auto value = values.find(node.text); value != values.end())
            return value->second;
        return std::nullopt;
    case Kind::Scripts:
        // Child 0 is the base, child 1 the power and child 2 the index below. A symbol with an
        // index has no value here, since `values` holds plain names.
        if (!node.children[2].isEmptyRow() || !part(0) || !part(1))
            return std::nullopt;
        return std::pow(*part(0), *part(1));
    case Kind::Fraction:
        if (!part(0) || !part(1))
            return std::nullopt;
        // A zero denominator gives an infinity or a NaN, not an empty optional, so
        // secondSampleIsRight() also tests for finite values.
        return *part(0) / *part(1);
    case Kind::Root: {
        const std::optional<double> radicand = part(0);
        // A root written without an index is a square root.
        const std::optional<double> index =
            node.children[1].isEmptyRow() ? std::optional<double>(2) : part(1);
        if (!radicand || !index)
            return std::nullopt;
        // An odd root of a negative number is negative.
        if (*radicand < 0 && std::fmod(*index, 2) == 1)
            return -std::pow(-*radicand, 1 / *index);
        return std::pow(*radicand, 1 / *index);
    }
    case Kind::Fence:
        if (!part(0))
            return std::nullopt;
        // Bars give the absolute value; other brackets only group.
        return node.text == "||" ? std::abs(*part(0)) : *part(0);
    default:
        return std::nullopt;
    }
}

} // namespace

// The tests go through the stages of making a set. A text, often source() with a few lines
// replaced, is parsed into a QuestionSet; then its faults are compared, its pictures are drawn in
// memory and measured, or the finished files are written and checked. Scratch folders come before
// parsing, since picture names are looked up while the text is read. The proof sheet test runs
// zarnivo-set itself as a separate process.
class AuthoringTest : public QObject
{
    Q_OBJECT

private slots:
    void faultsNameTheirLines_data();
    void faultsNameTheirLines();
    void pictureAnswerShowsThePicture_data();
    void pictureAnswerShowsThePicture();
    void draftNamesPicturesFromTheTextsFolder();
    void equalsSigns_data();
    void equalsSigns();
    void everyConstructMakesASetTheCheckerAccepts();
    void proofSheetShowsEveryQuestion();
    void secondSampleIsRight();
    void sevenAnswersAreSetAlike();
    void inkKeepsClearOfTheFrame_data();
    void inkKeepsClearOfTheFrame();
    void sentenceStandsOverItsPicture();
};

namespace {

SourceText sourceText(const QString &text, int line)
{
    // Takes only the tree from the parser and passes over its errors, so a caller has to give text
    // that parses.
    return {text, line, parseFormula(text).tree, {}};
}

Question questionOf(const QString &leftSide, const QStringList &answers)
{
    // Equals signs are off, so the first ink in an answer is that of its own text, which
    // firstLetterRows() depends on.
    Question question{sourceText(leftSide, 1), {}, EqualsSigns::Off};
    for (const QString &answer : answers)
        question.answers.append(sourceText(answer, int(question.answers.size() + 2)));
    return question;
}

// The rows of the ink of the first letter from the left inside the frame, over its first ten
// columns: of a capital, its top is the capital height above the baseline, its bottom the
// baseline.
std::pair<int, int> firstLetterRows(const QImage &image)
{
    int top = -1;
    int bottom = -1;
    int start = -1;
    for (int x = AnswerInterior.left(); x <= AnswerInterior.right(); ++x) {
        // Stops after ten columns counted from the first one with ink, before later parts of the
        // formula can widen the range of rows.
        if (start >= 0 && x >= start + 10)
            break;
        for (int y = AnswerInterior.top(); y <= AnswerInterior.bottom(); ++y) {
            // Only dark pixels count, so the pale edges of smoothed letters do not move the
            // result. An image without dark pixels returns -1 for both rows.
            if (qGray(image.pixel(x, y)) >= 96)
                continue;
            start = start < 0 ? x : start;
            top = top < 0 ? y : std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return {top, bottom};
}

} // namespace

// One size for all seven, the largest at which the widest fits, and one baseline: the capital
// each begins with stands equally tall on the same row, a fraction among them or not.
void AuthoringTest::sevenAnswersAreSetAlike()
{
    // The fifth answer is by far the longest and decides the size for all seven. Fractions stand
    // in some answers and not in others, which would show a baseline that moves with the height of
    // the formula.
    const Question question =
        questionOf("Кінетична енергія",
                   {"E_к = mv^2/2", "E_к = mgh", "E_к = mv", "E_к = 2mv^2",
                    "E_к = mv^2/2 + mgh + kx^2/2 + pV + qU + W", "E_к = m/2", "E_к = Fs"});
    const QList<PlannedPicture> planned = picturesOfQuestion(question, 1);
    const QList<DrawnPicture> drawn = drawQuestionPictures(planned);
    // The question's picture comes first, so the answers are at 1 to 7.
    QCOMPARE(drawn.size(), 8);
    const std::pair<int, int> first = firstLetterRows(drawn[1].image);
    // Rules out -1, with which seven blank pictures would agree with each other.
    QVERIFY(first.first > 0);
    for (qsizetype i = 2; i < drawn.size(); ++i)
        QCOMPARE(firstLetterRows(drawn[i].image), first);
    // Smaller than the design's size, at which the longest does not fit.
    const std::pair<int, int> alone = firstLetterRows(drawImage(planned[2]).image);
    // Compares the heights of the capitals: the shared size must be the smaller one.
    QVERIFY2(first.second - first.first < alone.second - alone.first,
             qPrintable(QStringLiteral("%1-%2 and %3-%4")
                            .arg(first.first)
                            .arg(first.second)
                            .arg(alone.first)
                            .arg(alone.second)));
}

void AuthoringTest::inkKeepsClearOfTheFrame_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("a power in a denominator") << "v/t^2";
    QTest::newRow("a long sentence")
        << "Правильну відповідь записано тут, у першому з семи рядків, і вона довга";
    QTest::newRow("an italic overhang") << "f";
    QTest::newRow("a tall fraction") << "(a^2 + b^2)/(c_1^2 - d_2^2)";
}

// Nothing drawn comes closer than two pixels to the frame's inner edge.
void AuthoringTest::inkKeepsClearOfTheFrame()
{
    QFETCH(QString, text);
    // The text is answer 1 of seven. The six fillers are single digits, so the text under test is
    // what limits the common size.
    const QList<PlannedPicture> planned =
        picturesOfQuestion(questionOf("x", {text, "1", "2", "3", "4", "5", "6"}), 1);
    const DrawnPicture drawn = drawQuestionPictures(planned)[1];
    QVERIFY2(drawn.fault.isEmpty(), qPrintable(drawn.fault));
    // The loops pass over this inner rectangle and test only the ring of two pixels around it. The
    // ring must be exactly white, so even a faint smoothed edge fails.
    const QRect clear = AnswerInterior.adjusted(2, 2, -2, -2);
    for (int y = AnswerInterior.top(); y <= AnswerInterior.bottom(); ++y)
        for (int x = AnswerInterior.left(); x <= AnswerInterior.right(); ++x)
            if (!clear.contains(x, y))
                QVERIFY2(drawn.image.pixel(x, y) == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
}

void AuthoringTest::faultsNameTheirLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("bracket not closed")
        << source({{4, {"A: sin(pi/2 + alpha"}}})
        << QStringList{"4: \"(\" is not closed in \"sin(pi/2 + alpha\""};
    QTest::newRow("unknown command")
        << source({{9, {"Q: \\sinus x"}}})
        << QStringList{"9: unknown command \"\\sinus\" in \"\\sinus x\""};
    QTest::newRow("too deep") << source({{10, {"A: x^{y^{z^2}}"}}})
                              << QStringList{"10: powers, indices and fractions nested more than "
                                             "2 deep cannot be read on a picture in "
                                             "\"x^{y^{z^2}}\""};
    QTest::newRow("missing picture")
        << source({{2, {"A: picture: missing.png"}}})
        << QStringList{"2: picture \"missing.png\": there is no such file; "
                       "check the name, which is read beside the "
                       "text"};
    QTest::newRow("empty picture") << source({{2, {"A: picture: empty.png"}}})
                                   << QStringList{"2: picture \"empty.png\": an empty file"};
    QTest::newRow("not a picture")
        << source({{9, {"Q: picture: notes.png"}}})
        << QStringList{"9: picture \"notes.png\": not a picture of a kind that can be read; "
                       "save it as PNG, JPEG, GIF, BMP or SVG"};
    QTest::newRow("picture without a name")
        << source({{3, {"A: picture:"}}})
        << QStringList{"3: \"picture:\" needs the name of a picture file"};
    // Two spellings of one path lead to the same file, and the fault goes to the later answer. The
    // path passes through "pictures", so the test makes that folder.
    QTest::newRow("same picture twice")
        << source({{2, {"A: picture: red.png"}}, {3, {"A: picture: ./pictures/../red.png"}}})
        << QStringList{"3: answer 2 of question 1 is the same as answer 1"};
    // The spellings differ but give the same formula, so comparing the texts alone would miss the
    // repeat.
    QTest::newRow("same formula, spelled otherwise")
        << source({{2, {"A: x^(n+1)"}}, {3, {"A: x^{n+1}"}}})
        << QStringList{"3: answer 2 of question 1 is the same as answer 1"};
    QTest::newRow("unknown equals rule")
        << source({{1, {"# equals: sometimes", "Q: q1"}}})
        << QStringList{"1: \"# equals:\" takes \"on\", \"off\" or \"auto\", not \"sometimes\""};
}

void AuthoringTest::faultsNameTheirLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, errors);

    const ScratchFolder folder;
    folder.writeBytes("empty.png", {});
    folder.writeBytes("notes.png", "not a picture");
    writeImage(folder, "red.png", {40, 20}, Qt::red);
    QDir().mkpath(folder.filePath("pictures"));
    // Comparing the whole list also catches a second fault that follows from the first.
    QCOMPARE(errorLines(QuestionSet::parse(text, folder.path()).errors()), errors);
}

void AuthoringTest::pictureAnswerShowsThePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");

    // The expected sizes are worked out from the room in the frame. The 2000 x 100 picture takes
    // the full width and a twentieth of it as height; the 300 x 600 one takes the full height and
    // half of it as width.
    const QRect &area = AnswerPictureArea;
    QTest::newRow("smaller: enlarged to fit")
        << "small.png" << QSize(100, 30) << QSize(100 * area.height() / 30, area.height());
    // A picture of pixels grows to twice its size at most, so 10 x 6 becomes 20 x 12 and leaves
    // room around it. The 8 x 8 drawing in the last row has no such limit and fills the height.
    QTest::newRow("tiny: enlarged twice at most") << "tiny.png" << QSize(10, 6) << QSize(20, 12);
    QTest::newRow("wider: fits across") << "pictures/wide.bmp" << QSize(2000, 100)
                                        << QSize(area.width(), 100 * area.width() / 2000);
    QTest::newRow("taller: fits upright")
        << "tall.jpg" << QSize(300, 600) << QSize(300 * area.height() / 600, area.height());
    QTest::newRow("drawing") << "square.svg" << QSize(400, 400)
                             << QSize(area.height(), area.height());
    QTest::newRow("small drawing fills its room")
        << "dot.svg" << QSize(8, 8) << QSize(area.height(), area.height());
}

// The picture is scaled to fit, its proportions kept, and centred in the frame.
void AuthoringTest::pictureAnswerShowsThePicture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QSize, shown);

    const ScratchFolder folder;
    const QColor blue(0, 0, 255);
    // Drawings are written as text, because QImage has no writer for SVG. The rectangle covers the
    // whole view, so the blue area found later is the whole picture.
    if (name.endsWith(".svg"))
        folder.writeBytes(name, QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' "
                                               "width='%1' height='%2' viewBox='0 0 %1 %2'>"
                                               "<rect width='%1' height='%2' fill='#0000ff'/>"
                                               "</svg>")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .toUtf8());
    else
        writeImage(folder, name, size, blue);
    const QuestionSet set =
        QuestionSet::parse(source({{2, {"A: picture: " + name.toUtf8()}}}), folder.path());
    if (name.endsWith(".svg") && !QImageReader::supportedImageFormats().contains("svg")) {
        // A build without Qt's SVG plugin (the Windows one) says what to do with the drawing.
        const QString errors = errorLines(set.errors()).join('\n');
        QVERIFY2(errors.contains(name + "\": an SVG drawing") &&
                     errors.contains("save the drawing as PNG"),
                 qPrintable(errors));
        return;
    }
    QVERIFY2(set.isValid(), qPrintable(errorLines(set.errors()).join('\n')));
    const DrawnImages drawn = drawQuestionImages(set);
    QVERIFY2(drawn.errors.isEmpty(), qPrintable(errorLines(drawn.errors).join('\n')));

    const QImage &answer = drawn.questions.front().answers.front();
    const QRect area = areaOf(answer, blue);
    const QString shownArea = QStringLiteral("%1 × %2").arg(area.width()).arg(area.height());
    // One pixel either way allows for rounding when scaling and for blended edge pixels that
    // areaOf() leaves out.
    QVERIFY2(std::abs(area.width() - shown.width()) <= 1, qPrintable(shownArea));
    QVERIFY2(std::abs(area.height() - shown.height()) <= 1, qPrintable(shownArea));
    QVERIFY(AnswerPictureArea.contains(area));
    // The size that the drawing code reports for an answer must be the area these tests worked out
    // from the frame.
    QCOMPARE(pictureArea(PlannedPicture::Kind::Answer), AnswerPictureArea.size());
    QVERIFY(std::abs(area.center().x() - AnswerInterior.center().x()) <= 1);
    QVERIFY(std::abs(area.center().y() - AnswerInterior.center().y()) <= 1);
}

// The editor reads a set as zarnivo-set does: a picture is named from the folder of the text,
// wherever the editor was started.
void AuthoringTest::draftNamesPicturesFromTheTextsFolder()
{
    const ScratchFolder folder;
    writeImage(folder, "lesson/map.png", {60, 30}, Qt::blue);
    const QByteArray text = source({{2, {"A: picture: map.png"}}});
    SetDraft draft;
    // The text names "map.png" alone, while the file is in "lesson" and the working directory is
    // the folder above it. The picture is found only if the second argument is used.
    draft.update(text, folder.filePath("lesson"));
    QVERIFY2(draft.faults().isEmpty(), qPrintable(errorLines(draft.faults()).join('\n')));
    // Entry 1 is the first answer's picture in both lists. The JPEG bytes are compared, so the
    // draft has to draw and encode exactly as the whole set does.
    QCOMPARE(draft.picturesOf(0)[1].jpeg,
             drawQuestionSet(QuestionSet::parse(text, folder.filePath("lesson"))).files[1].jpeg);

    // Without the folder the same text must be read anew and give a fault: the draft may not keep
    // the picture or the folder of the update before.
    draft.update(text);
    QCOMPARE(errorLines(draft.faults()),
             QStringList{"2: picture \"map.png\": there is no such file; check the name, which "
                         "is read beside the text"});
}

void AuthoringTest::equalsSigns_data()
{
    QTest::addColumn<QByteArrayList>("lines"); // the first question and its first answer
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("answer");

    // The last of the lines is the answer; those before it are the question with any rule lines
    // above it. The rows without a rule show what the automatic choice does with formulas,
    // sentences and relations.
    QTest::newRow("formulas") << QByteArrayList{"Q: 2 + 2", "A: 4"} << true << true;
    QTest::newRow("sentence question")
        << QByteArrayList{"Q: Столиця України", "A: Київ"} << false << false;
    QTest::newRow("sentence answer")
        << QByteArrayList{"Q: sqrt(-1)", "A: не існує"} << true << false;
    QTest::newRow("a relation of its own")
        << QByteArrayList{"Q: x^2 - 4 = 0", "A: x = ±2"} << false << false;
    QTest::newRow("off") << QByteArrayList{"# equals: off", "Q: 2 + 2", "A: 4"} << false << false;
    QTest::newRow("on") << QByteArrayList{"#equals:ON", "Q: Столиця України", "A: Київ"} << true
                        << true;
    QTest::newRow("auto again") << QByteArrayList{"# equals: off", "# equals: auto", "Q: 2 + 2",
                                                  "A: 4"}
                                << true << true;
}

void AuthoringTest::equalsSigns()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(bool, question);
    QFETCH(bool, answer);

    const QByteArrayList answerLine{lines.takeLast()};
    const QuestionSet set = QuestionSet::parse(source({{1, lines}, {2, answerLine}}));
    QVERIFY2(set.isValid(), qPrintable(errorLines(set.errors()).join('\n')));
    const Question &first = set.questions().front();
    QCOMPARE(questionTakesEquals(first), question);
    QCOMPARE(answerTakesEquals(first, first.answers.front()), answer);

    // The pictures drawn are those with the signs and without the others.
    const DrawnImages drawn = drawQuestionImages(set);
    const QList<PlannedPicture> planned = picturesOfQuestion(first, 1);
    // The planned pictures must carry the same decision as the two functions tested above, and the
    // images must be those drawn from the plan.
    QCOMPARE(planned[0].equalsSign, question);
    QCOMPARE(planned[1].equalsSign, answer);
    QCOMPARE(drawn.questions.front().question, drawImage(planned[0]).image);
    QCOMPARE(drawn.questions.front().answers.front(), drawImage(planned[1]).image);
    // Drawing the question with the opposite setting must change the image; otherwise the equal
    // images above would say nothing about the sign.
    PlannedPicture otherwise = planned[0];
    otherwise.equalsSign = !question;
    QVERIFY(drawn.questions.front().question != drawImage(otherwise).image);
    // The rule holds from its line on.
    QVERIFY(questionTakesEquals(set.questions()[1]) ==
            (set.questions()[1].equals != EqualsSigns::Off));
}

// Every construct, sentences of 80 letters and the teacher's own pictures make 240 pictures
// the checker finds ready for a test.
void AuthoringTest::everyConstructMakesASetTheCheckerAccepts()
{
    // Takes the place of the first questions of the set, one construct or family of them to an
    // entry. New ones can be added up to QuestionCount; beyond that the loop would not reach them.
    const QByteArrayList questions{
        "x^2 + x^(n+1) + x^{n+1}",
        "a_n + a_{n+1} + x_1^2",
        "log_2 x + sin^2 alpha + \\cos^2\\beta",
        "(a+b)/(a-b) + \\frac{a+b}{a-b}",
        "(1/2)/(3/4) + pi/2",
        "sqrt(x) + \\sqrt{b^2 - 4ac}",
        "root(3, x) + \\sqrt[3]{x}",
        "|x| + |(a/b)| + 30deg + 30^\\circ",
        "a <= b, c >= d, e != f, g ~= h",
        "a \\le b \\ge c \\ne d \\approx e",
        "a \\cdot b \\times c \\div d \\pm e \\mp f",
        "\\infty, x \\in A, y \\notin B, A \\subset B",
        "A \\cup B \\cap C, \\angle A \\perp b \\parallel c",
        "x \\to 0 \\Rightarrow y \\Leftrightarrow z",
        "\\triangle ABC, \\vec{a}, \\overline{AB}",
        "alpha beta gamma delta epsilon zeta eta theta",
        "iota kappa lambda mu nu xi omicron pi rho",
        "sigma tau upsilon phi chi psi omega",
        "\\Gamma \\Delta \\Theta \\Lambda \\Xi \\Pi \\Sigma \\Phi \\Psi \\Omega",
        "Хто з українських письменників написав поему «Кавказ» і в якому році її було видано?",
        "picture: pictures/triangle.png",
    };
    QByteArray text;
    const ScratchFolder folder;
    writeImage(folder, "pictures/triangle.png", {800, 300}, Qt::darkGreen);
    writeImage(folder, "map.jpg", {100, 40}, Qt::darkBlue);
    for (int n = 1; n <= QuestionSet::QuestionCount; ++n) {
        // Questions past the end of the list are plain "q22", "q23" and so on, which are all
        // different.
        const QByteArray question =
            n <= questions.size() ? questions[n - 1] : "q" + QByteArray::number(n);
        text += "Q: " + question + "\n";
        text += "A: Правильну відповідь записано тут, у першому з семи рядків.\n";
        text += "A: picture: map.jpg\n";
        // The sentence and the picture are answers 1 and 2, so the numbered ones start at 3.
        for (int k = 3; k <= QuestionSet::AnswerCount; ++k)
            text += "A: a" + QByteArray::number(k) + "\n";
    }
    const QuestionSet set = QuestionSet::parse(text, folder.path());
    QVERIFY2(set.isValid(), qPrintable(errorLines(set.errors()).join('\n')));
    const DrawnSet drawn = drawQuestionSet(set);
    QVERIFY2(drawn.errors.isEmpty(), qPrintable(errorLines(drawn.errors).join('\n')));
    // 30 questions with one question picture and seven answers each: 30 x 8 = 240.
    QCOMPARE(drawn.files.size(), 240);

    // The set's pictures and the artwork go into the folder in one write, and the checker then
    // reads the folder from disk.
    const QString target = folder.filePath("test");
    QCOMPARE(writePictureFiles(
                 target, drawn.files + artworkFor(target, testArtwork(set.artwork())).files, false)
                 .failure,
             std::nullopt);
    const FolderCheck check(target);
    QVERIFY2(check.isReady(), qPrintable(check.report().join('\n')));
}

void AuthoringTest::proofSheetShowsEveryQuestion()
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    // Fails where the program is not installed, and does not skip, so the proof sheet cannot go
    // untested unnoticed.
    QVERIFY2(!pdftoppm.isEmpty(), "pdftoppm (poppler-utils, installed by scripts/deps) is needed");
    const ScratchFolder folder;
    folder.writeBytes("set.txt", source());
    QProcess tool;
    // The process inherits the scratch folder as its working directory, so the short file names
    // are read and written there.
    tool.start(QStringLiteral(ZARNIVO_SET), {"--proof", "proof.pdf", "set.txt", "pictures"});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    // The last answer of the last question: the pictures are made along with the proof sheet.
    QVERIFY(QFileInfo::exists(folder.filePath("pictures/I30z7.jpg")));

    QProcess render;
    render.start(pdftoppm, {"-r", "48", "-png", "proof.pdf", "page"});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    // Two questions to a page, each with its right answer framed in green.
    const QStringList pages = QDir(folder.path()).entryList({"page-*.png"}, QDir::Files);
    // 30 questions at two to a page.
    QCOMPARE(pages.size(), 15);
    const QImage page(folder.filePath(pages.front()));
    QVERIFY(!page.isNull());
    int greenRows = 0;
    for (int y = 0; y < page.height(); ++y) {
        int green = 0;
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            // Adds 1 for each clearly green pixel: bright in green, dark in red and blue.
            green += pixel.green() > 90 && pixel.red() < 60 && pixel.blue() < 60;
        }
        // A row counts when more than a quarter of it is green, as along the top or bottom edge of
        // a frame. The two sides of a frame add only a few pixels to a row.
        greenRows += green > page.width() / 4;
    }
    // Two frames have four such edges, so 12 rows leave three for each. A filled green area, or
    // frames around more answers, would go over that.
    QCOMPARE(greenRows > 0 && greenRows <= 12, true);

    // A proof sheet that cannot be written leaves everything as it was.
    tool.start(QStringLiteral(ZARNIVO_SET), {"--proof", "none/proof.pdf", "set.txt", "other"});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(!QFileInfo::exists(folder.filePath("other")));

    // Nor does one that the disk cuts short: the old sheet stays whole.
    QFile sheet(folder.filePath("proof.pdf"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    // Kept for the two failures that follow, each of which must leave these bytes in place.
    const QByteArray old = sheet.readAll();
    sheet.close();
    {
        // The sheet for the same set would need about the old length, so half of it is too little.
        // The block ends the limit before the checks and the next run.
        const FileSizeLimit fullDisk(rlim_t(old.size() / 2));
        tool.start(QStringLiteral(ZARNIVO_SET), {"--proof", "proof.pdf", "set.txt", "other"});
        QVERIFY(tool.waitForFinished(60000));
    }
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    QCOMPARE(sheet.readAll(), old);
    sheet.close();
    QVERIFY(!QFileInfo::exists(folder.filePath("other")));

    // Nor one whose last step, the rename over the old sheet, fails.
    const ToolRun failed = runTool(
        QStringLiteral(ZARNIVO_SET), {"--proof", "proof.pdf", "set.txt", "other"},
        {"LD_PRELOAD=" CALL_FAULT, "ZARNIVO_FAULT_CALL=rename",
         "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0"});
    // The preloaded library makes the rename fail. The tool's ASAN_OPTIONS repeat the value of
    // this process and add to it, because an entry in the settings replaces the inherited one of
    // the same name.
    QCOMPARE(failed.status, 1);
    QVERIFY2(failed.err.contains("cannot write proof.pdf: Input/output error"),
             qPrintable(failed.err));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    QCOMPARE(sheet.readAll(), old);
    QVERIFY(!QFileInfo::exists(folder.filePath("other")));
}

// Every right answer of the second sample equals its question wherever the question has a
// value, and every wrong one differs somewhere.
void AuthoringTest::secondSampleIsRight()
{
    QFile file(QStringLiteral(SECOND_SAMPLE_SET));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QuestionSet set = QuestionSet::parse(file.readAll());
    QVERIFY2(set.isValid(), qPrintable(errorLines(set.errors()).join('\n')));
    const DrawnSet drawn = drawQuestionSet(set);
    QVERIFY2(drawn.errors.isEmpty(), qPrintable(errorLines(drawn.errors).join('\n')));

    // Each point gives a value to every name the sample may use. The signs of a, b and x vary, so
    // answers that agree only for positive numbers are told apart; m and n are whole, so a
    // negative number raised to them still has a value.
    const QList<Values> points{
        {{"a", 1.7}, {"b", 0.6}, {"x", 0.7}, {"m", 3}, {"n", 2}},
        {{"a", -0.8}, {"b", 1.9}, {"x", -1.3}, {"m", 2}, {"n", 5}},
        {{"a", 2.3}, {"b", -1.4}, {"x", 2.2}, {"m", 4}, {"n", 1}},
        {{"a", 0.4}, {"b", 3.1}, {"x", 4.1}, {"m", 5}, {"n", 3}},
    };
    for (const Question &question : set.questions()) {
        for (qsizetype k = 0; k < question.answers.size(); ++k) {
            const SourceText &answer = question.answers[k];
            bool holds = true;
            int compared = 0;
            for (const Values &point : points) {
                const std::optional<double> left = valueOf(question.leftSide.formula, point);
                // A point where the question has no finite value says nothing about the answers
                // and is passed over.
                if (!left || !std::isfinite(*left))
                    continue;
                const std::optional<double> right = valueOf(answer.formula, point);
                // The right answer, k = 0, must have a value wherever the question has one. A
                // wrong answer may lack it, and that counts as a difference in the next step.
                QVERIFY2(k > 0 || right, qPrintable("no value: " + answer.text));
                // The allowed error grows with the value but never falls below 1e-9: for 250 it is
                // 2.5e-7, for 0.01 still 1e-9. An infinite or NaN answer fails the comparison and
                // so counts as different.
                holds = holds && right &&
                        std::abs(*left - *right) < 1e-9 * std::max(1.0, std::abs(*left));
                ++compared;
            }
            // With no point compared, `holds` would still be true and the right answer would pass
            // untested.
            QVERIFY2(compared > 0, qPrintable("no value: " + question.leftSide.text));
            QVERIFY2(holds == (k == 0), qPrintable(question.leftSide.text + " = " + answer.text));
        }
    }
}

// "Q: sentence picture: file" sets the sentence at the top and the picture under it, in one frame.
void AuthoringTest::sentenceStandsOverItsPicture()
{
    const ScratchFolder folder;
    const QColor blue(0, 0, 255);
    writeImage(folder, "graph.png", {400, 240}, blue);
    const QuestionSet set = QuestionSet::parse(
        source({{1, {"Q: За графіком знайдіть швидкість. picture: graph.png"}}}), folder.path());
    QVERIFY2(set.isValid(), qPrintable(errorLines(set.errors()).join('\n')));
    const SourceText &question = set.questions().front().leftSide;
    QVERIFY(question.hasCaption());
    // The text keeps the whole line after "Q:", the picture's name included; hasCaption() is what
    // tells that a sentence stands before it.
    QCOMPARE(question.text, "За графіком знайдіть швидкість. picture: graph.png");
    const DrawnImages drawn = drawQuestionImages(set);
    QVERIFY2(drawn.errors.isEmpty(), qPrintable(errorLines(drawn.errors).join('\n')));

    const QImage &image = drawn.questions.front().question;
    const QRect interior = frameInterior(image.rect(), FrameStyle::Question);
    const QRect picture = areaOf(image, blue);
    // The blue area is found by its colour, since the height left under the sentence is not known
    // here. Only its distance from the frame and its centring across are fixed.
    QVERIFY(interior.adjusted(3, 3, -3, -3).contains(picture));
    QVERIFY(std::abs(picture.center().x() - interior.center().x()) <= 1);
    // The sentence's ink is all above the picture.
    int lowestText = -1;
    for (int y = interior.top(); y < picture.top(); ++y)
        for (int x = interior.left(); x <= interior.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96)
                lowestText = y;
    // The rows are read downwards, so this is the last one with dark ink above the picture. It
    // stays -1 when the sentence was not drawn, and the check then fails.
    QVERIFY(lowestText > interior.top());
    for (int y = picture.top(); y <= interior.bottom(); ++y)
        for (int x = interior.left(); x <= interior.right(); ++x)
            if (!picture.contains(x, y))
                QVERIFY(qGray(image.pixel(x, y)) >= 96);
}

QTEST_MAIN(AuthoringTest)
#include "tst_authoring.moc"
