// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PosixFile.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FileTypes)
};

} // namespace

FileDescriptor::~FileDescriptor()
{
    close();
}

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

std::optional<QString> FileDescriptor::close()
{
    if (m_fd < 0)
        return std::nullopt;
    // Linux frees the descriptor even when close fails, so it is never retried.
    const int result = ::close(std::exchange(m_fd, -1));
    if (result != 0 && errno != EINTR)
        return systemReason(errno);
    return std::nullopt;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString fileTypeName(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG:
        return Texts::tr("a regular file");
    case S_IFDIR:
        return Texts::tr("a folder");
    case S_IFLNK:
        return Texts::tr("a symbolic link");
    case S_IFIFO:
        return Texts::tr("a named pipe");
    case S_IFSOCK:
        return Texts::tr("a socket");
    case S_IFCHR:
    case S_IFBLK:
        return Texts::tr("a device");
    default:
        return Texts::tr("a special file");
    }
}
