// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A question transition as a pupil's answer makes it, from the answer's handler to the paint
// that shows the next question, against the work it cannot do without. Each pair is timed in
// turns, one sample of each per iteration, so the load of a shared machine falls on both sides
// alike; the ratio is one of medians.
#include "Benchmarks.h"
#include "JpegFloor.h"
#include "Matem1.h"
#include "Matem1Layout.h"
#include "PictureBox.h"
#include "PicturePlaces.h"
#include "PieGauge.h"
#include "ProgramUnderBench.h"
#include "QuestionSetFolder.h"
#include "Statistics.h"
#include "StatusBar.h"
#include "TransitionFloor.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QWindow>

#include <chrono>
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

using Answer = ProgramUnderBench::Answer;
using Pictures = QuestionSetFolder::Pictures;

// One side of a pair: what it needs first, untimed, and the work that is timed.
struct Side
{
    std::function<void()> prepare;
    std::function<void()> work;
};

// On a real screen a side ends once the display has done what it was sent: putting the
// window on the screen is part of the work. Offscreen there is nothing to wait for.
double secondsFor(const Side &side)
{
    side.prepare();
    const auto start = std::chrono::steady_clock::now();
    side.work();
    QGuiApplication::sync();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void againstFloor(benchmark::State &state, const Side &measured, const Side &floor)
{
    std::vector<double> measuredSeconds;
    std::vector<double> floorSeconds;
    for (auto _ : state) {
        const double seconds = secondsFor(measured);
        state.SetIterationTime(seconds);
        measuredSeconds.push_back(seconds);
        floorSeconds.push_back(secondsFor(floor));
    }
    state.counters["floor_us"] = median(floorSeconds) * 1e6;
    state.counters["ratio"] = median(measuredSeconds) / median(floorSeconds);
}

// A pupil answers a few seconds into a question, so the time gauge has moved on and the
// transition repaints it in full, as it does in use.
constexpr int TicksBeforeAnswer = 10;

// The next question of a test in the question set of `pictures`, shown by `answer`; a new test
// is started first when none has a question left after the one on screen.
Side transition(ProgramUnderBench &program, Pictures pictures, Answer answer)
{
    const QString folder = QuestionSetFolder::shared(pictures).path();
    return {[&program, folder] {
                QDir::setCurrent(folder);
                if (!program.questionAhead())
                    program.startTest();
                program.tick(TicksBeforeAnswer);
            },
            [&program, answer] { program.answer(answer); }};
}

QRect placeIn(const TF1 &window, const QWidget &control, const QRect &rect)
{
    return rect.translated(control.mapTo(&window, QPoint(0, 0)));
}

// The places of a question's eight pictures in the main window, with the files of question 1,
// which are those of every question of a benchmark's set.
std::vector<TransitionFloor::Place> questionPlaces(const TF1 &window)
{
    const auto placeOf = [&window](const QWidget *control) {
        return placeIn(window, *control, control->rect());
    };
    std::vector<TransitionFloor::Place> places{
        {PicturePlaces::questionFile(1), placeOf(window.I1)}};
    for (int answer = 1; answer <= PicturePlaces::AnswerFileCount; ++answer)
        places.push_back({PicturePlaces::answerFile(1, answer),
                          placeOf(window.answerTiles().at(size_t(answer - 1)))});
    return places;
}

// The two counts every answer writes into the status bar, in its font and colours.
std::vector<TransitionFloor::Text> answerCounts(const TF1 &window)
{
    const StatusBar &bar = *window.SB1;
    std::vector<TransitionFloor::Text> texts;
    for (const int panel : {Matem1Layout::DonePanel, Matem1Layout::CorrectPanel})
        texts.push_back({QStringLiteral("  19 із 20"), placeIn(window, bar, bar.panelRect(panel)),
                         bar.font(), bar.palette().color(QPalette::ButtonText),
                         bar.palette().color(QPalette::Button)});
    return texts;
}

// The gauges an answer moves: the time gauge, which starts again for the next question, and for a
// right answer the score gauge.
std::vector<TransitionFloor::Gauge> movedGauges(const TF1 &window, Answer answer)
{
    std::vector<const PieGauge *> gauges{window.G1};
    if (answer == Answer::Right)
        gauges.push_back(window.G2);
    std::vector<TransitionFloor::Gauge> moved;
    for (const PieGauge *gauge : gauges)
        moved.push_back({gauge->look(), placeIn(window, *gauge, gauge->rect())});
    return moved;
}

std::shared_ptr<TransitionFloor> floorOf(const TF1 &window, Answer answer)
{
    return std::make_shared<TransitionFloor>(questionPlaces(window), answerCounts(window),
                                             movedGauges(window, answer), window.size());
}

// What an answer's transition cannot do without, after the same ticks: the eight files read
// afresh, the part of each its place shows decoded and copied once into a window-sized image,
// the counts written and the gauges it moves composed.
Side transitionFloor(ProgramUnderBench &program, Pictures pictures, Answer answer)
{
    Side side = transition(program, pictures, answer);
    side.work = [floor = floorOf(program.window(), answer)] { floor->run(); };
    return side;
}

// The floor on a real screen: a window of the program's size beside it, whose backing store
// the floor writes into, and the part it wrote sent to the display, as a paint of the program's
// window ends.
class FloorOnScreen
{
public:
    FloorOnScreen(std::shared_ptr<TransitionFloor> floor, const QRect &geometry)
        : m_floor(std::move(floor))
        , m_store(&m_window)
    {
        m_window.setGeometry(geometry);
        m_store.resize(geometry.size());
        m_window.show();
        while (!m_window.isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }

    void run()
    {
        const QRegion &region = m_floor->written();
        m_store.beginPaint(region);
        m_floor->runInto(*static_cast<QImage *>(m_store.paintDevice()));
        m_store.endPaint();
        m_store.flush(region);
    }

private:
    std::shared_ptr<TransitionFloor> m_floor;
    QWindow m_window;
    QBackingStore m_store;
};

Side transitionFloorOnScreen(ProgramUnderBench &program, Answer answer)
{
    Side side = transition(program, Pictures::DesignSize, answer);
    const TF1 &window = program.window();
    const QRect beside(window.frameGeometry().topRight() + QPoint(1, 0), window.size());
    side.work = [floor = std::make_shared<FloorOnScreen>(floorOf(window, answer), beside)] {
        floor->run();
    };
    return side;
}

// libjpeg's header read and full decode of the set's eight files, from memory.
Side fullDecode(Pictures pictures)
{
    const QuestionSetFolder *folder = &QuestionSetFolder::shared(pictures);
    return {[] {},
            [folder] {
                for (const QByteArray &file : folder->files())
                    benchmark::DoNotOptimize(decodeFully(file).get());
            }};
}

void reportFailures(benchmark::State &state, ProgramUnderBench &program)
{
    const QStringList failures = program.takeFailures();
    if (!failures.isEmpty())
        state.SkipWithError(qPrintable(failures.join(QLatin1String("; "))));
}

// Fixtures are made at the first run, outside the timing; a photograph set takes seconds.
benchmark::internal::Benchmark *addPair(const char *name, ProgramUnderBench &program,
                                        std::function<Side()> measured, std::function<Side()> floor)
{
    return benchmark::RegisterBenchmark(name,
                                        [&program, measured, floor](benchmark::State &state) {
                                            // What earlier benchmarks left is not this one's.
                                            ProgramUnderBench::settle();
                                            program.takeFailures();
                                            againstFloor(state, measured(), floor());
                                            reportFailures(state, program);
                                        })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

benchmark::internal::Benchmark *addAnswer(const char *name, ProgramUnderBench &program,
                                          Pictures pictures, Answer answer)
{
    return addPair(
        name, program,
        [&program, pictures, answer] { return transition(program, pictures, answer); },
        [&program, pictures, answer] { return transitionFloor(program, pictures, answer); });
}

} // namespace

void registerTransitionBenchmarks(ProgramUnderBench &program)
{
    // On a real screen: the program's window and the floor's side by side on the display.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        addPair(
            "transition/screen", program,
            [&program] { return transition(program, Pictures::DesignSize, Answer::Right); },
            [&program] { return transitionFloorOnScreen(program, Answer::Right); })
            ->MinTime(3);
        return;
    }
    addAnswer("transition/wrong", program, Pictures::DesignSize, Answer::Wrong)->MinTime(3);
    addAnswer("transition/right", program, Pictures::DesignSize, Answer::Right)->MinTime(3);
    addAnswer("transition/photo", program, Pictures::BaselinePhotographs, Answer::Wrong)
        ->MinTime(3);
    // For the record: decoding only the rows and columns a control shows is what keeps a
    // photograph near a design-size picture.
    addPair(
        "transition/photo_vs_design", program,
        [&program] { return transition(program, Pictures::BaselinePhotographs, Answer::Wrong); },
        [&program] { return transition(program, Pictures::DesignSize, Answer::Wrong); })
        ->MinTime(3);
    // A progressive file needs all its scans before its first row: only the output side can be
    // saved, so this is for the record.
    addPair(
        "transition/progressive", program,
        [&program] { return transition(program, Pictures::ProgressivePhotographs, Answer::Wrong); },
        [] { return fullDecode(Pictures::ProgressivePhotographs); })
        ->Iterations(4)
        ->Unit(benchmark::kMillisecond);
}
