// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFile.h"

#include "PictureFailure.h"
#include "PictureKinds.h"
#include "PosixFile.h"

#include <QByteArray>
#include <QChar>
#include <QFile>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Not blocking, so a pipe under a picture's name is refused instead of waiting for a writer.
FileDescriptor openForReading(const QString &fileName)
{
    return FileDescriptor(
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
}

[[noreturn]] void cannotOpen(const QString &fileName)
{
    throw PictureFailure::cannotOpen(PictureFailure::Kind::CannotOpen, fileName);
}

// Only a regular file counts: a folder, a device or a pipe cannot be opened as a picture.
std::uint64_t regularFileSize(const FileDescriptor &file, const QString &fileName)
{
    struct stat status;
    if (!file.isOpen() || ::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode))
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

// Every question reads its eight files afresh and lets each go once it is decoded. Left to its
// defaults, the C library maps a photograph's block apart and unmaps it when freed, so the next
// question faults in and clears new pages; told to serve files up to the cap from its heap and to
// keep that much free, it hands the next question the same pages (a photograph transition takes
// 1.05 times its floor instead of 1.6 to 2.5).
void keepFileMemoryForTheNextQuestion()
{
#if defined(__GLIBC__)
    static const bool kept = [] {
        constexpr int LargestBlock = int(MaxPictureFileBytes) + 4096;
        ::mallopt(M_MMAP_THRESHOLD, LargestBlock);
        ::mallopt(M_TRIM_THRESHOLD, 2 * LargestBlock);
        return true;
    }();
    Q_UNUSED(kept);
#endif
}

JpegPicture::Bytes reserve(std::uint64_t size)
{
    if (size > MaxPictureFileBytes)
        throw PictureFailure::fileTooLarge();
    keepFileMemoryForTheNextQuestion();
    try {
        if (size <= JpegPicture::Bytes().max_size() && size <= physicalMemory())
            return JpegPicture::Bytes(std::size_t(size));
    } catch (const std::bad_alloc &) {
    }
    throw PictureFailure::outOfMemory();
}

void readAll(const FileDescriptor &file, JpegPicture::Bytes &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.fd(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw PictureFailure::readError();
        done += std::size_t(got);
    }
}

JpegPicture::Bytes readWholeFile(const QString &fileName)
{
    // A name with a NUL in it would open some other, shorter name.
    if (fileName.contains(QChar(0)))
        cannotOpen(fileName);
    const FileDescriptor file = openForReading(fileName);
    if (!file.isOpen() && errno == ENOENT)
        throw PictureFailure::cannotOpen(PictureFailure::Kind::Missing, fileName);
    JpegPicture::Bytes bytes = reserve(regularFileSize(file, fileName));
    readAll(file, bytes);
    return bytes;
}

} // namespace

JpegPicture::Bytes readPictureBytes(const QString &fileName)
{
    const QString extension = PictureKinds::extensionOf(fileName);
    if (!PictureKinds::find(extension))
        throw PictureFailure::unknownExtension(extension);
    return readWholeFile(fileName);
}

JpegPicture readPictureFile(const QString &fileName)
{
    // The file is closed before the header is read: the picture no longer needs it.
    return JpegPicture(readPictureBytes(fileName));
}
