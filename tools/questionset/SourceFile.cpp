// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SourceFile.h"

#include "PosixFile.h"
#include "QuestionSet.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SourceFile failed(const QString &why)
{
    return {{}, why};
}

} // namespace

SourceFile SourceFile::read(const QString &path)
{
    // Not blocking, so that a pipe is refused instead of waiting for a writer.
    const FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status;
    if (!file.isOpen() || ::fstat(file.fd(), &status) != 0)
        return failed(systemReason(errno));
    if (!S_ISREG(status.st_mode))
        return failed(fileTypeName(status.st_mode) + QStringLiteral(", not a text file"));
    if (status.st_size > QuestionSet::MaxSourceBytes)
        return failed(QuestionSet::tooLargeText());

    // One byte more than the cap is read, so a file that grew since its size was taken is seen.
    QByteArray bytes(QuestionSet::MaxSourceBytes + 1, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.fd(), bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(systemReason(errno));
        if (got == 0)
            break;
        done += got;
    }
    if (done > QuestionSet::MaxSourceBytes)
        return failed(QuestionSet::tooLargeText());
    bytes.truncate(done);
    return {bytes, {}};
}
