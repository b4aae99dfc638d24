// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole processes: start-up to the main window's first paint, and the peak memory of a whole
// test, each against a bare window of the same Qt.
#include "Benchmarks.h"
#include "ChildRun.h"
#include "QuestionSetFolder.h"
#include "Statistics.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int WarmUpRounds = 3;
constexpr int StartupRounds = 41;
constexpr int MemoryRounds = 3;

std::string besideThisProgram(const char *name)
{
    return (QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name))
        .toStdString();
}

double firstPaintMs(const std::string &program, const std::string &folder)
{
    const ChildRun run = runChild(program, folder);
    if (run.firstPaintNs < 0)
        throw std::runtime_error(program + ": reported no paint");
    return double(run.firstPaintNs) / 1e6;
}

double peakRssMb(const std::string &program, const std::string &folder)
{
    const ChildRun run = runChild(program, folder);
    if (run.peakRssKb < 0)
        throw std::runtime_error(program + ": reported no peak memory");
    return double(run.peakRssKb) / 1024;
}

// The programs take turns, so a change in the machine's load falls on all alike.
void startup(benchmark::State &state)
{
    const std::string bare = besideThisProgram("zarnivo_bare_window");
    const std::string text = besideThisProgram("zarnivo_bare_text_window");
    const std::string program = besideThisProgram("zarnivo_startup_probe");
    // Start-up reads no file; an empty folder shows that it does not need one.
    const QTemporaryDir empty;
    const std::string folder = empty.path().toStdString();
    std::vector<double> bareMs;
    std::vector<double> textMs;
    std::vector<double> programMs;
    for (auto _ : state) {
        for (int round = 0; round < WarmUpRounds; ++round) {
            for (const std::string &each : {bare, text, program})
                firstPaintMs(each, folder);
        }
        for (int round = 0; round < StartupRounds; ++round) {
            bareMs.push_back(firstPaintMs(bare, folder));
            textMs.push_back(firstPaintMs(text, folder));
            programMs.push_back(firstPaintMs(program, folder));
        }
    }
    state.counters["program_ms"] = median(programMs);
    state.counters["bare_ms"] = median(bareMs);
    state.counters["text_ms"] = median(textMs);
    state.counters["ratio"] = median(programMs) / median(bareMs);
    state.counters["text_ratio"] = median(programMs) / median(textMs);
}

void memory(benchmark::State &state)
{
    const std::string bare = besideThisProgram("zarnivo_bare_window");
    const std::string program = besideThisProgram("zarnivo_test_run");
    const std::string folder =
        QuestionSetFolder::shared(QuestionSetFolder::Pictures::DesignSize).path().toStdString();
    std::vector<double> bareMb;
    std::vector<double> programMb;
    for (auto _ : state) {
        for (int round = 0; round < MemoryRounds; ++round) {
            bareMb.push_back(peakRssMb(bare, folder));
            programMb.push_back(peakRssMb(program, folder));
        }
    }
    state.counters["test_mb"] = median(programMb);
    state.counters["bare_mb"] = median(bareMb);
    state.counters["extra_mb"] = median(programMb) - median(bareMb);
}

// A child that cannot be run spoils only its own benchmark.
void reportingErrors(benchmark::State &state, void (*run)(benchmark::State &))
{
    try {
        run(state);
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}

} // namespace

void registerProcessBenchmarks()
{
    using Run = void (*)(benchmark::State &);
    const auto add = [](const char *name, Run run) {
        benchmark::RegisterBenchmark(
            name, [run](benchmark::State &state) { reportingErrors(state, run); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    };
    add("startup", startup);
    add("memory", memory);
}
