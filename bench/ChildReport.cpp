// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChildReport.h"

#include "MonotonicClock.h"

#include <QCoreApplication>

#include <cstdio>
#include <fstream>
#include <string>

namespace ChildReport {

namespace {

long long peakRssKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(6));
    }
    return -1;
}

} // namespace

void firstPaint()
{
    std::printf("first_paint_ns=%lld\n", static_cast<long long>(monotonicNanoseconds()));
    std::fflush(stdout);
}

// Read by the process itself: a spawned child's rusage also counts the parent's pages it
// shared until exec.
void peakRss()
{
    std::printf("peak_rss_kb=%lld\n", peakRssKb());
    std::fflush(stdout);
}

void milliseconds(const char *name, double milliseconds)
{
    std::printf("%s_ms=%.3f\n", name, milliseconds);
    std::fflush(stdout);
}

void failure(const QString &message)
{
    std::printf("failure=%s\n", qPrintable(message));
    std::fflush(stdout);
}

void firstPaintThenQuit()
{
    firstPaint();
    peakRss();
    QCoreApplication::quit();
}

} // namespace ChildReport
