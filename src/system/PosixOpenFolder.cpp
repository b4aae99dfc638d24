// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OpenFolder.h"
#include "PosixFile.h"

#include <QFile>

#include <cerrno>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder inside another, opened only where it is one and not a link to one.
constexpr int SubfolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Call it straight after the call that failed: errno is copied first, before anything here can
// change it.
SystemError lastError()
{
    const int error = errno;
    const SystemError::Kind kind = error == ENOENT   ? SystemError::Kind::NameMissing
                                   : error == EEXIST ? SystemError::Kind::NameTaken
                                                     : SystemError::Kind::Other;
    return {kind, systemReason(error)};
}

// For calls that return 0 on success and set errno otherwise.
SystemOutcome outcome(int result)
{
    if (result != 0)
        return lastError();
    return std::nullopt;
}

// For a failure that the system did not report through errno itself.
SystemOutcome failure(int error)
{
    errno = error;
    return lastError();
}

QByteArray encoded(const QString &name)
{
    return QFile::encodeName(name);
}

} // namespace

struct OpenFolder::Native
{
    FileDescriptor folder;
};

// Needs a Native, and errno as the opening in the caller's argument left it, since the reason is
// read from there.
OpenFolder::OpenFolder(std::unique_ptr<Native> native)
    : m_native(std::move(native))
{
    if (!m_native->folder.isOpen())
        m_openFailure = lastError();
}

OpenFolder::OpenFolder(const QString &path)
    : OpenFolder(std::make_unique<Native>(Native{
          FileDescriptor(::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))}))
{}

// These are defaulted here, where Native is complete, because unique_ptr must be able to delete
// it.
OpenFolder::OpenFolder() = default;
OpenFolder::~OpenFolder() = default;
OpenFolder::OpenFolder(OpenFolder &&other) noexcept = default;
OpenFolder &OpenFolder::operator=(OpenFolder &&other) noexcept = default;

// A default or moved-from folder has no Native, while a closed one keeps its Native with
// descriptor -1. The calls below use m_native unchecked, so they need a folder that has one.
bool OpenFolder::isOpen() const
{
    return m_native && m_native->folder.isOpen();
}

// A failure comes back as a folder that is not open, with the reason in its openFailure().
OpenFolder OpenFolder::subfolder(const QString &name) const
{
    return OpenFolder(std::make_unique<Native>(Native{FileDescriptor(
        ::openat(m_native->folder.fd(), encoded(name).constData(), SubfolderFlags))}));
}

OpenFolder::Entry OpenFolder::entry(const QString &name) const
{
    struct stat status;
    if (::fstatat(m_native->folder.fd(), encoded(name).constData(), &status, AT_SYMLINK_NOFOLLOW) !=
        0) {
        // A missing name is an ordinary answer: Nothing, with no failure set.
        if (errno == ENOENT)
            return {};
        // The type is Nothing here too, so a caller must look at failure before it takes the name
        // to be free.
        return {Entry::Type::Nothing, {}, lastError()};
    }
    if (S_ISREG(status.st_mode))
        return {Entry::Type::Regular, {}, std::nullopt};
    return {Entry::Type::Other, fileTypeName(status.st_mode), std::nullopt};
}

// Opens "." anew instead of duplicating the descriptor, because a duplicate shares its read
// position and a second listing would start where the first ended.
QStringList OpenFolder::names() const
{
    QStringList names;
    // The listing reads through a descriptor of its own, which closedir() closes.
    DIR *listing = ::fdopendir(::openat(m_native->folder.fd(), ".", SubfolderFlags));
    // A failed openat() also ends here, as fdopendir() refuses descriptor -1.
    if (!listing)
        return names;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << QFile::decodeName(name);
    }
    ::closedir(listing);
    return names;
}

SystemOutcome OpenFolder::makeFolder(const QString &name) const
{
    return outcome(::mkdirat(m_native->folder.fd(), encoded(name).constData(), 0700));
}

SystemOutcome OpenFolder::writeNewFile(const QString &name, const QByteArray &bytes) const
{
    // O_EXCL makes looking and creating one step, so a name already taken, even by a dangling
    // link, fails with EEXIST and becomes NameTaken. Any failure after this point leaves the file
    // under its name, perhaps incomplete.
    FileDescriptor out(::openat(m_native->folder.fd(), encoded(name).constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!out.isOpen())
        return lastError();
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(out.fd(), data, std::size_t(left));
        // The signal came before any byte was written, so the same piece is tried again.
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno and would repeat forever, so it is reported as a full
        // disk.
        if (written <= 0)
            return written < 0 ? lastError() : failure(ENOSPC);
        // A write may take only a part: of 10000 bytes, 4096 written leave 5904 for the next
        // round.
        data += written;
        left -= written;
    }
    if (::fsync(out.fd()) != 0)
        return lastError();
    // Closed by hand because the destructor would drop a late write error; close() gives only the
    // words, hence Kind::Other.
    if (const std::optional<QString> reason = out.close())
        return SystemError{SystemError::Kind::Other, *reason};
    return std::nullopt;
}

// Both folders must be on one file system, as renameat() does not copy across; within it, the
// replacement is atomic.
SystemOutcome OpenFolder::moveTo(const QString &name, const OpenFolder &destination) const
{
    const QByteArray encodedName = encoded(name);
    return outcome(::renameat(m_native->folder.fd(), encodedName.constData(),
                              destination.m_native->folder.fd(), encodedName.constData()));
}

SystemOutcome OpenFolder::removeFile(const QString &name) const
{
    return outcome(::unlinkat(m_native->folder.fd(), encoded(name).constData(), 0));
}

SystemOutcome OpenFolder::removeFolder(const QString &name) const
{
    // AT_REMOVEDIR makes unlinkat() act as rmdir(), which refuses a folder that still holds
    // something.
    return outcome(::unlinkat(m_native->folder.fd(), encoded(name).constData(), AT_REMOVEDIR));
}

SystemOutcome OpenFolder::flush() const
{
    // Syncing a file does not ensure that its name is on disk, so this belongs after a file is
    // made, moved or removed.
    return outcome(::fsync(m_native->folder.fd()));
}

void OpenFolder::close()
{
    if (m_native)
        m_native->folder.close();
}
