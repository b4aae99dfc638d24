// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFile.h"

#include "Memory.h"
#include "PictureFailure.h"
#include "PictureKinds.h"
#include "ReadableFile.h"

#include <QChar>

#include <cstddef>
#include <cstdint>
#include <new>

namespace {

[[noreturn]] void cannotOpen(const QString &fileName)
{
    throw PictureFailure::cannotOpen(PictureFailure::Kind::CannotOpen, fileName);
}

// More than the machine's memory cannot be had. Asked for anyway, a kernel that overcommits
// grants it, and reading the file into it exhausts memory instead of failing here. Asked once:
// the kernel counts its pages at every call, eight times a question.
std::uint64_t physicalMemory()
{
    static const std::uint64_t memory = Memory::physicalBytes();
    return memory;
}

// Every question reads its eight files afresh and lets each go once it is decoded. Left to its
// defaults, the C library maps a photograph's block apart and unmaps it when freed, so the next
// question faults in and clears new pages; told to serve files up to the cap from its heap and to
// keep that much free, it hands the next question the same pages (a photograph transition takes
// 1.05 times its floor instead of 1.6 to 2.5).
void keepFileMemoryForTheNextQuestion()
{
    static const bool kept = [] {
        Memory::keepFreedBlocksUpTo(std::size_t(MaxPictureFileBytes) + 4096);
        return true;
    }();
    Q_UNUSED(kept);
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

void readAll(ReadableFile &file, JpegPicture::Bytes &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::int64_t got =
            file.read(reinterpret_cast<char *>(bytes.data()) + done, bytes.size() - done);
        if (got <= 0)
            throw PictureFailure::readError();
        done += std::size_t(got);
    }
}

} // namespace

JpegPicture::Bytes readRegularFile(const QString &fileName)
{
    // A name with a NUL in it would open some other, shorter name.
    if (fileName.contains(QChar(0)))
        cannotOpen(fileName);
    ReadableFile file(fileName);
    if (file.state() == ReadableFile::State::Missing)
        throw PictureFailure::cannotOpen(PictureFailure::Kind::Missing, fileName);
    // Only a regular file counts: a folder, a device or a pipe cannot be opened as a picture.
    if (file.state() != ReadableFile::State::Regular)
        cannotOpen(fileName);
    JpegPicture::Bytes bytes = reserve(file.size());
    readAll(file, bytes);
    return bytes;
}

JpegPicture::Bytes readPictureBytes(const QString &fileName)
{
    const QString extension = PictureKinds::extensionOf(fileName);
    if (!PictureKinds::find(extension))
        throw PictureFailure::unknownExtension(extension);
    return readRegularFile(fileName);
}

JpegPicture readPictureFile(const QString &fileName)
{
    // The file is closed before the header is read: the picture no longer needs it.
    return JpegPicture(readPictureBytes(fileName));
}
