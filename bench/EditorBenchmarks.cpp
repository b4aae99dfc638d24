// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's editor on the sample and on texts at the source limit: opening, a keystroke in a
// question to its picture redrawn in the preview, and for a long text pasting, undoing and
// redoing the whole of it. Measured in a child process (zarnivo_editor_keystroke), so that what
// the editor changes in its process reaches no other benchmark.
#include "Benchmarks.h"
#include "ChildRun.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

namespace {

void editorOn(benchmark::State &state, const std::string &text)
{
    const std::string child =
        (QCoreApplication::applicationDirPath() + QLatin1String("/zarnivo_editor_keystroke"))
            .toStdString();
    try {
        for (auto _ : state) {
            const ChildRun run = runChild(child, QDir::tempPath().toStdString(), {text});
            if (!run.milliseconds.contains("keystroke"))
                throw std::runtime_error(child + ": reported no keystroke");
            for (const auto &[name, ms] : run.milliseconds)
                state.counters[name + "_ms"] = ms;
        }
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}

} // namespace

void registerEditorBenchmarks()
{
    for (const char *text : {"sample", "answers", "questions", "faults", "short", "blank"})
        benchmark::RegisterBenchmark((std::string("editor/") + text).c_str(), editorOn,
                                     std::string(text))
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
}
