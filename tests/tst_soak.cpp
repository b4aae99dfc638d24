// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A thousand whole tests through the real window: answers of every kind, time-outs by ticks,
// and question files that go missing or turn empty and come back mid-test. After every event
// the engine is compared with a model of what must hold, and memory must not grow with the
// number of tests.
#include "CaptionLabel.h"
#include "FixedTextBox.h"
#include "Guard.h"
#include "Matem1.h"
#include "PictureBox.h"
#include "PictureKinds.h"
#include "PicturePlaces.h"
#include "PieGauge.h"
#include "ProgramWindows.h"
#include "RandomSource.h"
#include "StatusBar.h"
#include "TestSupport.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

#include <cstddef>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <unistd.h>

namespace {

constexpr int Tests = 1000;
constexpr int EarlyTests = 10;
constexpr int RulesLines = 14;
constexpr int LinesPerResult = 4;
// Growth allowed from the 10th to the 1000th test. The results log's four lines per test take
// about 2.7 MB of it; a leak of 400 bytes per question shown would pass it.
constexpr long AllowedGrowthKiB = 8 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif
#else
constexpr bool UnderAddressSanitizer = false;
#endif

// The program's draw and layout from a fixed seed, so a failing run can be repeated.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(unsigned seed)
        : m_engine(seed)
    {}
    void reseedFromClock() override {}
    int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }

private:
    std::mt19937 m_engine;
};

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

enum class Phase { Start, Question, Held, Results };
enum class Answer { Correct, Wrong, FixedTile, TimeOut };

// A control and the phases in which it, and only then, is visible.
struct Control
{
    const char *name;
    QWidget *widget;
    QList<Phase> visibleIn;
};

// A question file taken away: missing fails its load, empty fails its first paint.
struct Damage
{
    enum Kind { Missing, Empty };
    Kind kind;
    int question;
    QString fileName;
};

// Keeps the real answer timer's ticks from the engine while the soak spins the event loop to paint:
// the soak ticks T1Timer itself, and a loaded machine must not slip in a tick of its own.
class TimerTicksHeld final : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Timer; }
};

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thousandTestsKeepEveryInvariant();

private:
    // Events, each as the window receives it, followed by the check of everything.
    void pressF2();
    void answer(Answer kind);
    void tick();
    void retryWithFixedTile();

    void clickOnWindow(QWidget *control);
    void expectNextQuestion();
    void maybeDamageLaterQuestion();
    void repair();
    void settle();
    void check();
    void checkVisibleControls();
    void checkLatestResult();

    bool chance(int percent)
    {
        return std::uniform_int_distribution<int>(1, 100)(m_choices) <= percent;
    }
    template <typename T>
    T pick(std::initializer_list<T> items)
    {
        const auto index =
            std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(m_choices);
        return *(items.begin() + index);
    }

    std::vector<Control> m_controls;
    std::unique_ptr<ScratchFolder> m_folder;
    std::unique_ptr<ErrorRecorder> m_errors;
    std::unique_ptr<ProgramWindows> m_windows;
    TimerTicksHeld m_heldTicks;
    SeededRandom m_programRandom{20120425};
    std::mt19937 m_choices{1801};

    // The model: what the engine must show after the last event.
    Phase m_phase = Phase::Start;
    int m_answered = 0;
    int m_correct = 0;
    int m_position = 0;
    int m_finished = 0;
    QStringList m_expectedMessages;
    std::optional<Damage> m_damage;

    int m_events = 0;
    int m_failures = 0;
};

void SoakTest::initTestCase()
{
    PictureKinds::registerAll();
    QApplication::setApplicationName(QStringLiteral("Zarnivo"));
    m_folder = std::make_unique<ScratchFolder>();
    m_folder->writeQuestionSet();
    m_errors = std::make_unique<ErrorRecorder>();
    m_windows = std::make_unique<ProgramWindows>();
    F1->setRandomSource(m_programRandom);
    F1->T1->installEventFilter(&m_heldTicks);
    const auto inTest = {Phase::Question, Phase::Held};
    const auto always = {Phase::Start, Phase::Question, Phase::Held, Phase::Results};
    m_controls = {
        {"Zas", F1->Zas, {Phase::Start}},
        {"ZasPol", F1->ZasPol, {Phase::Start}},
        {"G1", F1->G1, inTest},
        {"G2", F1->G2, {Phase::Question, Phase::Held, Phase::Results}},
        {"L1", F1->L1, {Phase::Question, Phase::Held, Phase::Results}},
        {"L2", F1->L2, inTest},
        {"L3", F1->L3, {Phase::Question, Phase::Held, Phase::Results}},
        {"L4", F1->L4, {Phase::Results}},
        {"L5", F1->L5, {Phase::Results}},
        {"L6", F1->L6, {Phase::Results}},
        {"L7", F1->L7, {Phase::Results}},
        {"I1", F1->I1, {Phase::Question}},
        {"I1z1", F1->I1z1, {Phase::Question}},
        {"I1z2", F1->I1z2, {Phase::Question}},
        {"I1z3", F1->I1z3, {Phase::Question}},
        {"I1z4", F1->I1z4, {Phase::Question}},
        {"I1z5", F1->I1z5, {Phase::Question}},
        {"I1z6", F1->I1z6, {Phase::Question}},
        {"I1z7", F1->I1z7, {Phase::Question}},
        {"I1z8", F1->I1z8, inTest},
        {"IOk", F1->IOk, {Phase::Question}},
        {"M1", F1->M1, {Phase::Results}},
        {"SB1", F1->SB1, always},
    };
    F1->show();
    F1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(F1));
}

void SoakTest::thousandTestsKeepEveryInvariant()
{
    check();
    long earlyKiB = 0;
    for (int test = 1; test <= Tests; ++test) {
        pressF2();
        while (m_phase != Phase::Results && !QTest::currentTestFailed()) {
            if (chance(3))
                pressF2(); // must do nothing while a test runs, held up or not
            if (m_phase == Phase::Held) {
                retryWithFixedTile();
                continue;
            }
            maybeDamageLaterQuestion();
            answer(pick({Answer::Correct, Answer::Correct, Answer::Correct, Answer::Wrong,
                         Answer::Wrong, Answer::FixedTile, Answer::TimeOut, Answer::TimeOut}));
        }
        if (QTest::currentTestFailed())
            return;
        if (test == EarlyTests)
            earlyKiB = residentKiB();
    }
    const long lateKiB = residentKiB();
    qInfo("%d tests, %d events, %d failures shown; RSS after %d tests %ld KiB, after %d tests "
          "%ld KiB",
          Tests, m_events, m_failures, EarlyTests, earlyKiB, Tests, lateKiB);
    QCOMPARE(m_finished, Tests);
    if (UnderAddressSanitizer)
        return; // its quarantine holds freed memory back; LeakSanitizer checks leaks instead
    QVERIFY2(lateKiB - earlyKiB <= AllowedGrowthKiB,
             qPrintable(QStringLiteral("RSS grew by %1 KiB").arg(lateKiB - earlyKiB)));
}

void SoakTest::pressF2()
{
    const bool starts = m_phase == Phase::Start || m_phase == Phase::Results;
    QTest::keyClick(F1, Qt::Key_F2);
    if (starts) {
        m_answered = 0;
        m_correct = 0;
        m_position = 1;
        expectNextQuestion();
    }
    settle();
    check();
}

void SoakTest::answer(Answer kind)
{
    switch (kind) {
    case Answer::Correct:
        clickOnWindow(F1->I1z1);
        ++m_correct;
        break;
    case Answer::Wrong:
        clickOnWindow(pick({F1->I1z2, F1->I1z3, F1->I1z4, F1->I1z5, F1->I1z6, F1->I1z7}));
        break;
    case Answer::FixedTile:
        clickOnWindow(F1->I1z8);
        break;
    case Answer::TimeOut:
        // Ticks up to the limit change nothing but the time gauge.
        for (int ticks = 0; F1->G1->progress() < 100 && ticks < 100; ++ticks)
            tick();
        QCOMPARE(F1->G1->progress(), 100);
        QVERIFY(F1->T1->isActive());
        guarded([] { F1->T1Timer(); });
        break;
    }
    ++m_answered;
    expectNextQuestion();
    settle();
    check();
    // A question after a time-out starts one step on; after a click, at the first step.
    if (m_phase == Phase::Question)
        QCOMPARE(F1->G1->progress(), kind == Answer::TimeOut ? 2 : 1);
}

void SoakTest::tick()
{
    QVERIFY(F1->T1->isActive());
    guarded([] { F1->T1Timer(); });
    // A tick repaints only the time gauge: the next answer's paint shows where it stands.
    ++m_events;
    check();
}

void SoakTest::retryWithFixedTile()
{
    if (chance(50))
        repair(); // the teacher puts the file back before the pupil clicks again
    clickOnWindow(F1->I1z8);
    ++m_answered;
    expectNextQuestion();
    settle();
    check();
}

void SoakTest::clickOnWindow(QWidget *control)
{
    // Through the window, hit-tested: the topmost visible control under the point gets it.
    const QPoint centre = control->mapTo(F1, control->rect().center());
    QTest::mouseClick(F1->windowHandle(), Qt::LeftButton, {}, centre);
}

// What DispClick must do next: the results after the twentieth question, otherwise the question
// at the model's position, unless one of its files is damaged.
void SoakTest::expectNextQuestion()
{
    if (m_position > PicturePlaces::QuestionsPerTest) {
        m_phase = Phase::Results;
        ++m_finished;
        return;
    }
    const int question = F1->testState().Order[m_position];
    if (m_damage && m_damage->question == question) {
        const Damage damage = *m_damage;
        if (damage.kind == Damage::Missing) {
            m_expectedMessages << QStringLiteral("Cannot open file %1.").arg(damage.fileName);
            m_phase = Phase::Held;
            return;
        }
        // Loaded, then refused by the codec at the first paint; shown once.
        m_expectedMessages << QStringLiteral("JPEG error #");
        repair();
    }
    ++m_position;
    m_phase = Phase::Question;
}

void SoakTest::maybeDamageLaterQuestion()
{
    const int next = F1->testState().Position;
    if (m_damage || next > PicturePlaces::QuestionsPerTest || !chance(4))
        return;
    const int question = F1->testState().Order[std::uniform_int_distribution<int>(
        next, PicturePlaces::QuestionsPerTest)(m_choices)];
    const int file =
        std::uniform_int_distribution<int>(0, PicturePlaces::AnswerFileCount)(m_choices);
    const QString name = file == 0 ? PicturePlaces::questionFile(question)
                                   : PicturePlaces::answerFile(question, file);
    const Damage::Kind kind = chance(70) ? Damage::Missing : Damage::Empty;
    if (kind == Damage::Missing)
        m_folder->remove(name);
    else
        m_folder->writeBytes(name, QByteArray());
    m_damage = Damage{kind, question, name};
}

void SoakTest::repair()
{
    if (!m_damage)
        return;
    const bool questionPicture =
        m_damage->fileName == PicturePlaces::questionFile(m_damage->question);
    m_folder->writePicture(m_damage->fileName, questionPicture
                                                   ? PicturePlaces::QuestionPicture.design
                                                   : PicturePlaces::AnswerTile.design);
    m_damage.reset();
}

void SoakTest::settle()
{
    ++m_events;
    // Paints the window, which decodes what was loaded; a paint failure arrives queued.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void SoakTest::check()
{
    const TestState &state = F1->testState();
    QVERIFY(state.CorrectCount <= state.AnsweredCount);
    QCOMPARE(state.AnsweredCount, m_answered);
    QCOMPARE(state.CorrectCount, m_correct);
    QCOMPARE(F1->G2->progress(), 5 * state.CorrectCount);
    if (m_phase != Phase::Start) {
        QVERIFY(state.Position >= 1 && state.Position <= 21);
        QCOMPARE(state.Position, m_position);
    }
    QCOMPARE(F1->N2->isEnabled(), m_phase == Phase::Start || m_phase == Phase::Results);
    QCOMPARE(F1->T1->isActive(), m_phase == Phase::Question);
    checkVisibleControls();

    // One box per failure, with its message.
    const QStringList shown = m_errors->take();
    QCOMPARE(shown.size(), m_expectedMessages.size());
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY2(shown.at(i).startsWith(m_expectedMessages.at(i)), qPrintable(shown.at(i)));
    m_failures += int(shown.size());
    m_expectedMessages.clear();

    // The grading rules are put in when the results are first shown.
    const int lines = m_finished == 0 ? 1 : RulesLines + LinesPerResult * m_finished;
    QCOMPARE(F1->M1->document()->blockCount(), lines);
    if (m_phase == Phase::Results)
        checkLatestResult();
}

void SoakTest::checkVisibleControls()
{
    for (const Control &control : m_controls) {
        const bool expected = control.visibleIn.contains(m_phase);
        if (control.widget->isVisible() != expected)
            QFAIL(qPrintable(QStringLiteral("%1 is %2 after event %3")
                                 .arg(QLatin1String(control.name),
                                      expected ? QStringLiteral("hidden") : QStringLiteral("shown"))
                                 .arg(m_events)));
    }
}

void SoakTest::checkLatestResult()
{
    const QTextBlock last = F1->M1->document()->lastBlock();
    QCOMPARE(last.text(), QStringLiteral(" що становить %1% ").arg(5 * m_correct));
    QCOMPARE(last.previous().text(),
             QStringLiteral(" Ви правильно виконали %1 із 20 завдань,").arg(m_correct));
    QCOMPARE(last.previous().previous().text(), QStringLiteral(" Спроба № %1").arg(m_finished));
    QCOMPARE(last.previous().previous().previous().text(), QString());
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
