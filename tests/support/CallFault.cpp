// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a program under test (LD_PRELOAD), this makes one call of one system function
// go wrong, chosen by the environment:
//   ZARNIVO_FAULT_CALL    the function: renameat, rename, fsync, fdatasync, write, pwrite, read,
//                         openat, open, mkdirat, unlinkat or close
//   ZARNIVO_FAULT_AT      which of its calls, counted from 1 (default 1)
//   ZARNIVO_FAULT_ACTION  fail        that call fails and does nothing (the default)
//                         fail-onward that call and every later one fail
//                         kill        the process is killed as that call starts
//                         kill-after  the process is killed once that call has returned
//                         interrupt, terminate  SIGINT or SIGTERM is raised as that call starts,
//                                     which then runs
//   ZARNIVO_FAULT_ERRNO   the error a failing call sets (default EIO)
//   ZARNIVO_FAULT_REPORT  when set, "call fault: <function> call <n>" goes to the standard error
//                         as the fault is made, so that a test tells a run that met its fault from
//                         one that ended before it
// Calls of the other functions, and every call while ZARNIVO_FAULT_CALL is unset, pass through.

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

enum class Action { Fail, FailOnward, Kill, KillAfter, Interrupt, Terminate };

struct Fault
{
    const char *call = nullptr;
    long at = 1;
    Action action = Action::Fail;
    int error = EIO;
    bool report = false;
};

long numberFrom(const char *name, long fallback)
{
    const char *text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' ? value : fallback;
}

Action actionFrom(const char *text)
{
    if (text == nullptr || std::strcmp(text, "fail") == 0)
        return Action::Fail;
    if (std::strcmp(text, "fail-onward") == 0)
        return Action::FailOnward;
    if (std::strcmp(text, "kill") == 0)
        return Action::Kill;
    if (std::strcmp(text, "kill-after") == 0)
        return Action::KillAfter;
    if (std::strcmp(text, "interrupt") == 0)
        return Action::Interrupt;
    if (std::strcmp(text, "terminate") == 0)
        return Action::Terminate;
    // A misspelt action must not pass for a run without a fault.
    std::abort();
}

const Fault &fault()
{
    static const Fault chosen{std::getenv("ZARNIVO_FAULT_CALL"), numberFrom("ZARNIVO_FAULT_AT", 1),
                              actionFrom(std::getenv("ZARNIVO_FAULT_ACTION")),
                              int(numberFrom("ZARNIVO_FAULT_ERRNO", EIO)),
                              std::getenv("ZARNIVO_FAULT_REPORT") != nullptr};
    return chosen;
}

std::atomic<long> calls{0};

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Says on the standard error that call `call` of `name` meets its fault, past this library.
void report(const char *name, long call)
{
    static const auto write = next<decltype(&::write)>("write");
    char line[128];
    const int length = std::snprintf(line, sizeof line, "call fault: %s call %ld\n", name, call);
    if (length > 0 && write(STDERR_FILENO, line, size_t(length)) < 0)
        std::abort();
}

// What happens to this call of `name`.
enum class Verdict { Pass, Fail, KillAfter };

Verdict judge(const char *name)
{
    const Fault &chosen = fault();
    if (chosen.call == nullptr || std::strcmp(chosen.call, name) != 0)
        return Verdict::Pass;
    const long call = ++calls;
    const bool reached =
        chosen.action == Action::FailOnward ? call >= chosen.at : call == chosen.at;
    if (!reached)
        return Verdict::Pass;
    if (chosen.report)
        report(name, call);
    switch (chosen.action) {
    case Action::Kill:
        ::kill(::getpid(), SIGKILL);
        break;
    case Action::KillAfter:
        return Verdict::KillAfter;
    case Action::Interrupt:
        ::raise(SIGINT);
        return Verdict::Pass;
    case Action::Terminate:
        ::raise(SIGTERM);
        return Verdict::Pass;
    case Action::Fail:
    case Action::FailOnward:
        break;
    }
    return Verdict::Fail;
}

// Runs the real call unless this one is to fail; kills the process after it if asked.
template <typename Function, typename... Arguments>
auto faulted(const char *name, Function real, Arguments... arguments)
{
    const Verdict verdict = judge(name);
    if (verdict == Verdict::Fail) {
        errno = fault().error;
        return decltype(real(arguments...))(-1);
    }
    const auto result = real(arguments...);
    if (verdict == Verdict::KillAfter)
        ::kill(::getpid(), SIGKILL);
    return result;
}

// The mode that follows the flags of open() and openat(), passed only when they may create a file.
mode_t creationMode(int flags, va_list rest)
{
    const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return creates ? mode_t(va_arg(rest, int)) : 0;
}

} // namespace

extern "C" {

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    static const auto real = next<decltype(&::renameat)>("renameat");
    return faulted("renameat", real, fromFolder, from, toFolder, to);
}

int rename(const char *from, const char *to)
{
    static const auto real = next<decltype(&::rename)>("rename");
    return faulted("rename", real, from, to);
}

int fsync(int fd)
{
    static const auto real = next<decltype(&::fsync)>("fsync");
    return faulted("fsync", real, fd);
}

int fdatasync(int fd)
{
    static const auto real = next<decltype(&::fdatasync)>("fdatasync");
    return faulted("fdatasync", real, fd);
}

ssize_t write(int fd, const void *data, size_t size)
{
    static const auto real = next<decltype(&::write)>("write");
    return faulted("write", real, fd, data, size);
}

ssize_t pwrite(int fd, const void *data, size_t size, off_t at)
{
    static const auto real = next<decltype(&::pwrite)>("pwrite");
    return faulted("pwrite", real, fd, data, size, at);
}

ssize_t read(int fd, void *data, size_t size)
{
    static const auto real = next<decltype(&::read)>("read");
    return faulted("read", real, fd, data, size);
}

int mkdirat(int folder, const char *name, mode_t mode)
{
    static const auto real = next<decltype(&::mkdirat)>("mkdirat");
    return faulted("mkdirat", real, folder, name, mode);
}

int unlinkat(int folder, const char *name, int flags)
{
    static const auto real = next<decltype(&::unlinkat)>("unlinkat");
    return faulted("unlinkat", real, folder, name, flags);
}

int close(int fd)
{
    static const auto real = next<decltype(&::close)>("close");
    return faulted("close", real, fd);
}

int openat(int folder, const char *name, int flags, ...)
{
    static const auto real = next<decltype(&::openat)>("openat");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = creationMode(flags, rest);
    va_end(rest);
    return faulted("openat", real, folder, name, flags, mode);
}

int open(const char *name, int flags, ...)
{
    static const auto real = next<decltype(&::open)>("open");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = creationMode(flags, rest);
    va_end(rest);
    return faulted("open", real, name, flags, mode);
}

} // extern "C"
