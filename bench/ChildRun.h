// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One run of a benchmark's child program, as it reported itself.
struct ChildRun
{
    // From just before the process was started to the end of its first window's first paint;
    // -1 when the child did not report a paint.
    std::int64_t firstPaintNs = -1;
    std::int64_t peakRssKb = -1;
    // The times the child measured itself, by name ("keystroke" for "keystroke_ms=").
    std::map<std::string, double> milliseconds;
};

// Starts `program` with `arguments` in `workingDirectory` and this process's environment, waits
// for it to end and reads its report from its stdout and stderr. Throws std::runtime_error, with
// what else the child wrote, when it cannot start, reports a failure, ends with a status other than
// 0, or runs for over a minute.
ChildRun runChild(const std::string &program, const std::string &workingDirectory,
                  const std::vector<std::string> &arguments = {});
