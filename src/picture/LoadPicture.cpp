// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/LoadPicture.h"

#include "app/Failure.h"
#include "picture/JpegPicture.h"
#include "picture/PictureBox.h"
#include "picture/PictureKinds.h"

#include <QFile>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An open file descriptor, closed when this goes out of scope.
class OpenFile
{
public:
    explicit OpenFile(int fd)
        : m_fd(fd)
    {}
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

[[noreturn]] void cannotOpen(const QString &fileName)
{
    throw Failure(QStringLiteral("Cannot open file %1").arg(fileName));
}

[[noreturn]] void readError()
{
    throw Failure(QStringLiteral("Stream read error"));
}

// Only a regular file counts: a folder, a device or a pipe cannot be opened as a picture.
std::uint64_t regularFileSize(const OpenFile &file, const QString &fileName)
{
    struct stat status;
    if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode))
        cannotOpen(fileName);
    return std::uint64_t(status.st_size);
}

std::uint64_t askPhysicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::numeric_limits<std::uint64_t>::max();
    return std::uint64_t(pages) * std::uint64_t(pageSize);
}

// More than the machine's memory cannot be had. Asked for anyway, a kernel that overcommits
// grants it, and reading the file into it exhausts memory instead of failing here. Asked once:
// the kernel counts its pages at every call, eight times a question.
std::uint64_t physicalMemory()
{
    static const std::uint64_t memory = askPhysicalMemory();
    return memory;
}

JpegPicture::Bytes reserve(std::uint64_t size)
{
    try {
        if (size <= JpegPicture::Bytes().max_size() && size <= physicalMemory())
            return JpegPicture::Bytes(std::size_t(size));
    } catch (const std::bad_alloc &) {
    }
    throw Failure(QStringLiteral("Out of memory while expanding memory stream"));
}

void readAll(const OpenFile &file, JpegPicture::Bytes &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.fd(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            readError();
        done += std::size_t(got);
    }
}

JpegPicture::Bytes readWholeFile(const QString &fileName)
{
    // A name with a NUL in it would open some other, shorter name.
    if (fileName.contains(QChar(0)))
        cannotOpen(fileName);
    // Not blocking, so a pipe under a picture's name is refused instead of waiting for a writer.
    const OpenFile file(
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    JpegPicture::Bytes bytes = reserve(regularFileSize(file, fileName));
    readAll(file, bytes);
    return bytes;
}

} // namespace

void LoadPicture(PictureBox &control, const QString &fileName)
{
    const QString extension = PictureKinds::extensionOf(fileName);
    if (!PictureKinds::find(extension))
        throw Failure(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    // The file is closed before the header is read: the picture no longer needs it.
    auto picture = std::make_unique<JpegPicture>(readWholeFile(fileName));
    control.setPicture(std::move(picture));
}
