// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The test engine: questions on screen, the answer timer, answers and score, grading and the
// results log.
#include "CaptionLabel.h"
#include "FixedTextBox.h"
#include "GradeTable.h"
#include "Guard.h"
#include "JpegPicture.h"
#include "Matem1.h"
#include "Matem1Layout.h"
#include "PictureBox.h"
#include "PicturePlaces.h"
#include "PieGauge.h"
#include "ProgramWindows.h"
#include "StatusBar.h"
#include "SystemColours.h"
#include "TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

#include <array>
#include <memory>
#include <set>

namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Lime(0, 255, 0);
const QColor Fuchsia(255, 0, 255);

// The eight answer places, in two columns with rows 80 apart. The tests number slots from 1, so
// slot n is Slots.at(n - 1); slot 8, at (416, 408), is where I1z8 is expected to stay.
const QList<QPoint> Slots = {{16, 168},  {16, 248},  {16, 328},  {16, 408},
                             {416, 168}, {416, 248}, {416, 328}, {416, 408}};

// True when every line of the text box's line `line` stands wholly inside its visible area.
bool wholeLineInView(const QPlainTextEdit &box, int line)
{
    // Blocks are numbered from 0, the same as the indexes of the list got by splitting the plain
    // text at newlines, so the tests can use one line number for both.
    const QTextBlock block = box.document()->findBlockByNumber(line);
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    const QRect view = box.viewport()->rect();
    // Both ends must be inside, because a line can start in view and still run or wrap past the
    // edge.
    return view.contains(box.cursorRect(QTextCursor(block))) && view.contains(box.cursorRect(end));
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each row of its data, so
// every row gets a freshly built program. A slot ending in _data fills the rows for the slot whose
// name it extends.
class EngineTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutPutsCorrectTileInDrawnSlot_data();
    void layoutPutsCorrectTileInDrawnSlot();
    void layoutStartsEachQuestionFromHome();
    void questionShowsItsOwnEightFiles();
    void afterLastQuestionOnlyResultsAreShown();

    void firstQuestionComesUpAtOneInBlue();
    void gaugeTurnsRedOnTheTickThatFindsSeventyFive();
    void questionTimesOutOnItsHundredthTick();
    void questionAfterTimeOutComesUpAtTwo();
    void timeOutOfLastQuestionLeavesHiddenGaugeAtOne();
    void clickAtHundredIsAnOrdinaryAnswer();

    void scoreBandsColourGaugeAndCaption_data();
    void scoreBandsColourGaugeAndCaption();
    void wrongAnswersLeaveScoreAndColour();

    void gradeFollowsScore_data();
    void gradeFollowsScore();
    void resultsViewReplacesTestView();
    void resultsLogGrowsByFourLinesPerTest();

    void missingFileHoldsTestAtItsQuestion_data();
    void missingFileHoldsTestAtItsQuestion();
    void fixedTileRetriesQuestionUntilFileReturns();
    void missingFileOfFirstQuestionStopsTestStart();

    void markerTakesNoClick();
    void wholeTestByClicksOnTheWindow();

private:
    void startTest();
    void answerCorrectly(int times);
    void answerWrongly(int times);
    void tick(int times);
    void clickOnWindow(QPoint clientPoint);
    // Returns 1 to 8, or 0 when the tile stands at none of the places in Slots.
    int slotOf(QWidget *tile) const;

    // Collects the messages that the tests compare. take() hands them over and empties the list,
    // while messages() only looks at them.
    std::unique_ptr<ErrorRecorder> m_errors;
    // Gives the tests the scripted random draws and the folder the picture files are in. Declared
    // after m_errors, so it would also be destroyed first without cleanup().
    std::unique_ptr<RunningProgram> m_program;
};

void EngineTest::init()
{
    // The recorder is made first, so that it is already there while the program is being built.
    m_errors = std::make_unique<ErrorRecorder>();
    m_program = std::make_unique<RunningProgram>();
}

void EngineTest::cleanup()
{
    // The reverse of the order in init(): the recorder has to outlive the program.
    m_program.reset();
    m_errors.reset();
}

// With nothing scripted, the draw always takes the first pool entry, so the questions come in
// the order 1, 2, ..., 20, each with its correct tile in slot 1.
// Handlers are run as Qt runs them, through the guard.
void EngineTest::startTest()
{
    guarded([] { F1->PohzClick(); });
}

void EngineTest::answerCorrectly(int times)
{
    // Calls the handler directly, so it does not matter where the correct tile stands or whether
    // it is visible. A count of 0 does nothing, which the 0-point row of gradeFollowsScore relies
    // on.
    for (int i = 0; i < times; ++i)
        guarded([] { F1->PravClick(); });
}

void EngineTest::answerWrongly(int times)
{
    for (int i = 0; i < times; ++i)
        guarded([] { F1->ProcolClick(); });
}

void EngineTest::tick(int times)
{
    // Runs the tick handler by hand, so a test can stop after an exact number of ticks without
    // waiting for real time to pass.
    for (int i = 0; i < times; ++i)
        guarded([] { F1->T1Timer(); });
}

void EngineTest::clickOnWindow(QPoint clientPoint)
{
    // The window overload hit-tests, so the topmost visible control under the point gets it.
    const QPoint point = F1->clientArea()->mapTo(F1, clientPoint);
    // The mouse event goes to the window and needs window coordinates. The point comes in
    // client-area coordinates, the same ones the tiles' pos() uses, and mapTo() adds the offset
    // between the two.
    QTest::mouseClick(F1->windowHandle(), Qt::LeftButton, {}, point);
}

int EngineTest::slotOf(QWidget *tile) const
{
    // indexOf() gives -1 for a position not in the list, which the + 1 turns into 0.
    return Slots.indexOf(tile->pos()) + 1;
}

void EngineTest::layoutPutsCorrectTileInDrawnSlot_data()
{
    QTest::addColumn<int>("slot");
    // Stops at 7: slot 8 belongs to I1z8 and is never drawn for the correct tile.
    for (int slot = 1; slot <= 7; ++slot)
        QTest::addRow("slot %d", slot) << slot;
}

void EngineTest::layoutPutsCorrectTileInDrawnSlot()
{
    QFETCH(int, slot);
    // The draw counts from 0 and slots from 1, so a scripted 4 must put the correct tile in slot
    // 5.
    m_program->random().push({slot - 1});

    guarded([] { F1->VibClick(); });

    const auto &tiles = F1->answerTiles();
    std::set<int> taken;
    for (PictureBox *tile : tiles)
        taken.insert(slotOf(tile));
    // Eight different values, none of them 0, mean that each slot holds exactly one tile.
    QCOMPARE(int(taken.size()), 8);
    QVERIFY(!taken.count(0));
    QCOMPARE(slotOf(F1->I1z1), slot);
    QCOMPARE(F1->IOk->pos(), F1->I1z1->pos());
    QCOMPARE(slotOf(F1->I1z8), 8);
    // The correct tile changes places with the tile whose home is the drawn slot. With slot 5,
    // tile 5 goes to slot 1 and tiles 2, 3, 4, 6 and 7 stay. With slot 1 no home in this loop
    // matches, so nothing moves.
    for (int home = 2; home <= 7; ++home)
        QCOMPARE(slotOf(tiles.at(home - 1)), home == slot ? 1 : home);
}

void EngineTest::layoutStartsEachQuestionFromHome()
{
    // Leaves tiles 1 and 7 exchanged. The second layout draws 0 and must bring all eight home; one
    // that started from the places left by the first could keep the exchange.
    m_program->random().push({6});
    guarded([] { F1->VibClick(); });
    QCOMPARE(slotOf(F1->I1z1), 7);

    m_program->random().push({0});
    guarded([] { F1->VibClick(); });

    const auto &tiles = F1->answerTiles();
    for (int slot = 1; slot <= 8; ++slot)
        QCOMPARE(slotOf(tiles.at(slot - 1)), slot);
    QCOMPARE(F1->IOk->pos(), Slots.first());
}

void EngineTest::questionShowsItsOwnEightFiles()
{
    // Question 7 drawn first; its files have sizes no other question's have.
    m_program->random().push({6});
    // The files are written before the test starts, since starting it loads the first question.
    // The widths 500 and 301 to 307 then tell which file ended up in which control.
    m_program->folder().writePicture("I7.jpg", QSize(500, 100));
    for (int answer = 1; answer <= 7; ++answer)
        m_program->folder().writePicture(QStringLiteral("I7z%1.jpg").arg(answer),
                                         QSize(300 + answer, 60));

    startTest();

    QCOMPARE(F1->testState().CurrentQuestion, 7);
    QCOMPARE(F1->I1->picture()->width(), 500);
    for (int answer = 1; answer <= 7; ++answer) {
        PictureBox *tile = F1->answerTiles().at(answer - 1);
        QCOMPARE(tile->picture()->width(), 300 + answer);
        QVERIFY(tile->isVisible());
    }
    // A question brings one picture of its own and seven answers; the eighth tile keeps the fixed
    // picture.
    QCOMPARE(F1->I1z8->picture()->width(), PicturePlaces::FixedTile.design.width());
    QVERIFY(F1->I1->isVisible());
    QVERIFY(F1->IOk->isVisible());
    QVERIFY(m_errors->messages().isEmpty());
}

void EngineTest::afterLastQuestionOnlyResultsAreShown()
{
    startTest();
    answerWrongly(19);
    // Position runs one ahead of the question on screen: 1 before any question has loaded, 2 while
    // the first is shown, 21 while the twentieth is.
    QCOMPARE(F1->testState().Position, 21);
    // Nothing may be loaded any more: the twentieth answer must not look for files.
    const QDir folder(m_program->folder().path());
    // With the folder empty, any attempt to load a picture would leave a message, and the check
    // for no messages below would fail.
    for (const QString &name : folder.entryList(QDir::Files))
        m_program->folder().remove(name);

    answerWrongly(1);

    QVERIFY(m_errors->messages().isEmpty());
    QCOMPARE(F1->testState().Position, 21);
    QVERIFY(!F1->T1->isActive());
    for (PictureBox *tile : F1->answerTiles())
        QVERIFY(!tile->isVisible());
    QVERIFY(!F1->I1->isVisible());
    QVERIFY(F1->M1->isVisible());
}

void EngineTest::firstQuestionComesUpAtOneInBlue()
{
    startTest();
    QCOMPARE(F1->G1->progress(), 1);
    QCOMPARE(F1->G1->foreColor(), Blue);
    QVERIFY(F1->T1->isActive());
}

void EngineTest::gaugeTurnsRedOnTheTickThatFindsSeventyFive()
{
    startTest();
    // The gauge starts at 1, so 74 ticks bring it to 75, still blue.
    tick(74);
    QCOMPARE(F1->G1->progress(), 75);
    QCOMPARE(F1->G1->foreColor(), Blue);

    // The colour depends on the value the tick finds, not the one it leaves: this tick finds 75,
    // turns the gauge red and moves it on to 76.
    tick(1);

    QCOMPARE(F1->G1->progress(), 76);
    QCOMPARE(F1->G1->foreColor(), Red);
}

void EngineTest::questionTimesOutOnItsHundredthTick()
{
    startTest();
    // From 1, 99 ticks bring the gauge to 100, and the question is still open. Only the next tick,
    // which finds 100, ends it.
    tick(99);
    QCOMPARE(F1->G1->progress(), 100);
    QCOMPARE(F1->testState().AnsweredCount, 0);

    tick(1);

    const TestState &state = F1->testState();
    // A time-out counts as a wrong answer: one more answered, none more correct, and the next
    // question comes up with the timer still running.
    QCOMPARE(state.AnsweredCount, 1);
    QCOMPARE(state.CorrectCount, 0);
    QCOMPARE(state.CurrentQuestion, 2);
    QCOMPARE(F1->SB1->panelText(1), QStringLiteral("  1 із 20"));
    QCOMPARE(F1->SB1->panelText(3), QStringLiteral("  0 із 1"));
    QCOMPARE(F1->G2->progress(), 0);
    QVERIFY(F1->T1->isActive());
}

void EngineTest::questionAfterTimeOutComesUpAtTwo()
{
    startTest();
    tick(100);
    // The tick that ends a question also counts for the one it brings up, so the new gauge goes
    // from 1 to 2 within the same tick.
    QCOMPARE(F1->G1->progress(), 2);
    QCOMPARE(F1->G1->foreColor(), Blue);

    // Starting at 2, the gauge reaches 100 after 98 ticks and the 99th times out, one tick fewer
    // than for the first question.
    tick(98);
    QCOMPARE(F1->testState().AnsweredCount, 1);
    tick(1);
    QCOMPARE(F1->testState().AnsweredCount, 2);
    QCOMPARE(F1->G1->progress(), 2);

    // After a click the next question has the full hundred ticks again.
    answerWrongly(1);
    QCOMPARE(F1->G1->progress(), 1);
}

void EngineTest::timeOutOfLastQuestionLeavesHiddenGaugeAtOne()
{
    startTest();
    answerWrongly(19);
    tick(100);

    QCOMPARE(F1->testState().AnsweredCount, 20);
    QVERIFY(F1->M1->isVisible());
    QVERIFY(!F1->G1->isVisible());
    // The gauge ends at 1 and not 2: no further question comes up to set it to 1 first, so the
    // final tick's own step takes it from 0 to 1.
    QCOMPARE(F1->G1->progress(), 1);
    QVERIFY(!F1->T1->isActive());
    QVERIFY(F1->N2->isEnabled());
}

void EngineTest::clickAtHundredIsAnOrdinaryAnswer()
{
    startTest();
    tick(99);

    // A full gauge does not close the question by itself. The answer still scores, and the next
    // gauge shows 1 because no tick took part.
    answerCorrectly(1);

    QCOMPARE(F1->testState().AnsweredCount, 1);
    QCOMPARE(F1->testState().CorrectCount, 1);
    QCOMPARE(F1->G1->progress(), 1);
}

void EngineTest::scoreBandsColourGaugeAndCaption_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<QColor>("gauge");
    QTest::addColumn<QColor>("caption");

    // Each correct answer is worth 5 points. The rows stand on both sides of the two edges: 40 is
    // red and 45 blue, 90 is blue and 95 lime.
    QTest::newRow("5 points") << 1 << Red << Red;
    QTest::newRow("40 points") << 8 << Red << Red;
    QTest::newRow("45 points") << 9 << Blue << Blue;
    QTest::newRow("90 points") << 18 << Blue << Blue;
    QTest::newRow("95 points") << 19 << Lime << Lime;
    // The twentieth answer also ends the test, so this row checks that the colours survive the
    // change to the results view.
    QTest::newRow("100 points") << 20 << Lime << Lime;
}

void EngineTest::scoreBandsColourGaugeAndCaption()
{
    QFETCH(int, correct);
    QFETCH(QColor, gauge);
    QFETCH(QColor, caption);
    startTest();

    answerCorrectly(correct);

    QCOMPARE(F1->G2->progress(), 5 * correct);
    QCOMPARE(F1->G2->foreColor(), gauge);
    QCOMPARE(F1->L1->fontColor(), caption);
    QCOMPARE(F1->testState().CorrectCount, correct);
}

void EngineTest::wrongAnswersLeaveScoreAndColour()
{
    startTest();
    answerCorrectly(9);
    answerWrongly(3);
    tick(100);

    QCOMPARE(F1->G2->progress(), 45);
    QCOMPARE(F1->G2->foreColor(), Blue);
    // Nine right, three wrong and one time-out make 13 answers, while the score stays at 9 * 5 =
    // 45.
    QCOMPARE(F1->testState().AnsweredCount, 13);
    QCOMPARE(F1->SB1->panelText(3), QStringLiteral("  9 із 13"));

    // The next test starts at 0 with the colour the last one left.
    answerWrongly(7);
    startTest();
    QCOMPARE(F1->G2->progress(), 0);
    QCOMPARE(F1->G2->foreColor(), Blue);
    // The caption goes back to red at the start of a test, although the gauge keeps its blue.
    QCOMPARE(F1->L1->fontColor(), Red);
}

// The grade of every score is tested with the grade table; here, that the score a test ends
// with reaches the results view: the scores on each side of a grade's edge, and each colour and
// form of the word.
void EngineTest::gradeFollowsScore_data()
{
    QTest::addColumn<int>("correct");
    for (const int correct : {0, 3, 4, 10, 11, 14, 15, 19, 20})
        QTest::addRow("%d points", 5 * correct) << correct;
}

void EngineTest::gradeFollowsScore()
{
    QFETCH(int, correct);
    // The expected values come from the grade table itself, so this test checks only that the
    // right score is looked up and its result displayed.
    const Grade expected = gradeForScore(5 * correct);
    startTest();

    answerCorrectly(correct);
    // Fills the test up to 20 answers, without which the results view would not appear. With 11
    // correct, 9 wrong ones follow and the score is 55.
    answerWrongly(20 - correct);

    QCOMPARE(F1->L6->caption(), expected.digits);
    QCOMPARE(F1->L6->fontColor(), expected.color);
    QCOMPARE(F1->L7->caption(), expected.word);
    QCOMPARE(F1->L7->fontColor(), expected.color);
    // The left edge changes with the word, so it comes from the grade; the top is the same for
    // every grade.
    QCOMPARE(F1->L7->pos(), QPoint(expected.wordLeft, 272));
    QCOMPARE(F1->L6->pos(), QPoint(592, 168));
    // Each label has grown to the right to fit its new caption.
    for (CaptionLabel *label : {F1->L6, F1->L7, F1->L3}) {
        const QFontMetrics metrics(label->captionFont());
        QCOMPARE(label->size(),
                 QSize(metrics.horizontalAdvance(label->caption()), metrics.height()));
    }
}

void EngineTest::resultsViewReplacesTestView()
{
    startTest();
    answerCorrectly(20);

    for (QWidget *shown : std::initializer_list<QWidget *>{F1->G2, F1->L1, F1->L3, F1->L4, F1->L5,
                                                           F1->L6, F1->L7, F1->M1})
        QVERIFY(shown->isVisible());
    for (QWidget *hidden : std::initializer_list<QWidget *>{F1->G1, F1->L2, F1->I1z8, F1->I1,
                                                            F1->IOk, F1->Zas, F1->ZasPol})
        QVERIFY(!hidden->isVisible());
    using namespace Matem1Layout;
    QCOMPARE(F1->G2->geometry(), QRect(ScoreGaugePlace, ResultsView.scoreGauge));
    QCOMPARE(F1->G2->percentFont().pixelSize(), 96);
    QCOMPARE(F1->L1->pos(), QPoint(ScoreCaptionPlace.x(), ResultsView.scoreCaptionTop));
    QCOMPARE(F1->L3->pos(), QPoint(ResultsView.headingLeft, HeadingPlace.y()));
    QCOMPARE(F1->L3->caption(), QStringLiteral(" Повідомте результат тестування вчителю"));
    QCOMPARE(F1->L3->captionFont().pixelSize(), 29);
    QVERIFY(F1->N2->isEnabled());
    QCOMPARE(F1->SB1->panelText(1), QStringLiteral("  20 із 20"));
    QCOMPARE(F1->SB1->panelText(3), QStringLiteral("  20 із 20"));
}

void EngineTest::resultsLogGrowsByFourLinesPerTest()
{
    startTest();
    answerCorrectly(13);
    answerWrongly(7);
    for (int line = 14; line < 18; ++line)
        QVERIFY(wholeLineInView(*F1->M1, line));
    startTest();
    answerWrongly(20);

    const QStringList lines = F1->M1->toPlainText().split(QLatin1Char('\n'));
    // Two tests add four lines each to the first 14, making 22. Starting a second test must not
    // clear the first one's entry.
    QCOMPARE(lines.size(), 14 + 8);
    QCOMPARE(lines.at(13), QStringLiteral("11 балів - 100% правильних відповідей;"));
    const QStringList log = lines.mid(14);
    QCOMPARE(log, (QStringList{
                      "",
                      " Спроба № 1",
                      " Ви правильно виконали 13 із 20 завдань,",
                      " що становить 65% ",
                      "",
                      " Спроба № 2",
                      " Ви правильно виконали 0 із 20 завдань,",
                      " що становить 0% ",
                  }));
    QCOMPARE(F1->testState().AttemptNumber, 2);

    // The newest entry is in view after each test, and every line can be scrolled into view.
    for (int line = 18; line < 22; ++line)
        QVERIFY2(wholeLineInView(*F1->M1, line), qPrintable(lines.at(line)));
    QScrollBar *bar = F1->M1->verticalScrollBar();
    std::set<int> reached;
    // Goes through every scroll position and notes the lines wholly visible at each. The set
    // counts a line once however often it is seen, so its size must reach the number of lines.
    for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
        bar->setValue(value);
        for (int line = 0; line < lines.size(); ++line) {
            if (wholeLineInView(*F1->M1, line))
                reached.insert(line);
        }
    }
    QCOMPARE(int(reached.size()), lines.size());
}

void EngineTest::missingFileHoldsTestAtItsQuestion_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QColor>("scoreColor");

    // The score gauge's colour before any answer has scored. Only the right answer, worth 5
    // points, replaces it, with red.
    const QColor unset = SystemColours::inactiveCaption();
    QTest::newRow("right answer") << "right" << 1 << Red;
    QTest::newRow("wrong answer") << "wrong" << 0 << unset;
    QTest::newRow("time-out") << "time-out" << 0 << unset;
}

void EngineTest::missingFileHoldsTestAtItsQuestion()
{
    QFETCH(QString, ending);
    QFETCH(int, correct);
    QFETCH(QColor, scoreColor);
    // Question 1 stays complete, so the failure comes when its ending brings up question 2. The
    // width of 400 shows later that I2.jpg was loaded before the missing file was reached.
    m_program->folder().remove("I2z4.jpg");
    m_program->folder().writePicture("I2.jpg", QSize(400, 90));
    startTest();

    if (ending == "right")
        answerCorrectly(1);
    else if (ending == "wrong")
        answerWrongly(1);
    else
        tick(100);

    QCOMPARE(m_errors->take(), QStringList{"Cannot open file I2z4.jpg."});
    const TestState &state = F1->testState();
    // CurrentQuestion already names the question that failed, but Position does not move on, so
    // the next attempt takes the same question again.
    QCOMPARE(state.CurrentQuestion, 2);
    QCOMPARE(state.Position, 2);
    QCOMPARE(state.AnsweredCount, 1);
    QCOMPARE(state.CorrectCount, correct);
    QCOMPARE(F1->G2->progress(), 5 * correct);
    QCOMPARE(F1->G2->foreColor(), scoreColor);
    QCOMPARE(F1->SB1->panelText(1), QStringLiteral("  1 із 20"));
    // The timer is stopped, so no time-out can follow, and N2 stays disabled. The eighth tile,
    // checked as visible below, is the one answer tile left to click.
    QVERIFY(!F1->T1->isActive());
    QVERIFY(!F1->N2->isEnabled());
    // This holds for the time-out too: the failed load cuts the tick short before its own step on
    // the gauge.
    QCOMPARE(F1->G1->progress(), 0);
    // The pictures before the missing one are loaded but not shown.
    QCOMPARE(F1->I1->picture()->width(), 400);
    QVERIFY(!F1->I1->isVisible());
    for (int answer = 1; answer <= 7; ++answer)
        QVERIFY(!F1->answerTiles().at(answer - 1)->isVisible());
    QVERIFY(!F1->IOk->isVisible());
    QVERIFY(F1->I1z8->isVisible());
    QVERIFY(F1->G1->isVisible());
    QVERIFY(F1->G2->isVisible());
}

void EngineTest::fixedTileRetriesQuestionUntilFileReturns()
{
    m_program->folder().remove("I2z4.jpg");
    startTest();
    answerWrongly(1);
    QCOMPARE(m_errors->take().size(), 1);

    // A point inside slot 8, 200 right of and 40 below its corner. The click counts as another
    // wrong answer and tries question 2 again.
    clickOnWindow(QPoint(416 + 200, 408 + 40));
    QCOMPARE(m_errors->take(), QStringList{"Cannot open file I2z4.jpg."});
    // One answer to question 1 and one retry; Position shows that the test has not advanced.
    QCOMPARE(F1->testState().AnsweredCount, 2);
    QCOMPARE(F1->testState().Position, 2);

    m_program->folder().writePicture("I2z4.jpg", PicturePlaces::AnswerTile.design);
    clickOnWindow(QPoint(416 + 200, 408 + 40));

    QVERIFY(m_errors->messages().isEmpty());
    const TestState &state = F1->testState();
    QCOMPARE(state.AnsweredCount, 3);
    QCOMPARE(state.CurrentQuestion, 2);
    QCOMPARE(state.Position, 3);
    QVERIFY(F1->I1z4->isVisible());
    QVERIFY(F1->T1->isActive());
    QCOMPARE(F1->G1->progress(), 1);

    // The test goes on to its end from there; the retries were counted as answers.
    answerWrongly(19);
    QCOMPARE(F1->testState().AnsweredCount, 22);
    QCOMPARE(F1->SB1->panelText(1), QStringLiteral("  22 із 20"));
    QVERIFY(F1->M1->isVisible());
}

void EngineTest::missingFileOfFirstQuestionStopsTestStart()
{
    m_program->folder().remove("I1.jpg");

    startTest();

    QCOMPARE(m_errors->take(), QStringList{"Cannot open file I1.jpg."});
    // The start has already switched to the test view when the load fails, so the opening pictures
    // are gone and there is no running question.
    QVERIFY(!F1->Zas->isVisible());
    QVERIFY(!F1->ZasPol->isVisible());
    QVERIFY(F1->G1->isVisible());
    QVERIFY(F1->I1z8->isVisible());
    QVERIFY(!F1->N2->isEnabled());
    QVERIFY(!F1->T1->isActive());
    // No question has loaded, so the position is still the first.
    QCOMPARE(F1->testState().Position, 1);
}

void EngineTest::markerTakesNoClick()
{
    startTest();
    const QPoint corner = F1->I1z1->pos();

    // The marker shares its top left corner with the correct tile and covers this point, so the
    // click must not reach the tile beneath.
    clickOnWindow(corner + QPoint(12, 12));
    QCOMPARE(F1->testState().AnsweredCount, 0);

    // Just right of the marker, and further down just below it, the tile itself gets the click.
    clickOnWindow(corner + QPoint(26, 5));
    QCOMPARE(F1->testState().AnsweredCount, 1);
    QCOMPARE(F1->testState().CorrectCount, 1);

    // The position is read again because the first answer has brought up a new question and laid
    // the tiles out afresh.
    clickOnWindow(F1->I1z1->pos() + QPoint(5, 26));
    QCOMPARE(F1->testState().CorrectCount, 2);
}

void EngineTest::wholeTestByClicksOnTheWindow()
{
    // Questions 1..20 in order, the correct tile of question q in slot (q mod 7) + 1.
    QList<int> picks(20, 0);
    for (int pick : picks)
        m_program->random().push({pick});
    // The layout draw for question 1: a 1 puts its correct tile in slot 2.
    m_program->random().push({1 % 7});
    QTest::keyClick(F1, Qt::Key_F2);

    int expectedCorrect = 0;
    for (int question = 1; question <= 20; ++question) {
        QCOMPARE(F1->testState().CurrentQuestion, question);
        const int slot = (question % 7) + 1;
        QCOMPARE(slotOf(F1->I1z1), slot);
        // Must be queued before the click, since the click is what brings up and lays out the next
        // question.
        m_program->random().push({(question + 1) % 7});
        // Every third question is answered wrongly: 3, 6, 9, 12, 15 and 18. That leaves 14 right
        // answers and 70 points, the values checked after the loop.
        const bool answerRight = question % 3 != 0;
        // A right answer is clicked well away from the marker in the tile's corner. A wrong one
        // goes to slot 8, which never holds the correct tile.
        const QPoint target =
            answerRight ? Slots.at(slot - 1) + QPoint(200, 40) : Slots.at(7) + QPoint(200, 40);
        clickOnWindow(target);
        expectedCorrect += answerRight ? 1 : 0;
    }

    QCOMPARE(F1->testState().CorrectCount, expectedCorrect);
    QCOMPARE(F1->G2->progress(), 5 * expectedCorrect);
    QCOMPARE(F1->L6->caption(), QStringLiteral("6"));
    QCOMPARE(F1->M1->toPlainText().split(QLatin1Char('\n')).last(),
             QStringLiteral(" що становить 70% "));
    QVERIFY(m_errors->messages().isEmpty());
}

// Supplies main(), which runs the test slots. The class is declared in a source file, so the
// generated moc code has to be included below it.
QTEST_MAIN(EngineTest)
#include "tst_engine.moc"
