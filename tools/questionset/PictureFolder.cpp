// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFolder.h"

#include "FolderLock.h"
#include "InterruptedWrites.h"
#include "InterruptsHeld.h"
#include "OpenFolder.h"
#include "SetReplacement.h"

#include <QChar>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PictureFolder)
};

QString because(const QString &what, const SystemError &error)
{
    return what + QStringLiteral(": ") + error.reason;
}

// Without a slash, "." or "..", a name cannot lead out of the folder. A line break would split the
// one-line messages that quote the name, and a null character would end it early in system calls.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\n')) &&
           !name.contains(QChar(0));
}

// What is under each name in the folder now: nothing, a file to replace, or a refusal.
struct Survey
{
    QStringList present;
    QStringList refusals;
};

// Changes nothing in the folder and goes through all the files, so that every refusal can be
// reported at once. A name with nothing under it lands in neither list.
Survey survey(const OpenFolder &folder, const QString &folderPath, const QList<PictureFile> &files)
{
    Survey found;
    for (const PictureFile &file : files) {
        if (!isPlainName(file.name)) {
            found.refusals << Texts::tr("\"%1\" is not a file name").arg(file.name);
            continue;
        }
        const OpenFolder::Entry entry = folder.entry(file.name);
        if (entry.failure)
            found.refusals << because(
                Texts::tr("cannot look at %1 in %2").arg(file.name, folderPath), *entry.failure);
        else if (entry.type == OpenFolder::Entry::Type::Regular)
            found.present << file.name;
        else if (entry.type == OpenFolder::Entry::Type::Other)
            found.refusals << Texts::tr("%1 in %2 is %3, not a picture file: move it away "
                                        "first (only regular files are replaced, and no "
                                        "link is followed)")
                                  .arg(file.name, folderPath, entry.typeName);
    }
    return found;
}

// `present` must not be empty. Three names give the first of them "and 2 more".
QString alreadyHolds(const QString &folderPath, const QStringList &present)
{
    // Filled in by one arg() call, so that a "%2" within the folder's path is not taken for a
    // placeholder.
    return Texts::tr("%1 already holds question pictures (%2%3); give --force to replace "
                     "them")
        .arg(folderPath, present.first(),
             present.size() > 1 ? Texts::tr(" and %1 more").arg(present.size() - 1) : QString());
}

} // namespace

// Takes no lock, so the answer may be out of date by the time of the write; writePictureFiles()
// looks again under the lock.
QStringList filesPresent(const QString &folderPath, const QList<PictureFile> &files)
{
    const OpenFolder folder(folderPath);
    return folder.isOpen() ? survey(folder, folderPath, files).present : QStringList();
}

FolderWrite writePictureFiles(const QString &folderPath, const QList<PictureFile> &files,
                              bool overwrite)
{
    // With an error code given, a failure of the system is reported through it rather than thrown;
    // a folder that exists already is no error.
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folderPath).toStdString(), error);
    if (error)
        return {{},
                Texts::tr("cannot make the folder %1: %2")
                    .arg(folderPath, QString::fromLocal8Bit(error.message()))};
    const OpenFolder folder(folderPath);
    if (!folder.isOpen())
        return {
            {},
            because(Texts::tr("cannot open the folder %1").arg(folderPath), folder.openFailure())};
    // An interrupt stops the writing of new files, but not their move into place; it ends the
    // process only once the lock is let go.
    const InterruptsHeld interrupts;
    // Declared after `interrupts` and so destroyed before it: the lock is let go while interrupts
    // are still held.
    const FolderLock lock = FolderLock::take(folderPath);
    if (!lock.isHeld())
        return {{}, lock.refusal()};

    // Comes after the lock, as another writer's unfinished work may be its current work, and
    // before the survey, as mending can change which files are there. What was mended is returned
    // even when this write then fails.
    FolderWrite write{recoverInterruptedWrites(folder, folderPath), {}};
    // Refusals count even with `overwrite`, which covers regular files alone.
    const Survey found = survey(folder, folderPath, files);
    if (!found.refusals.isEmpty())
        write.failure = found.refusals.join(QLatin1Char('\n'));
    else if (!overwrite && !found.present.isEmpty())
        write.failure = alreadyHolds(folderPath, found.present);
    if (write.failure)
        return write;

    // The steps must run in this order: stage() writes the new files, replace() moves them into
    // place over those the survey found, and commit() is reached only when both have succeeded.
    SetReplacement replacement(folder, folderPath);
    if (auto failure = replacement.stage(files, interrupts)) {
        write.failure = *failure + Texts::tr("; the folder is as it was");
        return write;
    }
    write.failure = replacement.replace(found.present);
    if (!write.failure)
        replacement.commit();
    return write;
}
