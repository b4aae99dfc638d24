// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's editor: from a keystroke in a question with a formula to its picture redrawn in
// the preview, measured in a child process (zarnivo_editor_keystroke), so that what the editor
// changes in its process reaches no other benchmark.
#include "Benchmarks.h"
#include "ChildRun.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

#include <benchmark/benchmark.h>

namespace {

void keystrokeToPreview(benchmark::State &state)
{
    const std::string child =
        (QCoreApplication::applicationDirPath() + QLatin1String("/zarnivo_editor_keystroke"))
            .toStdString();
    try {
        for (auto _ : state) {
            const ChildRun run = runChild(child, QDir::tempPath().toStdString());
            if (run.keystrokeMs < 0)
                throw std::runtime_error(child + ": reported no keystroke");
            state.counters["ms"] = run.keystrokeMs;
        }
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}

} // namespace

void registerEditorBenchmarks()
{
    benchmark::RegisterBenchmark("editor/keystroke", keystrokeToPreview)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}
