// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PosixFile.h"
#include "WorkingFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FileTypes)
};

} // namespace

struct WorkingFolder::Native
{
    FileDescriptor previous;
};

WorkingFolder::WorkingFolder(const QString &path)
    : m_native(std::make_unique<Native>(
          Native{FileDescriptor(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC))}))
{
    // Never leave a working folder there is no way back to.
    if (!m_native->previous.isOpen())
        m_failure = Texts::tr("the working folder cannot be kept to return to (%1)")
                        .arg(systemReason(errno));
    else if (::chdir(QFile::encodeName(path).constData()) != 0)
        m_failure = systemReason(errno);
}

WorkingFolder::~WorkingFolder()
{
    // Only a folder whose search permission was taken away meanwhile refuses the way back.
    if (m_failure.isEmpty() && ::fchdir(m_native->previous.fd()) != 0)
        qWarning("cannot return to the working folder: %s", qPrintable(systemReason(errno)));
}
