// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole processes: start-up to the main window's first paint against a start view that draws
// only what it cannot do without, and the peak memory of a whole test against a bare window of
// the same Qt.
#include "Benchmarks.h"
#include "ChildRun.h"
#include "Matem1.h"
#include "PictureBox.h"
#include "ProgramUnderBench.h"
#include "QuestionSetFolder.h"
#include "Statistics.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using Pictures = QuestionSetFolder::Pictures;

constexpr int WarmUpRounds = 3;
constexpr int StartupRounds = 41;
constexpr int MemoryRounds = 3;

std::string besideThisProgram(const char *name)
{
    return (QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name))
        .toStdString();
}

// A child program and its command line.
struct Child
{
    std::string program;
    std::vector<std::string> arguments;
};

double firstPaintMs(const Child &child, const std::string &folder)
{
    const ChildRun run = runChild(child.program, folder, child.arguments);
    if (run.firstPaintNs < 0)
        throw std::runtime_error(child.program + ": reported no paint");
    return double(run.firstPaintNs) / 1e6;
}

double peakRssMb(const std::string &program, const std::string &folder)
{
    const ChildRun run = runChild(program, folder);
    if (run.peakRssKb < 0)
        throw std::runtime_error(program + ": reported no peak memory");
    return double(run.peakRssKb) / 1024;
}

std::string placeOf(const TF1 &window, const QWidget &control)
{
    const QPoint topLeft = control.mapTo(&window, QPoint(0, 0));
    return std::to_string(topLeft.x()) + ',' + std::to_string(topLeft.y()) + ',' +
           std::to_string(control.width()) + ',' + std::to_string(control.height());
}

// The start-view floor, told the main window's size and its two banner places.
Child startViewFloor(const TF1 &window)
{
    return {besideThisProgram("zarnivo_start_view_floor"),
            {std::to_string(window.width()) + 'x' + std::to_string(window.height()),
             placeOf(window, *window.Zas), placeOf(window, *window.ZasPol)}};
}

// The instructions `child` runs from its start to its end after its first paint, counted by
// valgrind: unlike its time, the count is the same on a loaded machine as on an idle one.
// None where valgrind is not installed.
std::optional<double> instructions(const Child &child, const std::string &folder)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty())
        return std::nullopt;
    const QTemporaryDir scratch;
    const QString log = scratch.filePath(QStringLiteral("valgrind.log"));
    std::vector<std::string> arguments{"--tool=cachegrind", "--cache-sim=no",
                                       "--cachegrind-out-file=/dev/null",
                                       "--log-file=" + log.toStdString(), child.program};
    arguments.insert(arguments.end(), child.arguments.begin(), child.arguments.end());
    runChild(valgrind.toStdString(), folder, arguments);
    QFile report(log);
    if (!report.open(QIODevice::ReadOnly))
        throw std::runtime_error(child.program + ": valgrind wrote no report");
    static const QRegularExpression total(QStringLiteral("I\\s+refs:\\s+([0-9,]+)"));
    const QRegularExpressionMatch found = total.match(QString::fromUtf8(report.readAll()));
    if (!found.hasMatch())
        throw std::runtime_error(child.program + ": valgrind counted no instructions");
    return found.captured(1).remove(QLatin1Char(',')).toDouble();
}

// The programs take turns, so a change in the machine's load falls on all alike.
void startup(benchmark::State &state, const TF1 &window)
{
    const Child floor = startViewFloor(window);
    const Child bare{besideThisProgram("zarnivo_bare_window"), {}};
    const Child text{besideThisProgram("zarnivo_bare_text_window"), {}};
    const Child program{besideThisProgram("zarnivo_startup_probe"), {}};
    // Start-up reads no file; an empty folder shows that it does not need one.
    const QTemporaryDir empty;
    const std::string folder = empty.path().toStdString();
    std::vector<double> floorMs;
    std::vector<double> bareMs;
    std::vector<double> textMs;
    std::vector<double> programMs;
    for (auto _ : state) {
        for (int round = 0; round < WarmUpRounds; ++round) {
            for (const Child &each : {floor, bare, text, program})
                firstPaintMs(each, folder);
        }
        for (int round = 0; round < StartupRounds; ++round) {
            floorMs.push_back(firstPaintMs(floor, folder));
            bareMs.push_back(firstPaintMs(bare, folder));
            textMs.push_back(firstPaintMs(text, folder));
            programMs.push_back(firstPaintMs(program, folder));
        }
    }
    state.counters["program_ms"] = median(programMs);
    state.counters["floor_ms"] = median(floorMs);
    state.counters["bare_ms"] = median(bareMs);
    state.counters["text_ms"] = median(textMs);
    state.counters["ratio"] = median(programMs) / median(floorMs);
    state.counters["bare_ratio"] = median(programMs) / median(bareMs);
    state.counters["text_ratio"] = median(programMs) / median(textMs);
    const std::optional<double> programCount = instructions(program, folder);
    const std::optional<double> floorCount = instructions(floor, folder);
    if (programCount && floorCount) {
        state.counters["program_minstr"] = *programCount / 1e6;
        state.counters["floor_minstr"] = *floorCount / 1e6;
        state.counters["instructions_ratio"] = *programCount / *floorCount;
    }
}

// A whole test in the question set of `pictures`.
void memory(benchmark::State &state, Pictures pictures)
{
    const std::string bare = besideThisProgram("zarnivo_bare_window");
    const std::string program = besideThisProgram("zarnivo_test_run");
    const std::string folder = QuestionSetFolder::shared(pictures).path().toStdString();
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

} // namespace

void registerProcessBenchmarks(const ProgramUnderBench &program)
{
    const auto add = [](const char *name, std::function<void(benchmark::State &)> run) {
        benchmark::RegisterBenchmark(name,
                                     [run](benchmark::State &state) {
                                         // A child that cannot be run spoils only its own
                                         // benchmark.
                                         try {
                                             run(state);
                                         } catch (const std::exception &error) {
                                             state.SkipWithError(error.what());
                                         }
                                     })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    };
    const TF1 *window = &program.window();
    add("startup", [window](benchmark::State &state) { startup(state, *window); });
    add("memory/design", [](benchmark::State &state) { memory(state, Pictures::DesignSize); });
    add("memory/photo",
        [](benchmark::State &state) { memory(state, Pictures::BaselinePhotographs); });
}
