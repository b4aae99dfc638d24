// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderNames.h"
#include "PosixFile.h"

#include <QFile>

#include <cerrno>
#include <memory>

#include <dirent.h>

namespace {

// Lists the names in a folder through a directory stream that its unique_ptr closes on return; a
// folder that cannot be opened gives the system's reason and no names.
struct DirectoryCloser
{
    void operator()(DIR *directory) const { ::closedir(directory); }
};

} // namespace

FolderNames namesInFolder(const QString &path)
{
    FolderNames listed;
    const std::unique_ptr<DIR, DirectoryCloser> directory(
        ::opendir(QFile::encodeName(path).constData()));
    if (!directory) {
        listed.failure = systemReason(errno);
        return listed;
    }
    // Nothing is filtered, so "." and ".." are among the names.
    while (const dirent *entry = ::readdir(directory.get()))
        listed.names << QFile::decodeName(entry->d_name);
    return listed;
}
