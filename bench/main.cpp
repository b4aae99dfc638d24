// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Zarnivo's benchmarks. Run under QT_QPA_PLATFORM=offscreen; the last line holds the figures
// measured against their floors.
#include "Benchmarks.h"
#include "PictureKinds.h"
#include "ProgramUnderBench.h"
#include "RatioReporter.h"

#include <QApplication>

#include <iostream>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Repetitions of different benchmarks are interleaved, so slow drifts of a shared machine do
// not land on one side of a ratio. Flags given on the command line come later and win.
std::vector<char *> withDefaultFlags(int argc, char *argv[])
{
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> arguments{argv[0], interleave};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<char *> arguments = withDefaultFlags(argc, argv);
    int count = int(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;

    QApplication application(count, arguments.data());
    PictureKinds::registerAll();
    ProgramUnderBench program;
    registerTransitionBenchmarks(program);
    registerGaugeBenchmarks(program);
    registerProcessBenchmarks(program);
    registerHostileBenchmarks(program);
    registerLimitBenchmarks(program);
    registerEditorBenchmarks();
    registerFittingBenchmarks();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::cout << "record: " << reporter.record() << '\n' << reporter.summary() << std::endl;
    return 0;
}
