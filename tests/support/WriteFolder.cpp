// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder writer alone, as a program to run under a preloaded library that fails its calls:
//   zarnivo-writefolder FOLDER NAME=TEXT...
// writes each NAME with TEXT into FOLDER, replacing what is there, as zarnivo-set writes a set.
// Exit status 0 when written; 1, with the writer's message on stderr, when not. What it mended of
// a write stopped half-way goes to stderr first.

#include "PictureFolder.h"
#include "QuestionPictures.h"

#include <QList>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fputs("usage: zarnivo-writefolder FOLDER NAME=TEXT...\n", stderr);
        return 2;
    }
    QList<PictureFile> files;
    for (int index = 2; index < argc; ++index) {
        const QString argument = QString::fromLocal8Bit(argv[index]);
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        files.append({argument.left(equals), argument.mid(equals + 1).toUtf8()});
    }
    const FolderWrite write = writePictureFiles(QString::fromLocal8Bit(argv[1]), files, true);
    for (const QString &line : write.recovered)
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    if (write.failure) {
        std::fprintf(stderr, "%s\n", write.failure->toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
