// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a question set whose 240 files are all one hostile file, for the real window's
// measurements (bench/hostile-window).
//   zarnivo_hostile_folder KIND FOLDER
// KIND: costly (the 1 KB file claiming 11000 x 11000 and 100 scans), costly-at-cap (the slowest
// the decoding budget admits), at-file-cap (a picture padded to the file-size cap), huge (one
// padded to 2 GB).
#include "HostileFiles.h"
#include "PictureFile.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {

std::optional<HostileFiles::File> fileOfKind(const char *kind)
{
    if (std::strcmp(kind, "costly") == 0)
        return HostileFiles::costlyProgressive();
    if (std::strcmp(kind, "costly-at-cap") == 0)
        return HostileFiles::costlyAtTheCap();
    if (std::strcmp(kind, "at-file-cap") == 0)
        return HostileFiles::padded(qint64(MaxPictureFileBytes));
    if (std::strcmp(kind, "huge") == 0)
        return HostileFiles::padded(qint64(2) << 30);
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<HostileFiles::File> file = argc == 3 ? fileOfKind(argv[1]) : std::nullopt;
    if (!file) {
        std::fprintf(stderr, "usage: %s costly|costly-at-cap|at-file-cap|huge FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    try {
        if (!QDir().mkpath(folder))
            throw std::runtime_error("cannot make the folder");
        HostileFiles::writeQuestionSet(folder, *file);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
        return 1;
    }
    return 0;
}
