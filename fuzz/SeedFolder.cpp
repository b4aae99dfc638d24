// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SeedFolder.h"

#include <QDir>
#include <QFile>

#include <cstdio>

// Creates the folder, then writes the seeds in list order and stops at the first failure, so files
// written before it stay on disk.
int writeSeedFolder(int argc, char **argv, const Seeds &seeds)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    for (const auto &[name, bytes] : seeds) {
        QFile file(folder.filePath(name));
        // An empty seed passes this check, since writing it returns 0, its size.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
