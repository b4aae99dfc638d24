// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// Files as a hostile sender would craft them, for the tests, the fuzz seeds and the benchmarks.
namespace HostileJpeg {

// `jpeg`, a file written by the codec, whose frame header claims `width` x `height` instead.
QByteArray claimingSize(const QByteArray &jpeg, int width, int height);

// `jpeg`, a progressive file written by the codec, with its last scan repeated `copies` times
// more.
QByteArray withRepeatedLastScan(const QByteArray &jpeg, int copies);

// `jpeg` with comment segments of `bytes` bytes in all after its start-of-image marker: a file
// that much larger, which decodes to the same picture.
QByteArray withComments(const QByteArray &jpeg, qsizetype bytes);

// A greyscale, arithmetic-coded progressive file of about ten bytes a scan: a header claiming
// `width` x `height`, a DC scan, then `scans` - 1 AC scans, each of which the codec still runs
// over every block, the refinement scans with `dataPerScan` bytes of data each. Refinement scans
// of empty data cost the most work per byte of all the shapes measured.
QByteArray costlyProgressive(int width, int height, int scans, qsizetype dataPerScan = 0);

// A progressive colour file whose 12000 x 12000 header claims a coefficient store of about
// 430 MB, with bytes enough for the work it claims: over the codec's memory, within its budget.
QByteArray overCodecMemory();

} // namespace HostileJpeg
