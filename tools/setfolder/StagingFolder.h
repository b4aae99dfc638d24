// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class OpenFolder;

// The hidden folder in which a writer puts a new set together before moving it into place, and
// the record of that move it keeps there, so that whatever stops it half-way can be finished or
// undone by the next run:
//
//     .zarnivo-set-XXXX/          the new files, flushed to disk before anything moves
//     .zarnivo-set-XXXX/previous/ the old files of the same names, moved aside one by one
//     .zarnivo-set-XXXX/intent    which files move and which of them replace an old one,
//                                 written whole and flushed before the first move
namespace StagingFolder {

inline const QString Prefix = QStringLiteral(".zarnivo-set-");
inline const QString Previous = QStringLiteral("previous");
inline const QString Record = QStringLiteral("intent");

// Whether `folder` holds an entry `name` of any kind (a link is not followed).
bool holds(const OpenFolder &folder, const QString &name);

// Removes the staging folder `name` of `folder` with what is in it: its regular files and
// those of its "previous" folder, the record last. Anything else stays, and the folder with it;
// false then.
bool remove(const OpenFolder &folder, const QString &name);

} // namespace StagingFolder

// What a writer is about to do: the files it moves into the folder, in this order, and for each
// whether an old file of that name goes aside into "previous" first.
struct MoveRecord
{
    struct Entry
    {
        QString name;
        bool replaces = false;
    };
    QList<Entry> entries;

    QByteArray encoded() const;
    // Nothing when the bytes are not a whole record: one cut short ends before its last line.
    static std::optional<MoveRecord> decoded(const QByteArray &bytes);
};
