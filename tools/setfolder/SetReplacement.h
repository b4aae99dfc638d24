// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "OpenFolder.h"
#include "SetFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class InterruptsHeld;

// A new set, written beside the old one in a staging folder of its own and moved into place
// file by file. Before the first move the staging folder holds every new file and the record
// of the move, flushed, so that a run killed at any point leaves what the next one can finish
// or undo (see recoverInterruptedWrites()). Until commit() every step can be undone, and the
// destructor undoes it: old files go aside into the staging folder's "previous" folder, from
// which a failure puts them back; they are deleted only once every new file is in place.
class SetReplacement
{
public:
    SetReplacement(const OpenFolder &folder, QString folderPath)
        : m_folder(folder)
        , m_folderPath(std::move(folderPath))
    {}
    ~SetReplacement();
    SetReplacement(const SetReplacement &) = delete;
    SetReplacement &operator=(const SetReplacement &) = delete;

    // Writes the new files into the staging folder; stops when an interrupt waits.
    std::optional<QString> stage(const QList<PictureFile> &files, const InterruptsHeld &interrupts);
    // Records the move, then moves the old files of the names in `present` aside and every new
    // one into place.
    std::optional<QString> replace(const QStringList &present);
    void commit();

private:
    std::optional<QString> makeStagingFolder();
    SystemOutcome openStagingFolder();
    std::optional<QString> record(const QStringList &present);
    std::optional<QString> undone(const QString &failure);
    struct Undone
    {
        int lost = 0;         // pictures not as they were
        bool oldKept = false; // an old file left in "previous"
    };
    Undone undo();
    void removeStaging();

    struct Move
    {
        QString name;
        bool oldAside = false;
        bool newInPlace = false;
    };

    const OpenFolder &m_folder;
    QString m_folderPath;
    QString m_stagingName;
    OpenFolder m_staging;
    OpenFolder m_previous;
    QStringList m_staged; // new files in the staging folder
    std::vector<Move> m_moves;
    bool m_committed = false;
};
