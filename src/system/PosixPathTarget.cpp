// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PathTarget.h"
#include "PosixFile.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstddef>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Examines a path first without following a link and then, if it is one, through it, so the result
// tells both the link's own text and what it leads to.
QString linkText(const QByteArray &name)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(name.constData(), target.data(), std::size_t(target.size()));
    return length < 0 ? QString() : QFile::decodeName(target.left(length));
}

} // namespace

PathTarget lookAtPath(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    PathTarget target;
    struct stat status;
    // Any failure, not only a missing name, leaves exists false.
    if (::lstat(name.constData(), &status) != 0)
        return target;
    target.exists = true;
    if (S_ISLNK(status.st_mode)) {
        target.linkText = linkText(name);
        // This overwrites the link's own status, so the fields below describe what it leads to.
        if (::stat(name.constData(), &status) != 0) {
            // Every error but ELOOP counts as Dangling, such as a target behind a folder that may
            // not be searched.
            target.link = errno == ELOOP ? PathTarget::Link::Loops : PathTarget::Link::Dangling;
            return target;
        }
        target.link = PathTarget::Link::Leads;
    }
    target.regular = S_ISREG(status.st_mode);
    target.typeName = fileTypeName(status.st_mode);
    target.size = std::uint64_t(status.st_size);
    target.device = std::uint64_t(status.st_dev);
    target.node = std::uint64_t(status.st_ino);
    return target;
}
