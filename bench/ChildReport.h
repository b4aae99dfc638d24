// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What a benchmark's child program tells the harness: one "key=value" line each, on stdout.
namespace ChildReport {

// Now, on the monotonic clock: called once the first window has finished its first paint.
void firstPaint();
// The process's peak resident set so far.
void peakRss();
// A time the child measured itself, as "<name>_ms=...".
void milliseconds(const char *name, double milliseconds);
// A failure that makes the run worthless; the harness refuses the run.
void failure(const QString &message);

// The end of a start-up run: reports the first paint and the peak memory, then quits.
void firstPaintThenQuit();

} // namespace ChildReport
