// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetReplacement.h"

#include "InterruptsHeld.h"
#include "StagingFolder.h"

#include <QCoreApplication>
#include <QRandomGenerator>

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

} // namespace

SetReplacement::~SetReplacement()
{
    if (!m_committed)
        undo();
    removeStaging();
}

std::optional<QString> SetReplacement::makeStagingFolder()
{
    constexpr int Attempts = 16;
    SystemOutcome failure;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const QString name =
            StagingFolder::Prefix + QString::number(QRandomGenerator::global()->generate(), 36);
        failure = m_folder.makeFolder(name);
        if (!failure) {
            m_stagingName = name;
            failure = openStagingFolder();
            if (!failure)
                return std::nullopt;
            break;
        }
        if (failure->kind != SystemError::Kind::NameTaken)
            break;
    }
    return because(Texts::tr("cannot make a staging folder in %1").arg(m_folderPath), *failure);
}

SystemOutcome SetReplacement::openStagingFolder()
{
    m_staging = m_folder.subfolder(m_stagingName);
    if (!m_staging.isOpen())
        return m_staging.openFailure();
    if (SystemOutcome failure = m_staging.makeFolder(StagingFolder::Previous))
        return failure;
    m_previous = m_staging.subfolder(StagingFolder::Previous);
    if (!m_previous.isOpen())
        return m_previous.openFailure();
    return std::nullopt;
}

std::optional<QString> SetReplacement::stage(const QList<PictureFile> &files,
                                             const InterruptsHeld &interrupts)
{
    if (auto failure = makeStagingFolder())
        return failure;
    for (const PictureFile &file : files) {
        if (interrupts.pending())
            return Texts::tr("interrupted while writing into %1").arg(m_folderPath);
        // Remembered first, so that a file cut short is removed with the rest.
        m_staged << file.name;
        if (const SystemOutcome failure = m_staging.writeNewFile(file.name, file.jpeg))
            return Texts::tr("cannot write %1 into %2: %3")
                .arg(file.name, m_folderPath, failure->reason);
    }
    if (const SystemOutcome failure = m_staging.flush())
        return because(Texts::tr("cannot flush the new pictures to disk in %1").arg(m_folderPath),
                       *failure);
    return std::nullopt;
}

// Flushed with the folder that holds it before anything moves: a record cut short ends before
// its last line, and is taken for none.
std::optional<QString> SetReplacement::record(const QStringList &present)
{
    MoveRecord record;
    for (const QString &name : std::as_const(m_staged))
        record.entries.append({name, present.contains(name)});
    SystemOutcome failure = m_staging.writeNewFile(StagingFolder::Record, record.encoded());
    if (!failure)
        failure = m_staging.flush();
    if (failure)
        return because(Texts::tr("cannot record the move in %1").arg(m_folderPath), *failure);
    return std::nullopt;
}

std::optional<QString> SetReplacement::replace(const QStringList &present)
{
    if (auto failure = record(present))
        return undone(*failure);
    for (const QString &name : std::as_const(m_staged)) {
        Move &move = m_moves.emplace_back(Move{name});
        if (present.contains(name)) {
            if (const SystemOutcome failure = m_folder.moveTo(name, m_previous))
                return undone(
                    because(Texts::tr("cannot move the old %1 aside in %2").arg(name, m_folderPath),
                            *failure));
            move.oldAside = true;
        }
        if (const SystemOutcome failure = m_staging.moveTo(name, m_folder))
            return undone(
                because(Texts::tr("cannot put the new %1 in place in %2").arg(name, m_folderPath),
                        *failure));
        move.newInPlace = true;
    }
    if (const SystemOutcome failure = m_folder.flush())
        return undone(because(Texts::tr("cannot flush %1 to disk").arg(m_folderPath), *failure));
    return std::nullopt;
}

std::optional<QString> SetReplacement::undone(const QString &failure)
{
    const Undone undoing = undo();
    if (undoing.lost == 0)
        return failure + Texts::tr("; the folder is as it was");
    const QString lost = undoing.lost == 1 ? QStringLiteral("1 picture")
                                           : QStringLiteral("%1 pictures").arg(undoing.lost);
    if (!undoing.oldKept)
        return failure + Texts::tr("; %1 could not be put back").arg(lost);
    return failure + Texts::tr("; %1 could not be put back (the old files are kept in "
                               "%2/%3/previous)")
                         .arg(lost, m_folderPath, m_stagingName);
}

void SetReplacement::commit()
{
    m_committed = true;
    removeStaging();
}

// Counts the pictures that could not be put back as they were, one for each name: a name is as
// it was once its old file is back (which replaces a new one left there), or, without an old
// file, once the new one is gone.
SetReplacement::Undone SetReplacement::undo()
{
    Undone undoing;
    for (auto move = m_moves.rbegin(); move != m_moves.rend(); ++move) {
        const bool newTaken = !move->newInPlace || !m_folder.moveTo(move->name, m_staging);
        const bool oldBack = !move->oldAside || !m_previous.moveTo(move->name, m_folder);
        if (!oldBack)
            undoing.oldKept = true;
        if (!(move->oldAside ? oldBack : newTaken))
            ++undoing.lost;
    }
    m_moves.clear();
    return undoing;
}

// Removes the staging folder with what it holds, unless an old file could not be put back: it
// stays in "previous", with the record that lets the next run finish or undo the move; a
// teacher's file is never deleted on a failure.
void SetReplacement::removeStaging()
{
    if (m_stagingName.isEmpty())
        return;
    if (!m_committed && m_previous.isOpen() && !m_previous.names().isEmpty())
        return;
    m_previous.close();
    m_staging.close();
    StagingFolder::remove(m_folder, m_stagingName);
    m_stagingName.clear();
}
