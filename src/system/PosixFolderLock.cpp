// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderLock.h"
#include "PosixFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PictureFolder)
};

constexpr std::chrono::milliseconds RetryPause{100};
constexpr qsizetype MostHolderBytes = 120;

bool isSameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the lock file's name still leads to the file open as `file`: the writer before may
// have removed it between our opening and our locking it.
bool stillNamed(int folder, int file)
{
    struct stat named;
    struct stat open;
    return ::fstatat(folder, FolderLock::FileName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(file, &open) == 0 && isSameFile(named, open);
}

QByteArray holderText()
{
    const QString name = QCoreApplication::applicationName();
    return QStringLiteral("%1 (process %2)\n")
        .arg(name.isEmpty() ? Texts::tr("a Zarnivo tool") : name)
        .arg(::getpid())
        .toUtf8();
}

// Who holds the lock, from the first line the holder wrote; never more than a short line.
QString holderOf(int file)
{
    char bytes[MostHolderBytes];
    const ssize_t got = ::pread(file, bytes, sizeof bytes, 0);
    QString holder = QString::fromUtf8(bytes, got > 0 ? got : 0).section(QLatin1Char('\n'), 0, 0);
    for (QChar &c : holder) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return holder.isEmpty() ? Texts::tr("another program") : holder;
}

} // namespace

struct FolderLock::Native
{
    FileDescriptor folder;
    FileDescriptor file;
};

FolderLock::FolderLock(std::unique_ptr<Native> native, QString refusal)
    : m_native(std::move(native))
    , m_refusal(std::move(refusal))
{}

FolderLock::FolderLock(FolderLock &&other) noexcept = default;
FolderLock &FolderLock::operator=(FolderLock &&other) noexcept = default;

FolderLock FolderLock::take(const QString &folderPath, std::chrono::milliseconds wait)
{
    const auto failed = [&](const QString &why) {
        return FolderLock(
            nullptr, Texts::tr("cannot lock %1 against another writer: %2").arg(folderPath, why));
    };
    FileDescriptor folder(
        ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return failed(systemReason(errno));
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        FileDescriptor file(::openat(folder.fd(), FileName,
                                     O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
        struct stat status;
        if (!file.isOpen() || ::fstat(file.fd(), &status) != 0)
            return failed(
                QStringLiteral("%1: %2").arg(QLatin1String(FileName), systemReason(errno)));
        if (!S_ISREG(status.st_mode))
            return failed(
                Texts::tr("%1 is %2").arg(QLatin1String(FileName), fileTypeName(status.st_mode)));
        if (::flock(file.fd(), LOCK_EX | LOCK_NB) == 0) {
            if (!stillNamed(folder.fd(), file.fd()))
                continue;
            const QByteArray holder = holderText();
            if (::ftruncate(file.fd(), 0) != 0 ||
                ::pwrite(file.fd(), holder.constData(), size_t(holder.size()), 0) < 0)
                return failed(systemReason(errno));
            return FolderLock(std::make_unique<Native>(Native{std::move(folder), std::move(file)}),
                              {});
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return failed(systemReason(errno));
        if (std::chrono::steady_clock::now() >= deadline)
            return FolderLock(nullptr, Texts::tr("%1 is being written by %2; try again when "
                                                 "it has finished")
                                           .arg(folderPath, holderOf(file.fd())));
        QThread::msleep(static_cast<unsigned long>(RetryPause.count()));
    }
}

FolderLock::~FolderLock()
{
    // Removed while still locked, so that a writer waiting on this file looks again and makes
    // it anew; the lock goes when the file is closed.
    if (m_native && stillNamed(m_native->folder.fd(), m_native->file.fd()))
        ::unlinkat(m_native->folder.fd(), FileName, 0);
}
