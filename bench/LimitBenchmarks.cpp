// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the picture limits let a question cost, in processor time, for the record: the slowest
// real photograph the budget admits, eight to a question; the slowest hostile file, eight to a
// question; a question of large progressive photographs once zarnivo-check --fix has rewritten
// it; and zarnivo-set meeting each hostile teacher's picture.
#include "Benchmarks.h"
#include "FolderFix.h"
#include "HostileFiles.h"
#include "JpegWriter.h"
#include "LoadPicture.h"
#include "Photograph.h"
#include "PictureBox.h"
#include "PictureFailure.h"
#include "PicturePlaces.h"
#include "ProgramUnderBench.h"
#include "Statistics.h"
#include "TeacherPictureCases.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace PicturePlaces;

// Three of the benchmarks write eight files into a temporary folder and have QuestionControls load
// and paint them in this process, timed by this clock, which counts the calling thread only:
// waiting and work on other threads do not show. The fourth runs zarnivo-set as a child and takes
// the kernel's figures for it. All four hand processor seconds to SetIterationTime, so what the
// benchmark library reports as time is not wall time.
double threadCpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

// A question's eight picture controls, as the main window has them.
class QuestionControls
{
public:
    QuestionControls()
    {
        // Index 0 is the question picture and 1 to AnswerFileCount are the answers, the same
        // numbering that picks the file names when pictures are written and loaded.
        for (int k = 0; k <= AnswerFileCount; ++k) {
            auto &control = m_controls[std::size_t(k)];
            control = std::make_unique<PictureBox>();
            control->resize(k == 0 ? QuestionPicture.control.size() : AnswerTile.control.size());
        }
        // One canvas serves all the controls. render() draws at its top left corner, so each
        // picture is painted over the one before.
        m_canvas = QImage(QuestionPicture.control.size(), QImage::Format_RGB32);
    }

    // The processor time the eight files of question 1 in `folder` take to load and paint,
    // refused or shown.
    double cpuSeconds(const QDir &folder)
    {
        const double start = threadCpuSeconds();
        for (int k = 0; k <= AnswerFileCount; ++k) {
            PictureBox &control = *m_controls[std::size_t(k)];
            // Each file has its own try, so a refusal ends neither the loop nor the timing: the
            // time spent until the throw is counted, the paint is skipped and the next file is
            // loaded. An exception of another type leaves the method.
            try {
                LoadPicture(control, folder.filePath(k == 0 ? questionFile(1) : answerFile(1, k)));
                control.render(&m_canvas);
            } catch (const PictureFailure &) {
            }
        }
        return threadCpuSeconds() - start;
    }

private:
    std::array<std::unique_ptr<PictureBox>, AnswerFileCount + 1> m_controls;
    QImage m_canvas;
};

void writeQuestion(const QDir &folder, const QByteArray &bytes)
{
    for (int k = 0; k <= AnswerFileCount; ++k) {
        QFile file(folder.filePath(k == 0 ? questionFile(1) : answerFile(1, k)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write a question's pictures");
    }
}

// The slowest photograph to decode that a camera makes: 51 Mpx, arithmetic-coded progressive
// 4:4:4, near the file cap (25 MB).
QByteArray slowestPhotograph()
{
    // 8736 x 5824 is 50,878,464 pixels. With 4:4:4 sampling both colour components keep the full
    // size, so the decoder has three times that many samples to restore, about 153 million.
    return encodeJpeg(photograph({8736, 5824}), {.quality = 96,
                                                 .progressive = true,
                                                 .arithmetic = true,
                                                 .sampling = JpegOptions::Sampling::S444});
}

void photoQuestion(benchmark::State &state, ProgramUnderBench &program)
{
    const QTemporaryDir folder;
    // Encoding and writing come before the loop and outside cpuSeconds(), so neither is in the
    // result.
    writeQuestion(QDir(folder.path()), slowestPhotograph());
    QuestionControls controls;
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.push_back(controls.cpuSeconds(QDir(folder.path())));
        state.SetIterationTime(seconds.back());
    }
    // Failures still recorded here would pass to whatever uses the program next, and finishTest()
    // stops at the first one it finds. The event loop runs first, so that failures raised by
    // pending events are taken too.
    ProgramUnderBench::settle();
    program.takeFailures();
    state.counters["cpu_ms"] = median(seconds) * 1e3;
}

// The two results differ: the iteration time is the sum over all the files, while cpu_ms is the
// worst single question of all iterations. If six files took 0.1 s each and one took 0.3 s, the
// time would be 0.9 s and cpu_ms 300.
void hostileQuestion(benchmark::State &state, ProgramUnderBench &program)
{
    const QTemporaryDir folder;
    QuestionControls controls;
    double worst = 0;
    for (auto _ : state) {
        double total = 0;
        for (const HostileFiles::File &file : HostileFiles::all()) {
            // Every file goes under the same eight names. write() truncates on opening, so the
            // length of a padded file does not carry over to the next one.
            for (int k = 0; k <= AnswerFileCount; ++k)
                HostileFiles::write(
                    QDir(folder.path()).filePath(k == 0 ? questionFile(1) : answerFile(1, k)),
                    file);
            const double seconds = controls.cpuSeconds(QDir(folder.path()));
            worst = std::max(worst, seconds);
            total += seconds;
            ProgramUnderBench::settle();
            program.takeFailures();
        }
        state.SetIterationTime(total);
    }
    state.counters["cpu_ms"] = worst * 1e3;
}

// Eight 16 MB progressive photographs, before and after zarnivo-check --fix.
void fixedQuestion(benchmark::State &state, ProgramUnderBench &program)
{
    const QTemporaryDir folder;
    const QDir dir(folder.path());
    writeQuestion(dir, encodeJpeg(photograph({8736, 5824}), {.quality = 97, .progressive = true}));
    QuestionControls controls;
    // This has to run before FolderFix, which rewrites the files in place; afterwards there is
    // nothing left to compare with. It is a single measurement, while the time after the fix is a
    // median.
    const double before = controls.cpuSeconds(dir);
    const double fixStart = threadCpuSeconds();
    // The constructor does the whole rewrite, so the clock is read right before and right after
    // it.
    const FolderFix fix(folder.path());
    const double fixSeconds = threadCpuSeconds() - fixStart;
    if (!fix.failure().isEmpty())
        state.SkipWithError("zarnivo-check --fix failed");
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.push_back(controls.cpuSeconds(dir));
        state.SetIterationTime(seconds.back());
    }
    ProgramUnderBench::settle();
    program.takeFailures();
    state.counters["before_ms"] = before * 1e3;
    state.counters["fix_s"] = fixSeconds;
    state.counters["ms"] = median(seconds) * 1e3;
}

struct ChildCost
{
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

// Runs zarnivo-set over `set.txt` in `folder`, and what it cost: its processor time and its
// peak resident memory, as the kernel counted them.
ChildCost runSet(const QString &folder)
{
    // Encoded before the fork because it allocates memory. If another thread held the allocator's
    // lock at the fork, an allocation in the child could hang, so the child makes only plain
    // system calls until execl().
    const QByteArray directory = QFile::encodeName(folder);
    const pid_t child = fork();
    if (child == 0) {
        // Its faults are what is expected; only its cost is reported.
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDOUT_FILENO);
        ::dup2(nowhere, STDERR_FILENO);
        // The names set.txt and out are relative, so the child must be in the folder before the
        // program starts.
        if (::chdir(directory.constData()) == 0) {
            ::execl(ZARNIVO_SET, ZARNIVO_SET, "set.txt", "out", static_cast<char *>(nullptr));
        }
        // Reached only when chdir() or execl() fails. _exit() skips the exit handlers and stream
        // buffers inherited from the parent, and 127 is not the status 1 expected below, so the
        // parent throws.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // Only a normal exit with status 1 counts as a refusal; status 0 or death by a signal throws.
    // The test for a failed fork comes first, since wait4() given -1 would wait for any child.
    // wait4() reports this child's usage alone, so an earlier, larger child cannot raise the peak.
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 1)
        throw std::runtime_error("zarnivo-set did not refuse a hostile picture");
    const auto seconds = [](const timeval &time) {
        return double(time.tv_sec) + double(time.tv_usec) * 1e-6;
    };
    // User and system time are added. Linux gives ru_maxrss in kilobytes, so 51200 becomes 50 MB.
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), double(usage.ru_maxrss) / 1024.0};
}

void teacherPictures(benchmark::State &state)
{
    double worstSeconds = 0;
    double worstMegabytes = 0;
    const QList<TeacherPictureCases::Case> cases = TeacherPictureCases::hostile();
    for (auto _ : state) {
        double total = 0;
        for (const TeacherPictureCases::Case &picture : cases) {
            // A new folder for each case keeps the pictures and output of one run away from the
            // next.
            const QTemporaryDir folder;
            if (!TeacherPictureCases::make(folder.path(), picture))
                state.SkipWithError("cannot make a hostile picture");
            QFile text(QDir(folder.path()).filePath(QStringLiteral("set.txt")));
            if (!text.open(QIODevice::WriteOnly) ||
                text.write(questionSetText(QuestionCount,
                                           {{2, {"A: picture: " + picture.name.toUtf8()}}})) < 0)
                state.SkipWithError("cannot write a question set");
            // Closing flushes the text to disk; the child opens the file by name and could
            // otherwise find it empty.
            text.close();
            const ChildCost cost = runSet(folder.path());
            // The two maxima are kept apart and may come from different pictures.
            worstSeconds = std::max(worstSeconds, cost.cpuSeconds);
            worstMegabytes = std::max(worstMegabytes, cost.peakMegabytes);
            total += cost.cpuSeconds;
        }
        state.SetIterationTime(total);
    }
    state.counters["worst_cpu_ms"] = worstSeconds * 1e3;
    state.counters["worst_peak_mb"] = worstMegabytes;
}

} // namespace

// The benchmarks run after this returns and std::ref stores only a reference, so `program` must
// outlive the run. UseManualTime() is what makes the library use the SetIterationTime values. The
// iteration counts are fixed, so the library does not repeat these slow cases to reach a minimum
// time.
void registerLimitBenchmarks(ProgramUnderBench &program)
{
    benchmark::RegisterBenchmark("limits/photo_question", photoQuestion, std::ref(program))
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("limits/hostile_question", hostileQuestion, std::ref(program))
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("limits/fixed_question", fixedQuestion, std::ref(program))
        ->UseManualTime()
        ->Iterations(9)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("limits/teacher_pictures", teacherPictures)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}
