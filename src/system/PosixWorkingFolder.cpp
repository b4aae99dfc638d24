// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PosixFile.h"
#include "WorkingFolder.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

struct WorkingFolder::Native
{
    FileDescriptor previous;
};

WorkingFolder::WorkingFolder(const QString &path)
    : m_native(std::make_unique<Native>(
          Native{FileDescriptor(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC))}))
{
    if (::chdir(QFile::encodeName(path).constData()) != 0)
        m_failure = systemReason(errno);
}

WorkingFolder::~WorkingFolder()
{
    if (m_failure.isEmpty())
        ::fchdir(m_native->previous.fd());
}
