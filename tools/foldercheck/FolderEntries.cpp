// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderEntries.h"

#include "FolderNames.h"
#include "PathTarget.h"
#include "ReadableFile.h"

#include <QCoreApplication>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    // The same translation context as in FolderCheck.cpp, so the texts of both are looked up
    // together.
    Q_DECLARE_TR_FUNCTIONS(FolderCheck)
};

// Files under /proc and /sys report a size of 0 whatever they hold.
bool holdsDataDespiteNoSize(const QString &name)
{
    // The state is tested first, so only a regular file is read, and one byte is enough to tell.
    ReadableFile file(name);
    char byte;
    return file.state() == ReadableFile::State::Regular && file.read(&byte, 1) == 1;
}

} // namespace

FolderEntries::FolderEntries()
{
    // The folder to check must already be the working folder when this runs.
    const FolderNames listed = namesInFolder(QStringLiteral("."));
    m_listFailure = listed.failure;
    // Of names that differ only in letter case, the one listed last is kept.
    for (const QString &name : listed.names)
        m_byFoldedName.insert(name.toCaseFolded(), name);
}

std::optional<QString> FolderEntries::lookAlike(const QString &name) const
{
    const auto found = m_byFoldedName.constFind(name.toCaseFolded());
    // The exact name is no look-alike of itself.
    if (found == m_byFoldedName.cend() || *found == name)
        return std::nullopt;
    return *found;
}

std::optional<QString> FolderEntries::oddity(const QString &name)
{
    const PathTarget target = lookAtPath(name);
    if (!target.exists)
        return std::nullopt;
    // A loop or a dangling link leads to nothing that could be described further; the other two
    // cases go on to the checks of type and size.
    switch (target.link) {
    case PathTarget::Link::Loops:
        return Texts::tr("a symbolic link in a loop (to %1)").arg(target.linkText);
    case PathTarget::Link::Dangling:
        return Texts::tr("a symbolic link to %1, which does not exist").arg(target.linkText);
    case PathTarget::Link::None:
    case PathTarget::Link::Leads:
        break;
    }
    const QString thing =
        target.link == PathTarget::Link::Leads
            ? Texts::tr("a symbolic link to %1, which is %2").arg(target.linkText, target.typeName)
            : target.typeName;
    if (!target.regular)
        return Texts::tr("%1, not a picture file").arg(thing);
    // The file is opened only when its size is 0; one that is truly empty is not reported as an
    // oddity.
    if (target.size == 0 && holdsDataDespiteNoSize(name))
        return Texts::tr("%1 that reports a size of 0 though it has contents, as system "
                         "files under /proc do: the program reads it as empty")
            .arg(thing);
    return std::nullopt;
}
