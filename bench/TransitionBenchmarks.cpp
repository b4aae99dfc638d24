// A question transition, DizClick to the paint that shows the next question, against the
// codec's own work for the same eight files.
#include "Benchmarks.h"
#include "JpegFloor.h"
#include "ProgramUnderBench.h"
#include "QuestionSetFolder.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

using Pictures = QuestionSetFolder::Pictures;

void reportFailures(benchmark::State &state, ProgramUnderBench &program)
{
    const QStringList failures = program.takeFailures();
    if (!failures.isEmpty())
        state.SkipWithError(qPrintable(failures.join(QLatin1String("; "))));
}

void questionTransition(benchmark::State &state, ProgramUnderBench &program, Pictures pictures)
{
    QDir::setCurrent(QuestionSetFolder::shared(pictures).path());
    program.startTest();
    for (auto _ : state) {
        if (program.lastQuestionShown()) {
            state.PauseTiming();
            program.startTest();
            state.ResumeTiming();
        }
        program.nextQuestion();
    }
    reportFailures(state, program);
}

void fullDecode(benchmark::State &state, Pictures pictures)
{
    const std::vector<QByteArray> &files = QuestionSetFolder::shared(pictures).files();
    for (auto _ : state) {
        for (const QByteArray &file : files) {
            const std::vector<std::uint8_t> pixels = decodeFully(file);
            benchmark::DoNotOptimize(pixels.data());
        }
    }
}

} // namespace

void registerTransitionBenchmarks(ProgramUnderBench &program)
{
    const auto transition = [&program](const char *name, Pictures pictures) {
        return benchmark::RegisterBenchmark(name, [&program, pictures](benchmark::State &state) {
            questionTransition(state, program, pictures);
        });
    };
    const auto decode = [](const char *name, Pictures pictures) {
        return benchmark::RegisterBenchmark(
            name, [pictures](benchmark::State &state) { fullDecode(state, pictures); });
    };
    for (benchmark::internal::Benchmark *design :
         {transition("transition/design", Pictures::DesignSize),
          decode("floor/design", Pictures::DesignSize),
          transition("transition/photo", Pictures::BaselinePhotographs)})
        design->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    // A progressive photograph is decoded whole either way, so a few runs say enough.
    for (benchmark::internal::Benchmark *progressive :
         {transition("transition/progressive", Pictures::ProgressivePhotographs),
          decode("floor/progressive", Pictures::ProgressivePhotographs)})
        progressive->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
}
