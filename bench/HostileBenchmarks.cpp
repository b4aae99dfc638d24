// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files a hostile sender could make, each loaded and painted as a question picture is, refused
// or shown: the slowest one alone, and a question whose eight pictures are the slowest shape the
// decoding budget admits. For the record: the limits keep both short on every machine.
#include "Benchmarks.h"
#include "HostileFiles.h"
#include "LoadPicture.h"
#include "PictureBox.h"
#include "PictureFailure.h"
#include "PicturePlaces.h"
#include "ProgramUnderBench.h"
#include "Statistics.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Loads and paints one question picture, as a question does; refused or shown.
double secondsToShow(const QString &path)
{
    PictureBox control;
    control.resize(PicturePlaces::QuestionPicture.control.size());
    QImage canvas(control.size(), QImage::Format_RGB32);
    const auto start = std::chrono::steady_clock::now();
    try {
        LoadPicture(control, path);
        control.render(&canvas);
    } catch (const PictureFailure &) {
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void worstOne(benchmark::State &state, ProgramUnderBench &program)
{
    const QTemporaryDir folder;
    std::vector<QString> paths;
    for (const HostileFiles::File &file : HostileFiles::all()) {
        paths.push_back(folder.filePath(QStringLiteral("I%1.jpg").arg(paths.size() + 1)));
        HostileFiles::write(paths.back(), file);
    }
    std::vector<std::vector<double>> seconds(paths.size());
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            seconds[i].push_back(secondsToShow(paths[i]));
            total += seconds[i].back();
        }
        state.SetIterationTime(total);
        // The refusals reach the error box from the event loop; they are no later benchmark's.
        ProgramUnderBench::settle();
        program.takeFailures();
    }
    double worst = 0;
    for (const std::vector<double> &samples : seconds)
        worst = std::max(worst, median(samples));
    state.counters["worst_ms"] = worst * 1e3;
}

// A whole question set of the slowest file: whichever question is drawn, all eight are.
void costlyQuestion(benchmark::State &state, ProgramUnderBench &program)
{
    const QTemporaryDir folder;
    HostileFiles::writeQuestionSet(folder.path(), HostileFiles::costlyAtTheCap());
    QDir::setCurrent(folder.path());
    std::vector<double> seconds;
    for (auto _ : state) {
        if (!program.questionAhead()) {
            program.startTest();
            // The first question's refusals too reach the error box from the event loop.
            ProgramUnderBench::settle();
        }
        program.takeFailures();
        const auto start = std::chrono::steady_clock::now();
        program.answer(ProgramUnderBench::Answer::Wrong);
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(seconds.back());
        // Refusals found by the paint reach the error box from the event loop.
        ProgramUnderBench::settle();
        if (program.takeFailures().size() != 1 + PicturePlaces::AnswerFileCount)
            state.SkipWithError("a costly picture was not refused");
    }
    state.counters["ms"] = median(seconds) * 1e3;
    QDir::setCurrent(QDir::tempPath());
}

} // namespace

void registerHostileBenchmarks(ProgramUnderBench &program)
{
    benchmark::RegisterBenchmark("hostile/worst", worstOne, std::ref(program))
        ->UseManualTime()
        ->Iterations(9)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("hostile/question", costlyQuestion, std::ref(program))
        ->UseManualTime()
        ->Iterations(9)
        ->Unit(benchmark::kMillisecond);
}
