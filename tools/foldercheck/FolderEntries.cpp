// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderEntries.h"

#include "PosixFile.h"
#include "ReadableFile.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct DirectoryCloser
{
    void operator()(DIR *directory) const { ::closedir(directory); }
};

QString linkTarget(const QByteArray &name)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(name.constData(), target.data(), std::size_t(target.size()));
    return length < 0 ? QString() : QFile::decodeName(target.left(length));
}

// Files under /proc and /sys report a size of 0 whatever they hold.
bool holdsDataDespiteNoSize(const QByteArray &name)
{
    ReadableFile file(QFile::decodeName(name));
    char byte;
    return file.state() == ReadableFile::State::Regular && file.read(&byte, 1) == 1;
}

} // namespace

FolderEntries::FolderEntries()
{
    const std::unique_ptr<DIR, DirectoryCloser> directory(::opendir("."));
    if (!directory) {
        m_listFailure = systemReason(errno);
        return;
    }
    while (const dirent *entry = ::readdir(directory.get())) {
        const QString name = QFile::decodeName(entry->d_name);
        m_byFoldedName.insert(name.toCaseFolded(), name);
    }
}

std::optional<QString> FolderEntries::lookAlike(const QString &name) const
{
    const auto found = m_byFoldedName.constFind(name.toCaseFolded());
    if (found == m_byFoldedName.cend() || *found == name)
        return std::nullopt;
    return *found;
}

std::optional<QString> FolderEntries::oddity(const QString &name)
{
    const QByteArray path = QFile::encodeName(name);
    struct stat status;
    if (::lstat(path.constData(), &status) != 0)
        return std::nullopt;
    const bool link = S_ISLNK(status.st_mode);
    if (link && ::stat(path.constData(), &status) != 0) {
        if (errno == ELOOP)
            return QStringLiteral("a symbolic link in a loop (to %1)").arg(linkTarget(path));
        return QStringLiteral("a symbolic link to %1, which does not exist").arg(linkTarget(path));
    }
    const QString kind = fileTypeName(status.st_mode);
    const QString thing =
        link ? QStringLiteral("a symbolic link to %1, which is %2").arg(linkTarget(path), kind)
             : kind;
    if (!S_ISREG(status.st_mode))
        return thing + QStringLiteral(", not a picture file");
    if (status.st_size == 0 && holdsDataDespiteNoSize(path))
        return thing + QStringLiteral(" that reports a size of 0 though it has contents, as "
                                      "system files under /proc do: the program reads it as "
                                      "empty");
    return std::nullopt;
}
