// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One repaint of each gauge at its size on screen, and what an idle tick of the answer timer
// repaints.
#include "Benchmarks.h"
#include "Matem1.h"
#include "Matem1Layout.h"
#include "PieGauge.h"
#include "ProgramUnderBench.h"
#include "QuestionSetFolder.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

using Pictures = QuestionSetFolder::Pictures;

// Counts the paint events of every widget in the application while it is on.
class PaintCounter : public QObject
{
public:
    PaintCounter() { QApplication::instance()->installEventFilter(this); }

    int count() const { return m_count; }
    void setOn(bool on) { m_on = on; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_on && event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
    bool m_on = true;
};

// A question on screen with the answer timer stopped: the benchmark ticks by hand.
void showQuestion(ProgramUnderBench &program)
{
    QDir::setCurrent(QuestionSetFolder::shared(Pictures::DesignSize).path());
    program.startTest();
    program.window().T1->stop();
}

void repaintGauge(benchmark::State &state, PieGauge &gauge, QSize size, int low, int high)
{
    if (gauge.size() != size || !gauge.isVisible()) {
        state.SkipWithError("the gauge is not on screen at its size");
        return;
    }
    for (auto _ : state) {
        gauge.setProgress(gauge.progress() == low ? high : low);
        gauge.repaint();
    }
}

void timeGauge(benchmark::State &state, ProgramUnderBench &program)
{
    showQuestion(program);
    repaintGauge(state, *program.window().G1, Matem1Layout::GaugeSize, 40, 41);
}

void scoreGauge(benchmark::State &state, ProgramUnderBench &program)
{
    showQuestion(program);
    program.finishTest();
    repaintGauge(state, *program.window().G2, Matem1Layout::ResultsView.scoreGauge, 55, 60);
}

// Widgets painted per tick: the time gauge, and the caption that overlaps its last row.
void idleTick(benchmark::State &state, ProgramUnderBench &program)
{
    showQuestion(program);
    TF1 &window = program.window();
    PaintCounter paints;
    for (auto _ : state) {
        if (window.G1->progress() >= 99) {
            state.PauseTiming();
            paints.setOn(false);
            window.G1->setProgress(1);
            ProgramUnderBench::settle();
            paints.setOn(true);
            state.ResumeTiming();
        }
        window.T1Timer();
        ProgramUnderBench::settle();
    }
    state.counters["widgets_painted"] =
        benchmark::Counter(paints.count(), benchmark::Counter::kAvgIterations);
}

} // namespace

void registerGaugeBenchmarks(ProgramUnderBench &program)
{
    constexpr int RepaintsPerRepetition = 2000;
    const auto add = [&program](const char *name,
                                void (*run)(benchmark::State &, ProgramUnderBench &)) {
        benchmark::RegisterBenchmark(
            name, [&program, run](benchmark::State &state) { run(state, program); })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            // Fixed: with repetitions interleaved, each would otherwise choose its own count,
            // and Google Benchmark aborts when it summarises repetitions that differ.
            ->Iterations(RepaintsPerRepetition)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    };
    add("gauge/time", timeGauge);
    add("gauge/score", scoreGauge);
    add("tick/idle", idleTick);
}
