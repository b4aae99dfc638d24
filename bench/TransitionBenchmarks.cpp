// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A question transition, DizClick to the paint that shows the next question, against the work it
// cannot do without. Each pair is timed in turns, one sample of each per iteration, so the load
// of a shared machine falls on both sides alike; the ratio is one of medians.
#include "Benchmarks.h"
#include "JpegFloor.h"
#include "Matem1.h"
#include "PictureBox.h"
#include "PicturePlaces.h"
#include "ProgramUnderBench.h"
#include "QuestionSetFolder.h"
#include "Statistics.h"
#include "TransitionFloor.h"

#include <QDir>

#include <chrono>
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

using Pictures = QuestionSetFolder::Pictures;

// One side of a pair: what it needs first, untimed, and the work that is timed.
struct Side
{
    std::function<void()> prepare;
    std::function<void()> work;
};

double secondsFor(const Side &side)
{
    side.prepare();
    const auto start = std::chrono::steady_clock::now();
    side.work();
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

// The next question of a test in the question set of `pictures`; a new test is started first
// when none has a question left.
Side transition(ProgramUnderBench &program, Pictures pictures)
{
    const QString folder = QuestionSetFolder::shared(pictures).path();
    return {[&program, folder] {
                QDir::setCurrent(folder);
                if (!program.questionAhead())
                    program.startTest();
                program.tick(TicksBeforeAnswer);
            },
            [&program] { program.nextQuestion(); }};
}

// The places of a question's eight pictures in the main window, with the files of question 1,
// which are those of every question of a benchmark's set.
std::vector<TransitionFloor::Place> questionPlaces(const TF1 &window)
{
    const auto placeOf = [&window](const QWidget *control) {
        return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
    };
    std::vector<TransitionFloor::Place> places{
        {PicturePlaces::questionFile(1), placeOf(window.I1)}};
    for (int answer = 1; answer <= PicturePlaces::AnswerFileCount; ++answer)
        places.push_back({PicturePlaces::answerFile(1, answer),
                          placeOf(window.answerTiles().at(size_t(answer - 1)))});
    return places;
}

// What a transition cannot do without, after the same ticks: the eight files read afresh, the
// part of each its place shows decoded, and that copied once into a window-sized image.
Side transitionFloor(ProgramUnderBench &program, Pictures pictures)
{
    Side side = transition(program, pictures);
    auto floor = std::make_shared<TransitionFloor>(questionPlaces(program.window()),
                                                   program.window().size());
    side.work = [floor] { floor->run(); };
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

} // namespace

void registerTransitionBenchmarks(ProgramUnderBench &program)
{
    addPair(
        "transition/design", program,
        [&program] { return transition(program, Pictures::DesignSize); },
        [&program] { return transitionFloor(program, Pictures::DesignSize); })
        ->MinTime(3);
    addPair(
        "transition/photo", program,
        [&program] { return transition(program, Pictures::BaselinePhotographs); },
        [&program] { return transitionFloor(program, Pictures::BaselinePhotographs); })
        ->MinTime(3);
    // For the record: decoding only the rows and columns a control shows is what keeps a
    // photograph near a design-size picture.
    addPair(
        "transition/photo_vs_design", program,
        [&program] { return transition(program, Pictures::BaselinePhotographs); },
        [&program] { return transition(program, Pictures::DesignSize); })
        ->MinTime(3);
    // A progressive file needs all its scans before its first row: only the output side can be
    // saved, so this is for the record.
    addPair(
        "transition/progressive", program,
        [&program] { return transition(program, Pictures::ProgressivePhotographs); },
        [] { return fullDecode(Pictures::ProgressivePhotographs); })
        ->Iterations(4)
        ->Unit(benchmark::kMillisecond);
}
