// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the program starts, and the start of a test.
#include "CaptionLabel.h"
#include "FixedTextBox.h"
#include "Guard.h"
#include "Matem1.h"
#include "Matem1Layout.h"
#include "Matem2.h"
#include "PictureBox.h"
#include "PicturePlaces.h"
#include "PieGauge.h"
#include "ProgramWindows.h"
#include "StatusBar.h"
#include "TestSupport.h"
#include "Version.h"

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>

// Drives the real main window through F1 and checks what it shows and the test state behind it.
// Each test function, and each data row, gets its own RunningProgram from init, so a test begun in
// one does not carry over into the next. Random picks can be queued through m_program before
// startTest, which makes the draw of questions predictable.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startViewShowsOnlyBannersMenuAndStatusBar();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void controlsStackInCreationOrder();
    void windowHasFixedClientAreaAtScreenCorner();
    void statusBarShowsCaptionsAndCreditLine();
    void panelsAndTextBoxesAreSunken_data();
    void panelsAndTextBoxesAreSunken();
    void menuHasItsCaptionsAndShortcuts();
    void gradingRulesAreFourteenExactLines();
    void answerTimerIsStoppedAtThreeHundredMilliseconds();

    void testStartSetsUpTestView();
    void testStartShowsZeroProgress();
    void drawTakesTwentyDistinctQuestions_data();
    void drawTakesTwentyDistinctQuestions();
    void f2IsDeadDuringTest();
    void secondTestResetsCountersButNotAttempts();
    void controlsHaveTheirDesignLook_data();
    void controlsHaveTheirDesignLook();
    void programEnds_data();
    void programEnds();

private:
    // Finds a control of the main window by its member name, so that data rows can name controls
    // as text. Rows are built before init has started the program for them, so they could not hold
    // the pointers.
    QWidget *control(const QString &name) const;
    void startTest();

    // Owns the program under test; empty between cleanup and the next init.
    std::unique_ptr<RunningProgram> m_program;
};

void MainWindowTest::init()
{
    // cleanup has emptied the pointer by now, so two programs do not exist side by side.
    m_program = std::make_unique<RunningProgram>();
}

void MainWindowTest::cleanup()
{
    // QTest calls cleanup after a failed test too, so a failure does not leave its program to the
    // next one.
    m_program.reset();
}

QWidget *MainWindowTest::control(const QString &name) const
{
    // Filled at each call on purpose: a static map would keep the pointers of the first program,
    // while init starts a new one for every test.
    const std::map<QString, QWidget *> byName = {
        {"ZasPol", F1->ZasPol}, {"Zas", F1->Zas},   {"G1", F1->G1},     {"G2", F1->G2},
        {"I1z1", F1->I1z1},     {"I1z2", F1->I1z2}, {"I1z3", F1->I1z3}, {"I1z4", F1->I1z4},
        {"I1z5", F1->I1z5},     {"I1z6", F1->I1z6}, {"I1z7", F1->I1z7}, {"I1z8", F1->I1z8},
        {"L1", F1->L1},         {"L2", F1->L2},     {"L3", F1->L3},     {"L4", F1->L4},
        {"L5", F1->L5},         {"L6", F1->L6},     {"L7", F1->L7},     {"I1", F1->I1},
        {"IOk", F1->IOk},       {"SB1", F1->SB1},   {"M1", F1->M1},
    };
    // at() throws for a name that is not in the map, so a misspelt row cannot pass a null pointer
    // on to the checks.
    return byName.at(name);
}

void MainWindowTest::startTest()
{
    // Calls the handler directly, past the menu item and its shortcut. f2IsDeadDuringTest goes by
    // the key instead, because there the shortcut is what matters.
    guarded([] { F1->PohzClick(); });
}

void MainWindowTest::startViewShowsOnlyBannersMenuAndStatusBar()
{
    QStringList visible;
    for (QObject *child : F1->clientArea()->children()) {
        // children() holds plain objects as well as widgets; the cast gives null for those.
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget->isVisible())
            visible << widget->metaObject()->className();
    }
    // The whole list is compared, so one more visible control fails the test just as a missing one
    // does. The class names cannot tell the two picture boxes apart, so the next checks name them.
    QCOMPARE(visible, (QStringList{"PictureBox", "PictureBox", "StatusBar"}));
    QVERIFY(F1->Zas->isVisible());
    QVERIFY(F1->ZasPol->isVisible());
    QVERIFY(F1->menuBar()->isVisible());
}

void MainWindowTest::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");

    using namespace PicturePlaces;
    QTest::newRow("lower banner") << "ZasPol" << LowerTitleBanner.control;
    QTest::newRow("upper banner") << "Zas" << UpperTitleBanner.control;
    using namespace Matem1Layout;
    QTest::newRow("time gauge") << "G1" << QRect(TimeGaugePlace, GaugeSize);
    QTest::newRow("score gauge") << "G2" << QRect(ScoreGaugePlace, GaugeSize);
    // Slots count from 0 but the control names from 1: slot 0 is I1z1.
    for (int slot = 0; slot < AnswerTileCount; ++slot) {
        const QString name = QStringLiteral("I1z%1").arg(slot + 1);
        QTest::addRow("tile %d", slot + 1)
            << name << QRect(AnswerSlots.at(slot), AnswerTile.control.size());
    }
    QTest::newRow("question") << "I1" << QuestionPicture.control;
    QTest::newRow("marker") << "IOk" << Marker.control;
    // The bar spans the full width and ends at the bottom edge, hence its top is the client height
    // less its own.
    QTest::newRow("status bar") << "SB1"
                                << QRect(0, MainClient.height() - StatusBarHeight,
                                         MainClient.width(), StatusBarHeight);
    QTest::newRow("results box") << "M1" << ResultsBox;
    // Labels size themselves to their captions; only their places are fixed.
    QTest::newRow("score caption") << "L1" << QRect(ScoreCaptionPlace, QSize());
    QTest::newRow("time caption") << "L2" << QRect(TimeCaptionPlace, QSize());
    QTest::newRow("heading") << "L3" << QRect(HeadingPlace, QSize());
    QTest::newRow("your") << "L4" << QRect(YourPlace, QSize());
    QTest::newRow("result") << "L5" << QRect(ResultPlace, QSize());
    QTest::newRow("grade") << "L6" << QRect(GradePlace, QSize());
    QTest::newRow("grade word") << "L7" << QRect(GradeWordPlace, QSize());
}

void MainWindowTest::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QWidget *widget = control(name);
    // pos() is relative to the parent, so hidden controls can be checked too, without a test being
    // started.
    QCOMPARE(widget->pos(), bounds.topLeft());
    // A default QSize is -1 by -1 and counts as empty, which is how the label rows say that just
    // the place is to be compared.
    if (!bounds.size().isEmpty())
        QCOMPARE(widget->size(), bounds.size());
}

void MainWindowTest::controlsStackInCreationOrder()
{
    // Runs from bottom to top: Qt paints later siblings over earlier ones, so the banners lie
    // lowest and the results box covers whatever it overlaps.
    const QStringList order = {"ZasPol", "Zas",  "G1",   "G2",   "I1z1", "I1z2", "I1z3", "I1z4",
                               "I1z5",   "I1z6", "I1z7", "I1z8", "L1",   "L2",   "L3",   "L4",
                               "L5",     "L6",   "L7",   "I1",   "IOk",  "SB1",  "M1"};
    QList<QWidget *> expected;
    for (const QString &name : order)
        expected << control(name);
    QList<QWidget *> actual;
    for (QObject *child : F1->clientArea()->children()) {
        // Children not named in the list are passed over, but their presence does not excuse a
        // gap: a listed control that is missing from the client area leaves the list short and
        // fails the comparison.
        if (auto *widget = qobject_cast<QWidget *>(child); widget && expected.contains(widget))
            actual << widget;
    }
    QCOMPARE(actual, expected);
}

void MainWindowTest::windowHasFixedClientAreaAtScreenCorner()
{
    QCOMPARE(F1->windowTitle(), QStringLiteral("Zarnivo"));
    QCOMPARE(F1->clientArea()->size(), PicturePlaces::MainClient);
    // The client area starts right below the menu bar, so the menu takes nothing from its height.
    QCOMPARE(F1->clientArea()->mapTo(F1, QPoint(0, 0)).y(), F1->menuBar()->height());
    // Equal limits are what keep the user from resizing the window.
    QCOMPARE(F1->minimumSize(), F1->maximumSize());
    // frameGeometry includes the title bar and borders, so it is the outer frame that touches the
    // corner, not the client area.
    QCOMPARE(F1->frameGeometry().topLeft(), QPoint(0, 0));
    QVERIFY(!(F1->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(F1->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void MainWindowTest::statusBarShowsCaptionsAndCreditLine()
{
    QCOMPARE(F1->SB1->panelText(0), QStringLiteral("  Виконано"));
    // Panels 1 and 3 hold the counts and stay empty until a test starts; see
    // testStartShowsZeroProgress.
    QCOMPARE(F1->SB1->panelText(1), QString());
    QCOMPARE(F1->SB1->panelText(2), QStringLiteral("  Правильно"));
    QCOMPARE(F1->SB1->panelText(3), QString());
    QVERIFY(F1->SB1->panelText(4).startsWith(QStringLiteral("  2012  ")));
    // The version macro must be a string literal, since it is joined to the text at compile time.
    // The middle of the credit line is left open by these two checks.
    QVERIFY(F1->SB1->panelText(4).endsWith(QStringLiteral("  Zarnivo " ZARNIVO_VERSION)));
    QCOMPARE(F1->SB1->panelRect(4).left(), 360);
    // right() is the last pixel inside, so from 360 to 783 the panel is at least 424 pixels wide.
    QVERIFY(F1->SB1->panelRect(4).right() >= 783);
}

void MainWindowTest::panelsAndTextBoxesAreSunken_data()
{
    QTest::addColumn<QString>("which");
    // The row title counts panels from 1, but the value carries the index from 0 that panelRect
    // takes.
    for (int panel = 0; panel < StatusBar::PanelCount; ++panel)
        QTest::addRow("status panel %d", panel + 1) << QStringLiteral("panel %1").arg(panel);
    QTest::newRow("results box") << "results box";
    QTest::newRow("help text") << "help text";
}

void MainWindowTest::panelsAndTextBoxesAreSunken()
{
    QFETCH(QString, which);
    // The casts give the branches one common type, which the conditional operator needs.
    QWidget *widget = which == "results box" ? static_cast<QWidget *>(F1->M1)
                      : which == "help text" ? static_cast<QWidget *>(Help->M1)
                                             : F1->SB1;
    // The panel index is read from the last character alone, so this works for up to ten panels.
    // For the two text boxes the whole widget is the frame to look at.
    const QRect edge =
        widget == F1->SB1 ? F1->SB1->panelRect(which.back().digitValue()) : widget->rect();
    // grab() renders a widget even while it is hidden, so neither the results view nor the help
    // window has to be opened.
    const QImage image = widget->grab().toImage();
    const auto lightness = [&image](QPoint at) { return image.pixelColor(at).lightness(); };

    // Lit from the top left: the top and left edges in shadow, the bottom and right ones lit.
    const QPoint middle = edge.center();
    // Each edge is sampled at its middle, away from the corners where light and shadow meet. The
    // comparison is strict, so a frame of one even shade fails.
    QVERIFY(lightness({middle.x(), edge.top()}) < lightness({middle.x(), edge.bottom()}));
    QVERIFY(lightness({edge.left(), middle.y()}) < lightness({edge.right(), middle.y()}));
}

void MainWindowTest::menuHasItsCaptionsAndShortcuts()
{
    QCOMPARE(F1->N1->title(), QStringLiteral("Програма"));
    // The order counts, and a separator would fail the check too, as it is an action in the list.
    QCOMPARE(F1->N1->actions(), (QList<QAction *>{F1->N2, F1->N3}));
    QCOMPARE(F1->N4->title(), QStringLiteral("Довідка"));
    QCOMPARE(F1->N4->actions(), (QList<QAction *>{F1->N6, F1->N5}));

    // The empty key sequence in the last row asserts that the item has no shortcut.
    const QList<std::tuple<QAction *, QString, QKeySequence>> items = {
        {F1->N2, "Тестування", QKeySequence(Qt::Key_F2)},
        {F1->N3, "Вихід", QKeySequence(Qt::Key_F10)},
        {F1->N6, "Допомога", QKeySequence(Qt::Key_F1)},
        {F1->N5, "Про програму", QKeySequence()},
    };
    for (const auto &[action, caption, shortcut] : items) {
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
        QVERIFY(action->isEnabled());
    }
    QVERIFY(!F1->N2->icon().isNull());
}

void MainWindowTest::gradingRulesAreFourteenExactLines()
{
    // Laid out when the results box is first shown, not at the start.
    QVERIFY(F1->M1->document()->isEmpty());
    // The window is already on screen, so showing the box brings its show event at once and the
    // text is there on the next line.
    F1->M1->show();
    const QStringList lines = F1->M1->toPlainText().split(QLatin1Char('\n'));
    // Empty parts are kept in the split, so a line break after the last rule would count as a
    // fifteenth line.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.first(), QStringLiteral("    Згідно наказу № 341 МОіН України від "));
    QCOMPARE(lines.at(1), QStringLiteral("25.04.2001р. тестуюча система повинна "));
    QCOMPARE(lines.at(2), QStringLiteral("оцінювати знання  учнів в:"));
    // Three lines of introduction come first, so the rule for grade n stands at index n + 2: grade
    // 1 at 3, grade 10 at 12 and grade 11 at 13, the last.
    QCOMPARE(lines.at(3), QStringLiteral("1 бал - до 20% правильних відповідей;"));
    QCOMPARE(lines.at(12), QStringLiteral("10 балів - 95% - 99% правильних відповідей;"));
    QCOMPARE(lines.last(), QStringLiteral("11 балів - 100% правильних відповідей;"));
    QVERIFY(F1->M1->isReadOnly());
    QCOMPARE(F1->M1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void MainWindowTest::answerTimerIsStoppedAtThreeHundredMilliseconds()
{
    QCOMPARE(F1->T1->interval(), 300);
    QVERIFY(!F1->T1->isActive());
    // A repeating timer goes on firing until it is stopped. It must be idle at the start;
    // testStartSetsUpTestView checks that it runs once a test has begun.
    QVERIFY(!F1->T1->isSingleShot());
}

void MainWindowTest::testStartSetsUpTestView()
{
    startTest();

    // The list type is spelt out because the pointers have different classes and none could be
    // deduced. The class name goes into the message, since the failing expression reads the same
    // for each control.
    for (QWidget *shown : std::initializer_list<QWidget *>{F1->L1, F1->L2, F1->L3, F1->G1, F1->G2,
                                                           F1->I1z8, F1->I1, F1->IOk})
        QVERIFY2(shown->isVisible(), shown->metaObject()->className());
    for (QWidget *hidden : std::initializer_list<QWidget *>{F1->Zas, F1->ZasPol, F1->M1, F1->L4,
                                                            F1->L5, F1->L6, F1->L7})
        QVERIFY(!hidden->isVisible());
    using Matem1Layout::TestView;
    // Starting a test moves this caption vertically; its x stays where the design put it.
    QCOMPARE(F1->L1->pos(), QPoint(Matem1Layout::ScoreCaptionPlace.x(), TestView.scoreCaptionTop));
    QCOMPARE(F1->L1->fontColor(), QColor(255, 0, 0));
    QCOMPARE(F1->L3->caption(), QStringLiteral(" Вкажіть праву частину формули"));
    QCOMPARE(F1->L3->x(), TestView.headingLeft);
    QCOMPARE(F1->G2->size(), TestView.scoreGauge);
    QVERIFY(!F1->N2->isEnabled());
    QCOMPARE(m_program->random().reseeds(), 1);
    // Position is already past the first question, which is the current one by now.
    QCOMPARE(F1->testState().Position, 2);
    QVERIFY(F1->T1->isActive());
}

void MainWindowTest::testStartShowsZeroProgress()
{
    startTest();
    QCOMPARE(F1->SB1->panelText(1), QStringLiteral("  0 із 20"));
    QCOMPARE(F1->SB1->panelText(3), QStringLiteral("  0 із 0"));
    // The state keeps its own copy of the texts, so both it and the panels are checked.
    QCOMPARE(F1->testState().AnsweredText, QStringLiteral("  0 із 20"));
    QCOMPARE(F1->testState().CorrectText, QStringLiteral("  0 із 0"));
}

void MainWindowTest::drawTakesTwentyDistinctQuestions_data()
{
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QList<int>>("order");

    // Picks are zero-based indexes into a pool of 1 to 30 that closes up after each draw. Taking
    // index 0 twenty times therefore yields 1, 2, 3 and so on up to 20.
    QList<int> first(20, 0);
    QList<int> inOrder;
    for (int n = 1; n <= 20; ++n)
        inOrder << n;
    QTest::newRow("always the first entry") << first << inOrder;

    QList<int> last;
    QList<int> descending;
    // The pool shrinks from 30 entries to 11 over the twenty draws. The last index is size - 1
    // and, as the numbers are in order, the entry there equals size: 30, 29, down to 11.
    for (int size = 30; size > 10; --size) {
        last << size - 1;
        descending << size;
    }
    QTest::newRow("always the last entry") << last << descending;

    // Each pick must be below the pool size at its turn, which is 30 for the first and 11 for the
    // twentieth. The third, 27, is the last of 28 entries, so it takes 30 after 6 and 1 have gone.
    QList<int> mixed = {5, 0, 27, 3, 3, 10, 0, 22, 1, 7, 19, 2, 4, 16, 0, 9, 12, 8, 11, 10};
    QList<int> pool;
    for (int n = 1; n <= 30; ++n)
        pool << n;
    QList<int> drawn;
    // takeAt removes the entry and moves the rest up, which models the draw the program is
    // expected to make.
    for (int pick : mixed)
        drawn << pool.takeAt(pick);
    QTest::newRow("mixed") << mixed << drawn;
}

void MainWindowTest::drawTakesTwentyDistinctQuestions()
{
    QFETCH(QList<int>, picks);
    QFETCH(QList<int>, order);
    // The picks have to be queued before the start, because the whole draw happens there.
    for (int pick : picks)
        m_program->random().push({pick});

    startTest();

    const TestState &state = F1->testState();
    QList<int> drawn;
    std::set<int> distinct;
    // Order is read from index 1, and so is Pool below.
    for (int i = 1; i <= 20; ++i) {
        drawn << state.Order[i];
        distinct.insert(state.Order[i]);
    }
    QCOMPARE(drawn, order);
    QCOMPARE(int(distinct.size()), 20);
    // Thirty questions less the twenty drawn.
    QCOMPARE(state.PoolSize, 10);
    QList<int> remaining;
    for (int k = 1; k <= 10; ++k)
        remaining << state.Pool[k];
    // Filling the gap with the last entry would also give distinct questions, but it would break
    // the ascending order that the expected picks rely on.
    QVERIFY(std::is_sorted(remaining.begin(), remaining.end()));
    for (int number : remaining)
        QVERIFY(!distinct.count(number));
    QCOMPARE(state.CurrentQuestion, order.first());
}

void MainWindowTest::f2IsDeadDuringTest()
{
    // The first press starts the test, which shows that the shortcut works before it is disabled.
    QTest::keyClick(F1, Qt::Key_F2);
    QVERIFY(!F1->N2->isEnabled());
    const int question = F1->testState().CurrentQuestion;
    const int reseeds = m_program->random().reseeds();

    QTest::keyClick(F1, Qt::Key_F2);

    // The reseed count is the firmest sign, as a second start could by chance draw the same first
    // question.
    QCOMPARE(m_program->random().reseeds(), reseeds);
    QCOMPARE(F1->testState().CurrentQuestion, question);
    QCOMPARE(F1->testState().Position, 2);
}

void MainWindowTest::secondTestResetsCountersButNotAttempts()
{
    startTest();
    // One call for each of the twenty questions, which brings the test to its end.
    for (int answer = 0; answer < 20; ++answer)
        guarded([] { F1->PravClick(); });
    // The attempt is counted when a test ends, and the menu item comes back to allow another.
    QCOMPARE(F1->testState().AttemptNumber, 1);
    QVERIFY(F1->N2->isEnabled());

    startTest();

    // Still 1 attempt below: a new start neither clears the count nor adds to it.
    const TestState &state = F1->testState();
    QCOMPARE(state.AnsweredCount, 0);
    QCOMPARE(state.CorrectCount, 0);
    QCOMPARE(state.AttemptNumber, 1);
    QCOMPARE(F1->G2->progress(), 0);
    QCOMPARE(F1->G2->size(), Matem1Layout::TestView.scoreGauge);
    QCOMPARE(F1->L1->y(), Matem1Layout::TestView.scoreCaptionTop);
    QCOMPARE(F1->L1->fontColor(), QColor(255, 0, 0));
    QCOMPARE(F1->L3->x(), Matem1Layout::TestView.headingLeft);
    QVERIFY(!F1->M1->isVisible());
    QVERIFY(!F1->L6->isVisible());
    QCOMPARE(F1->SB1->panelText(1), QStringLiteral("  0 із 20"));
    QCOMPARE(m_program->random().reseeds(), 2);
    // The results view's sizes are undone too.
    QCOMPARE(F1->G2->percentFont().pixelSize(), 37);
    QCOMPARE(F1->L3->captionFont().pixelSize(), 32);
    // The end of a test may have changed the caption, so it must be set at each start and not just
    // at the first.
    QCOMPARE(F1->L3->caption(), QStringLiteral(" Вкажіть праву частину формули"));
}

void MainWindowTest::controlsHaveTheirDesignLook_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("color");

    const QColor red(255, 0, 0);
    const QColor purple(128, 0, 128);
    QTest::newRow("score caption") << "L1" << 27 << true << true << red;
    QTest::newRow("time caption") << "L2" << 27 << true << true << QColor(0, 0, 255);
    QTest::newRow("heading") << "L3" << 32 << true << true << red;
    QTest::newRow("your") << "L4" << 48 << true << true << purple;
    QTest::newRow("result") << "L5" << 48 << true << true << purple;
    QTest::newRow("grade") << "L6" << 96 << true << false << red;
    QTest::newRow("grade word") << "L7" << 48 << false << false << red;
    QTest::newRow("results box") << "M1" << 19 << false << true << QColor(0, 0, 128);
}

void MainWindowTest::controlsHaveTheirDesignLook()
{
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, color);

    QWidget *widget = control(name);
    // The look it has on screen: the results box takes its font when first shown.
    widget->show();
    // The results box is no CaptionLabel, so the cast gives null and its font and colour come from
    // the widget and its palette.
    auto *label = qobject_cast<CaptionLabel *>(widget);
    const QFont font = label ? label->captionFont() : widget->font();
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    // Windows has Arial; elsewhere Liberation Sans, its metric-compatible stand-in, answers for it.
    const bool windows = QSysInfo::productType() == QLatin1String("windows");
    // QFont tells which family was asked for, QFontInfo which one was really found. Without this
    // check a missing font would pass unnoticed.
    QCOMPARE(QFontInfo(font).family(),
             windows ? QStringLiteral("Arial") : QStringLiteral("Liberation Sans"));
    // pixelSize() is -1 for a font set in points, so this also requires that the size was given in
    // pixels.
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(label ? label->fontColor() : widget->palette().color(QPalette::Text), color);
}

void MainWindowTest::programEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("main window closed") << "close";
    QTest::newRow("main window closed, help open") << "close with help";
    QTest::newRow("main window closed, about open") << "close with about";
    QTest::newRow("F10 during a test") << "F10";
}

void MainWindowTest::programEnds()
{
    QFETCH(QString, how);
    // Put in the program's folder before the about window can be opened.
    m_program->folder().writePicture(PicturePlaces::AboutPicture.file,
                                     PicturePlaces::AboutPicture.visible);
    if (how == "close with help")
        F1->N6Click();
    // The handler has to return with the window still open; one that blocked here would keep the
    // timers below from being set.
    if (how == "close with about")
        guarded([] { F1->N5Click(); });
    // Leaves the answer timer running, so the program has to end in the middle of its work.
    if (how == "F10")
        startTest();

    // A zero delay fires once exec() is running. Closing earlier would ask a loop to quit that has
    // not started, and the request would be lost. The lambda copies the row's value, and F1 as
    // context drops the timer if the window goes first.
    QTimer::singleShot(0, F1, [how] {
        if (how == "F10")
            QTest::keyClick(F1, Qt::Key_F10);
        else
            F1->windowHandle()->close();
    });
    // A program that does not end by itself is ended with another status.
    QTimer::singleShot(5000, F1, [] { QCoreApplication::exit(1); });

    // A normal quit returns 0 and the five-second fallback 1. By default Qt quits when the last
    // window closes, so a help or about window left open could keep the loop running; closing the
    // main window must end the program all the same.
    QCOMPARE(QApplication::exec(), 0);
}

// Builds the QApplication that the widgets need, then runs the private slots in the order they are
// declared.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
