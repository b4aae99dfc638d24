// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InterruptedWrites.h"

#include "FolderLock.h"
#include "OpenFolder.h"
#include "ReadableFile.h"
#include "StagingFolder.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    // The context name is the one SetReplacement.cpp uses too; translations are looked up under
    // it, so changing it here loses them.
    Q_DECLARE_TR_FUNCTIONS(PictureFolder)
};

constexpr qsizetype MostRecordBytes = 1024 * 1024;

// Gives nothing only when the path is not a regular file. A failed read ends the loop and hands on
// the bytes read so far, which leaves it to the decoding to tell whether the record is whole.
std::optional<QByteArray> readRecord(const QString &path)
{
    ReadableFile file(path);
    if (file.state() != ReadableFile::State::Regular)
        return std::nullopt;
    // At most 1,048,577 bytes are taken, one above the limit, however long the file is.
    QByteArray bytes(MostRecordBytes + 1, Qt::Uninitialized);
    qsizetype done = 0;
    // got starts at 1 only to enter the loop. The step runs before the condition is tested again,
    // so a negative result must count as 0 there, or done would shrink.
    for (std::int64_t got = 1; got > 0 && done < bytes.size();
         done += std::max<std::int64_t>(got, 0))
        got = file.read(bytes.data() + done, bytes.size() - done);
    bytes.truncate(done);
    return bytes;
}

// One staging folder left behind, and what is done about it.
class LeftStaging
{
public:
    // Fields are initialised in the order of their declaration: m_staging needs m_name, and
    // m_previous needs m_staging. The name parameter is already moved from by then, so the field
    // is used.
    LeftStaging(const OpenFolder &folder, QString folderPath, QString name)
        : m_folder(folder)
        , m_folderPath(std::move(folderPath))
        , m_name(std::move(name))
        , m_staging(folder.subfolder(m_name))
        , m_previous(m_staging.isOpen() && StagingFolder::holds(m_staging, StagingFolder::Previous)
                         ? m_staging.subfolder(StagingFolder::Previous)
                         : OpenFolder())
    {}

    QString mend();

private:
    QString where() const { return m_folderPath + QLatin1Char('/') + m_name; }
    bool movedNothing() const { return !m_previous.isOpen() || m_previous.names().isEmpty(); }
    QString finish(const MoveRecord &record);
    QString putBack(const MoveRecord &record, qsizetype moved, int lost);
    QString removed(const QString &done);
    QString left(const QString &why) const;

    // Not owned: the folder must outlive this object.
    const OpenFolder &m_folder;
    QString m_folderPath;
    QString m_name;
    OpenFolder m_staging;
    OpenFolder m_previous;
};

QString LeftStaging::mend()
{
    // The caller has opened this folder once already, so this is met only when opening it again
    // fails.
    if (!m_staging.isOpen())
        return left(m_staging.openFailure().reason);
    const std::optional<QByteArray> bytes =
        readRecord(where() + QLatin1Char('/') + StagingFolder::Record);
    const std::optional<MoveRecord> record = bytes ? MoveRecord::decoded(*bytes) : std::nullopt;
    if (!record) {
        // Stopped before its record was whole, the writer had moved nothing.
        if (movedNothing())
            return removed(Texts::tr("an interrupted write had not moved anything yet; the "
                                     "folder is as it was"));
        // Old files lie in "previous", but nothing says how far the move went, so nothing is moved
        // or deleted on a guess.
        return left(bytes ? Texts::tr("its record of the move cannot be read")
                          : Texts::tr("it holds old pictures but no record of where they "
                                      "were"));
    }
    // The files move in the record's order: those no longer staged before the first still
    // staged were moved into place; one missing after it is lost.
    const auto &entries = record->entries;
    // With entries A, B, C and only C staged, firstStaged is 2 and nothing is lost, so C is moved
    // and the set is whole. With only B staged, it is 1 and C is lost, so A is undone. With none
    // staged, it is the end and only the flush and the removal remain.
    const auto firstStaged =
        std::find_if(entries.cbegin(), entries.cend(), [this](const MoveRecord::Entry &entry) {
            return StagingFolder::holds(m_staging, entry.name);
        });
    const auto lost = std::count_if(firstStaged, entries.cend(), [this](const auto &entry) {
        return !StagingFolder::holds(m_staging, entry.name);
    });
    return lost == 0 ? finish(*record)
                     : putBack(*record, firstStaged - entries.cbegin(), int(lost));
}

QString LeftStaging::finish(const MoveRecord &record)
{
    int moved = 0;
    for (const MoveRecord::Entry &entry : record.entries) {
        if (!StagingFolder::holds(m_staging, entry.name))
            continue;
        // Moving in the record's order keeps the staged files at its end, so a run stopped here
        // can be judged by the same rule next time.
        if (const SystemOutcome failure = m_staging.moveTo(entry.name, m_folder))
            return left(
                Texts::tr("cannot put the new %1 in place: %2").arg(entry.name, failure->reason));
        ++moved;
    }
    // The moves must be on disk before the staging folder goes, as it holds the record and the old
    // files.
    if (const SystemOutcome failure = m_folder.flush())
        return left(Texts::tr("cannot flush the folder to disk: %1").arg(failure->reason));
    return removed(Texts::tr("an interrupted write of %1 pictures was finished (%2 of them "
                             "were still to move); the folder holds the new set whole")
                       .arg(record.entries.size())
                       .arg(moved));
}

QString LeftStaging::putBack(const MoveRecord &record, qsizetype moved, int lost)
{
    for (qsizetype index = 0; index < record.entries.size(); ++index) {
        const QString &name = record.entries[index].name;
        // Only names before the first staged one have their new file in the folder; from there on,
        // a file under the name is the old one and must stay. The new file is taken out first
        // because a name without an old file has nothing to replace it.
        if (index < moved && StagingFolder::holds(m_folder, name))
            if (const SystemOutcome failure = m_folder.moveTo(name, m_staging))
                return left(
                    Texts::tr("cannot take the new %1 out again: %2").arg(name, failure->reason));
        // A name that had no old file, or whose old file was not yet moved aside, has nothing in
        // "previous" and is passed over.
        if (m_previous.isOpen() && StagingFolder::holds(m_previous, name))
            if (const SystemOutcome failure = m_previous.moveTo(name, m_folder))
                return left(Texts::tr("cannot put the old %1 back: %2").arg(name, failure->reason));
    }
    if (const SystemOutcome failure = m_folder.flush())
        return left(Texts::tr("cannot flush the folder to disk: %1").arg(failure->reason));
    return removed(Texts::tr("an interrupted write could not be finished, as %1 of its new "
                             "pictures are gone; every old picture was put back")
                       .arg(lost));
}

QString LeftStaging::removed(const QString &done)
{
    // The inner folder is closed first, then the one around it, before removal; neither can be
    // used afterwards.
    m_previous.close();
    m_staging.close();
    if (!StagingFolder::remove(m_folder, m_name))
        return m_folderPath + QStringLiteral(": ") + done +
               Texts::tr(", but %1 holds files of someone else's and stays").arg(where());
    return m_folderPath + QStringLiteral(": ") + done;
}

// Changes nothing on disk, so the next run meets the same folder and tries again.
QString LeftStaging::left(const QString &why) const
{
    return Texts::tr("%1: an interrupted write left %2, which is left as it is: %3; move its "
                     "files back by hand")
        .arg(m_folderPath, where(), why);
}

} // namespace

QStringList recoverInterruptedWrites(const OpenFolder &folder, const QString &folderPath)
{
    QStringList done;
    for (const QString &name : folder.names()) {
        // The prefix alone is not enough: the entry must also open as a folder, so a plain file
        // with such a name is passed over.
        const OpenFolder::Entry entry = folder.entry(name);
        if (name.startsWith(StagingFolder::Prefix) &&
            entry.type == OpenFolder::Entry::Type::Other && folder.subfolder(name).isOpen())
            done << LeftStaging(folder, folderPath, name).mend();
    }
    return done;
}

FolderRecovery recoverInterruptedWrites(const QString &folderPath)
{
    const OpenFolder folder(folderPath);
    // A folder that cannot be opened gives an empty result, with neither work done nor a refusal.
    if (!folder.isOpen())
        return {};
    // Kept in a named variable so that it lives until the result is built, after all the mending.
    const FolderLock lock = FolderLock::take(folderPath);
    if (!lock.isHeld())
        return {{}, lock.refusal()};
    return {recoverInterruptedWrites(folder, folderPath), {}};
}
