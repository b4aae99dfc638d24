// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The hostile files the benchmarks load, and how to write them.
namespace HostileFiles {

struct File
{
    QByteArray bytes;
    qint64 hole = 0; // the file is the bytes, then a hole up to this size; 0: no hole
};

// A 1 KB greyscale arithmetic-coded progressive file claiming 11000 x 11000 pixels and 100
// scans, which took seconds to decode before the decoding budget.
File costlyProgressive();
// Refinement scans over 7000 x 7000 blocks, padded with comments, which once earned it the
// decoding budget's cap and now earn nothing.
File costlyAtTheCap();
// A small picture with a hole after it, `size` bytes in all.
File padded(qint64 size);
// Every shape of "Picture limits": the three above (2 GB padded), a 65500 x 65500 progressive
// header, a file over the codec's memory and one of 101 scans.
std::vector<File> all();

// Writes `file` to `path`; raises std::runtime_error when it cannot.
void write(const QString &path, const File &file);
// Writes `file` under every question file name of a question set, in `folder`.
void writeQuestionSet(const QString &folder, const File &file);

} // namespace HostileFiles
