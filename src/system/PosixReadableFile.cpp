// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PosixFile.h"
#include "ReadableFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Opens a file first and judges it by its descriptor afterwards, so the file whose type and size
// are reported is the one that read() reads, even if the name changes hands meanwhile.
struct ReadableFile::Native
{
    FileDescriptor file;
};

ReadableFile::ReadableFile(const QString &path)
    : m_native(std::make_unique<Native>())
{
    // Not blocking, so that a pipe is refused instead of waiting for a writer.
    m_native->file = FileDescriptor(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status;
    if (!m_native->file.isOpen() || ::fstat(m_native->file.fd(), &status) != 0) {
        // Only a failed open can mean Missing; when fstat() fails the file was there, so it is
        // Unopened.
        m_state = !m_native->file.isOpen() && errno == ENOENT ? State::Missing : State::Unopened;
        m_reason = systemReason(errno);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        m_state = State::Other;
        m_typeName = fileTypeName(status.st_mode);
        return;
    }
    m_state = State::Regular;
    m_size = std::uint64_t(status.st_size);
}

ReadableFile::~ReadableFile() = default;

std::int64_t ReadableFile::read(char *data, std::int64_t size)
{
    for (;;) {
        // This may give fewer bytes than asked for before the end of the file, so a caller reads
        // on until it gets 0.
        const ssize_t got = ::read(m_native->file.fd(), data, std::size_t(size));
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            m_reason = systemReason(errno);
            return -1;
        }
    }
}
