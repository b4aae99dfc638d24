// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StagingFolder.h"

#include "OpenFolder.h"

#include <QByteArrayList>
#include <QStringList>

namespace {

// Takes a staging folder apart in an order that a stopped run can repeat, and turns the record of
// a move into text and back. remove() empties the inner folder of old files first, then deletes
// the new files, then the record, and drops the folder itself last. encoded() and decoded() share
// the words below, so changing one can make a record already on disk unreadable.
constexpr QByteArrayView RecordHeading = "zarnivo-set move 1";
constexpr QByteArrayView RecordEnd = "end";
constexpr QByteArrayView Replaces = "replace ";
constexpr QByteArrayView Adds = "add ";

// Removes the regular files in `folder` but `kept`; false when anything else is there or stays.
bool removeFilesIn(const OpenFolder &folder, const QString &kept = {})
{
    // Goes on after a failure, so one entry that stays does not keep the others from being
    // removed.
    bool emptied = true;
    for (const QString &name : folder.names()) {
        if (name == kept)
            continue;
        // An outcome that converts to true is a failure, so it is tested without negation.
        if (folder.entry(name).type != OpenFolder::Entry::Type::Regular || folder.removeFile(name))
            emptied = false;
    }
    return emptied;
}

bool isPlainName(const QString &name)
{
    // Any of these would not name an entry directly in the folder, so decoded() refuses the whole
    // record for one.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/'));
}

} // namespace

namespace StagingFolder {

bool holds(const OpenFolder &folder, const QString &name)
{
    const OpenFolder::Entry entry = folder.entry(name);
    // An entry that cannot be examined counts as held, so remove() does not take a failed lookup
    // for an absent folder.
    return entry.type != OpenFolder::Entry::Type::Nothing || entry.failure;
}

bool remove(const OpenFolder &folder, const QString &name)
{
    {
        const OpenFolder staging = folder.subfolder(name);
        // A folder already gone counts as removed; one that is there but does not open does not.
        if (!staging.isOpen())
            return !holds(folder, name);
        if (holds(staging, Previous)) {
            const OpenFolder previous = staging.subfolder(Previous);
            if (!previous.isOpen() || !removeFilesIn(previous) || staging.removeFolder(Previous))
                return false;
        }
        // The record goes last, so that a run stopped meanwhile still finds what it was for.
        if (!removeFilesIn(staging, Record) ||
            (holds(staging, Record) && staging.removeFile(Record)))
            return false;
    }
    return !folder.removeFolder(name) && !folder.flush();
}

} // namespace StagingFolder

QByteArray MoveRecord::encoded() const
{
    QByteArray bytes = RecordHeading.toByteArray() + '\n';
    for (const Entry &entry : entries)
        bytes += (entry.replaces ? Replaces : Adds).toByteArray() + entry.name.toUtf8() + '\n';
    return bytes + RecordEnd.toByteArray() + '\n';
}

std::optional<MoveRecord> MoveRecord::decoded(const QByteArray &bytes)
{
    // A record of two entries splits into five pieces: heading, two entries, end, and the empty
    // piece after the last newline. mid(1, 5 - 3) below then takes just the two entries.
    const QByteArrayList lines = bytes.split('\n');
    // The size is tested first because the last piece but one is read by index; a record without
    // entries has exactly three.
    if (lines.size() < 3 || lines.front() != RecordHeading || !lines.back().isEmpty() ||
        lines[lines.size() - 2] != RecordEnd)
        return std::nullopt;
    MoveRecord record;
    for (const QByteArray &line : lines.mid(1, lines.size() - 3)) {
        const bool replaces = line.startsWith(Replaces);
        if (!replaces && !line.startsWith(Adds))
            return std::nullopt;
        const QString name = QString::fromUtf8(line.mid((replaces ? Replaces : Adds).size()));
        if (!isPlainName(name))
            return std::nullopt;
        record.entries.append({name, replaces});
    }
    return record;
}
