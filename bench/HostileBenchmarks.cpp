// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files a hostile sender could make, each loaded and painted as a question picture is, refused
// or shown: the slowest one alone, and a question whose eight pictures are the slowest shape the
// decoding budget admits. For the record: the limits keep both short on every machine.
#include "Benchmarks.h"
#include "HostileJpeg.h"
#include "JpegWriter.h"
#include "ProgramUnderBench.h"
#include "Statistics.h"
#include "picture/LoadPicture.h"
#include "picture/PictureBox.h"
#include "picture/PictureFailure.h"
#include "picture/PicturePlaces.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

struct HostileFile
{
    QByteArray bytes;
    qint64 hole = 0; // the file is the bytes, then a hole up to this size; 0: no hole
};

QByteArray smallPicture(const JpegOptions &options = {})
{
    QImage image(64, 64, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    return encodeJpeg(image, options);
}

// Arithmetic-coded refinement scans of 7000 x 7000 blocks, with comments enough for the budget's
// absolute cap: the slowest file the budget lets decode until it is spent.
QByteArray costlyAtTheCap()
{
    return HostileJpeg::withComments(HostileJpeg::costlyProgressive(7000, 7000, 100), 110'000);
}

std::vector<HostileFile> hostileFiles()
{
    const QByteArray progressive = smallPicture({.progressive = true});
    return {
        {HostileJpeg::costlyProgressive(11000, 11000, 100)},
        {HostileJpeg::costlyProgressive(5000, 5000, 100)},
        {costlyAtTheCap()},
        {smallPicture(), qint64(2) << 30},
        {HostileJpeg::claimingSize(progressive, 65500, 65500)},
        {HostileJpeg::overCodecMemory()},
        {HostileJpeg::withRepeatedLastScan(progressive, 91)},
    };
}

void writeFile(const QString &path, const HostileFile &file)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(file.bytes) != file.bytes.size())
        throw std::runtime_error("cannot write a hostile file");
    out.close();
    if (file.hole > 0 && ::truncate(QFile::encodeName(path).constData(), off_t(file.hole)) != 0)
        throw std::runtime_error("cannot make a sparse file");
}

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

void worstOne(benchmark::State &state)
{
    const QTemporaryDir folder;
    std::vector<QString> paths;
    for (const HostileFile &file : hostileFiles()) {
        paths.push_back(folder.filePath(QStringLiteral("I%1.jpg").arg(paths.size() + 1)));
        writeFile(paths.back(), file);
    }
    std::vector<std::vector<double>> seconds(paths.size());
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            seconds[i].push_back(secondsToShow(paths[i]));
            total += seconds[i].back();
        }
        state.SetIterationTime(total);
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
    const HostileFile costly{costlyAtTheCap()};
    for (int n = 1; n <= PicturePlaces::QuestionCount; ++n) {
        writeFile(folder.filePath(PicturePlaces::questionFile(n)), costly);
        for (int k = 1; k <= PicturePlaces::AnswerFileCount; ++k)
            writeFile(folder.filePath(PicturePlaces::answerFile(n, k)), costly);
    }
    QDir::setCurrent(folder.path());
    std::vector<double> seconds;
    for (auto _ : state) {
        if (!program.questionAhead())
            program.startTest();
        program.takeFailures();
        const auto start = std::chrono::steady_clock::now();
        program.nextQuestion();
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(seconds.back());
        if (program.takeFailures().size() != 1 + PicturePlaces::AnswerFileCount)
            state.SkipWithError("a costly picture was not refused");
    }
    state.counters["ms"] = median(seconds) * 1e3;
    QDir::setCurrent(QDir::tempPath());
}

} // namespace

void registerHostileBenchmarks(ProgramUnderBench &program)
{
    benchmark::RegisterBenchmark("hostile/worst", worstOne)
        ->UseManualTime()
        ->Iterations(9)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("hostile/question", costlyQuestion, std::ref(program))
        ->UseManualTime()
        ->Iterations(9)
        ->Unit(benchmark::kMillisecond);
}
