// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SetFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The names of `files` that `folder` holds already as regular files, which writing the set with
// `overwrite` replaces; none when the folder does not exist yet.
QStringList filesPresent(const QString &folder, const QList<PictureFile> &files);

struct FolderWrite
{
    // What was mended of an earlier write that was stopped half-way, one line each.
    QStringList recovered;
    // Why it failed, one line for each thing that stopped it, with the system's reason; nothing
    // when every file is in place.
    std::optional<QString> failure;
};

// Writes a whole set of pictures into `folder`, making it if need be, all or nothing: the files
// are written in full into a staging folder inside `folder` and flushed to disk, and only then
// moved into place; on any failure the staging folder goes and the folder is as it was, byte for
// byte. Only regular files of its own are written, and no link is followed: a name that is a
// symbolic link, a folder or anything but a regular file refuses the whole set before anything
// is written. Unless `overwrite`, a folder that holds any of the files already is left
// untouched.
// One writer at a time: the folder's lock (see FolderLock) is held throughout, and another
// writer is waited for briefly, else refused by name. What an earlier writer left half-done,
// killed or cut off, is first finished or undone (see recoverInterruptedWrites()). An interrupt
// (Ctrl+C, SIGTERM) while the files are written stops the write, the folder as it was; one
// while they move waits until the last is in place.
FolderWrite writePictureFiles(const QString &folder, const QList<PictureFile> &files,
                              bool overwrite);
