// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChildRun.h"

#include "MonotonicClock.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs one child program to its end and turns what it prints into a ChildRun. runChild spawns the
// child with stdout and stderr on one pipe, readAll drains that pipe under a deadline, and
// parseReport sorts the lines into figures, a failure and the rest. The pipe is drained before the
// final wait, because a child blocked on a full pipe would never exit. Errors leave as
// std::runtime_error through the destructors of Pipe and SpawnActions, which release the
// descriptors and spawn actions.
extern char **environ;

namespace {

constexpr int TimeLimitMs = 60'000;

[[noreturn]] void fail(const std::string &program, const std::string &what)
{
    throw std::runtime_error(program + ": " + what);
}

class Pipe
{
public:
    Pipe()
    {
        // Close-on-exec drops the child's inherited ends at exec; the copies made by dup2 lack the
        // flag and stay open as its stdout and stderr.
        if (::pipe2(m_ends.data(), O_CLOEXEC) != 0)
            throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    ~Pipe()
    {
        closeEnd(0);
        closeEnd(1);
    }
    Pipe(const Pipe &) = delete;
    Pipe &operator=(const Pipe &) = delete;

    int readEnd() const { return m_ends[0]; }
    int writeEnd() const { return m_ends[1]; }
    void closeEnd(int end)
    {
        if (m_ends.at(end) >= 0)
            ::close(m_ends.at(end));
        // Marks the end as closed, so the destructor doesn't close a descriptor number that may
        // since have been reused.
        m_ends.at(end) = -1;
    }

private:
    std::array<int, 2> m_ends{-1, -1};
};

class SpawnActions
{
public:
    SpawnActions() { posix_spawn_file_actions_init(&m_actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&m_actions); }
    SpawnActions(const SpawnActions &) = delete;
    SpawnActions &operator=(const SpawnActions &) = delete;

    posix_spawn_file_actions_t *get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

// Everything the child writes, until it closes its stdout; kills it when it overruns the limit.
std::string readAll(int fd, pid_t child, const std::string &program)
{
    std::string output;
    // Widened first: 60,000 ms is 60,000,000,000 ns, too large for a 32-bit int.
    const std::int64_t deadline = monotonicNanoseconds() + std::int64_t(TimeLimitMs) * 1'000'000;
    std::array<char, 4096> buffer{};
    for (;;) {
        const int leftMs = int((deadline - monotonicNanoseconds()) / 1'000'000);
        pollfd waiting{fd, POLLIN, 0};
        // The division rounds down, so less than a millisecond left already counts as overrun. The
        // killed child is reaped here, since fail() skips the wait in runChild.
        if (leftMs <= 0 || ::poll(&waiting, 1, leftMs) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            fail(program, "ran for over a minute");
        }
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return output;
        output.append(buffer.data(), size_t(got));
    }
}

// The report's own lines, and what else the child wrote (Qt's warnings, say), kept for an error.
struct Report
{
    ChildRun run;
    std::string failure;
    std::string otherLines;
};

Report parseReport(const std::string &output)
{
    Report report;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first '=', so a value may contain more of them. A line without one gets an
        // empty key and lands in otherLines.
        const auto equals = line.find('=');
        const std::string key = equals == std::string::npos ? "" : line.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
        if (key == "failure")
            report.failure = value;
        else if (key == "first_paint_ns")
            report.run.firstPaintNs = std::stoll(value);
        else if (key == "peak_rss_kb")
            report.run.peakRssKb = std::stoll(value);
        else if (key.ends_with("_ms"))
            report.run.milliseconds[key.substr(0, key.size() - 3)] = std::stod(value);
        else
            report.otherLines += "\n  " + line;
    }
    return report;
}

} // namespace

ChildRun runChild(const std::string &program, const std::string &workingDirectory,
                  const std::vector<std::string> &arguments)
{
    Pipe output;
    SpawnActions actions;
    posix_spawn_file_actions_adddup2(actions.get(), output.writeEnd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(actions.get(), output.writeEnd(), STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(actions.get(), workingDirectory.c_str());

    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // Points into the strings of `words`, which must therefore not change until the spawn; the
    // null pointer ends the list.
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const std::int64_t started = monotonicNanoseconds();
    const int error =
        posix_spawn(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ);
    if (error != 0)
        fail(program, std::string("cannot start: ") + std::strerror(error));
    // While the parent held its own write end open, the read would never see end of file.
    output.closeEnd(1);

    const std::string report = readAll(output.readEnd(), child, program);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    Report parsed = parseReport(report);
    // Checked before the status, because a child may report a failure and still exit with 0.
    if (!parsed.failure.empty())
        fail(program, "reported " + parsed.failure + parsed.otherLines);
    // The message carries the raw wait status: on Linux, exit code 1 appears as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(program, "ended with status " + std::to_string(status) + parsed.otherLines);
    // Turns the child's clock reading into time since `started`: 5,180,000,000 less 5,000,000,000
    // gives 180 ms. An unreported paint stays -1.
    if (parsed.run.firstPaintNs >= 0)
        parsed.run.firstPaintNs -= started;
    return parsed.run;
}
