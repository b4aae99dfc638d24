// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFolder.h"

#include "InterruptsHeld.h"
#include "OpenFolder.h"
#include "QuestionPictures.h"

#include <QChar>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

QString because(const QString &what, const SystemError &error)
{
    return what + QStringLiteral(": ") + error.reason;
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// What is under each name in the folder now: nothing, a file to replace, or a refusal.
struct Survey
{
    QStringList present;
    QStringList refusals;
};

Survey survey(const OpenFolder &folder, const QString &folderPath, const QList<PictureFile> &files)
{
    Survey found;
    for (const PictureFile &file : files) {
        if (!isPlainName(file.name)) {
            found.refusals << QStringLiteral("\"%1\" is not a file name").arg(file.name);
            continue;
        }
        const OpenFolder::Entry entry = folder.entry(file.name);
        if (entry.failure)
            found.refusals << because(
                QStringLiteral("cannot look at %1 in %2").arg(file.name, folderPath),
                *entry.failure);
        else if (entry.type == OpenFolder::Entry::Type::Regular)
            found.present << file.name;
        else if (entry.type == OpenFolder::Entry::Type::Other)
            found.refusals << QStringLiteral("%1 in %2 is %3, not a picture file: move it away "
                                             "first (only regular files are replaced, and no "
                                             "link is followed)")
                                  .arg(file.name, folderPath, entry.typeName);
    }
    return found;
}

QString alreadyHolds(const QString &folderPath, const QStringList &present)
{
    return QStringLiteral("%1 already holds question pictures (%2%3); give --force to replace "
                          "them")
        .arg(folderPath, present.first(),
             present.size() > 1 ? QStringLiteral(" and %1 more").arg(present.size() - 1)
                                : QString());
}

// The new set, written beside the old one in a hidden folder of its own, and moved into place
// file by file; until commit() every step can be undone, and the destructor undoes it. Old
// files go aside into the staging folder's "previous" folder, from which a failure puts them
// back; they are deleted only once every new file is in place.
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

    std::optional<QString> stage(const QList<PictureFile> &files);
    std::optional<QString> replace(const QStringList &present);
    void commit();

private:
    std::optional<QString> makeStagingFolder();
    SystemOutcome openStagingFolder();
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
        const QString name = QStringLiteral(".zarnivo-set-") +
                             QString::number(QRandomGenerator::global()->generate(), 36);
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
    return because(QStringLiteral("cannot make a staging folder in %1").arg(m_folderPath),
                   *failure);
}

SystemOutcome SetReplacement::openStagingFolder()
{
    m_staging = m_folder.subfolder(m_stagingName);
    if (!m_staging.isOpen())
        return m_staging.openFailure();
    if (SystemOutcome failure = m_staging.makeFolder(QStringLiteral("previous")))
        return failure;
    m_previous = m_staging.subfolder(QStringLiteral("previous"));
    if (!m_previous.isOpen())
        return m_previous.openFailure();
    return std::nullopt;
}

std::optional<QString> SetReplacement::stage(const QList<PictureFile> &files)
{
    if (auto failure = makeStagingFolder())
        return failure;
    for (const PictureFile &file : files) {
        // Remembered first, so that a file cut short is removed with the rest.
        m_staged << file.name;
        if (const SystemOutcome failure = m_staging.writeNewFile(file.name, file.jpeg))
            return QStringLiteral("cannot write %1 into %2: %3")
                .arg(file.name, m_folderPath, failure->reason);
    }
    if (const SystemOutcome failure = m_staging.flush())
        return because(
            QStringLiteral("cannot flush the new pictures to disk in %1").arg(m_folderPath),
            *failure);
    return std::nullopt;
}

std::optional<QString> SetReplacement::replace(const QStringList &present)
{
    for (const QString &name : std::as_const(m_staged)) {
        Move &move = m_moves.emplace_back(Move{name});
        if (present.contains(name)) {
            if (const SystemOutcome failure = m_folder.moveTo(name, m_previous))
                return undone(because(
                    QStringLiteral("cannot move the old %1 aside in %2").arg(name, m_folderPath),
                    *failure));
            move.oldAside = true;
        }
        if (const SystemOutcome failure = m_staging.moveTo(name, m_folder))
            return undone(because(
                QStringLiteral("cannot put the new %1 in place in %2").arg(name, m_folderPath),
                *failure));
        move.newInPlace = true;
    }
    if (const SystemOutcome failure = m_folder.flush())
        return undone(
            because(QStringLiteral("cannot flush %1 to disk").arg(m_folderPath), *failure));
    return std::nullopt;
}

std::optional<QString> SetReplacement::undone(const QString &failure)
{
    const Undone undoing = undo();
    if (undoing.lost == 0)
        return failure + QStringLiteral("; the folder is as it was");
    const QString lost = undoing.lost == 1 ? QStringLiteral("1 picture")
                                           : QStringLiteral("%1 pictures").arg(undoing.lost);
    if (!undoing.oldKept)
        return failure + QStringLiteral("; %1 could not be put back").arg(lost);
    return failure + QStringLiteral("; %1 could not be put back (the old files are kept in "
                                    "%2/%3/previous)")
                         .arg(lost, m_folderPath, m_stagingName);
}

void SetReplacement::commit()
{
    m_committed = true;
    for (const Move &move : m_moves) {
        if (move.oldAside)
            m_previous.removeFile(move.name);
    }
    m_staged.clear();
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

// Removes only what this wrote. An old file that could not be put back stays in "previous",
// and so does the staging folder around it: a teacher's file is never deleted on a failure.
void SetReplacement::removeStaging()
{
    if (m_stagingName.isEmpty())
        return;
    if (m_staging.isOpen()) {
        for (const QString &name : std::as_const(m_staged))
            m_staging.removeFile(name);
        const SystemOutcome failure = m_staging.removeFolder(QStringLiteral("previous"));
        if (failure && failure->kind != SystemError::Kind::NameMissing)
            return;
    }
    m_folder.removeFolder(m_stagingName);
    m_stagingName.clear();
    m_previous.close();
    m_staging.close();
}

} // namespace

QStringList filesPresent(const QString &folderPath, const QList<PictureFile> &files)
{
    const OpenFolder folder(folderPath);
    return folder.isOpen() ? survey(folder, folderPath, files).present : QStringList();
}

std::optional<QString> writePictureFiles(const QString &folderPath, const QList<PictureFile> &files,
                                         bool overwrite)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folderPath).toStdString(), error);
    if (error)
        return QStringLiteral("cannot make the folder %1: %2")
            .arg(folderPath, QString::fromLocal8Bit(error.message()));
    const OpenFolder folder(folderPath);
    if (!folder.isOpen())
        return because(QStringLiteral("cannot open the folder %1").arg(folderPath),
                       folder.openFailure());

    const Survey found = survey(folder, folderPath, files);
    if (!found.refusals.isEmpty())
        return found.refusals.join(QLatin1Char('\n'));
    if (!overwrite && !found.present.isEmpty())
        return alreadyHolds(folderPath, found.present);

    SetReplacement replacement(folder, folderPath);
    if (auto failure = replacement.stage(files))
        return *failure + QStringLiteral("; the folder is as it was");
    const InterruptsHeld interruptsHeld;
    if (auto failure = replacement.replace(found.present))
        return failure;
    replacement.commit();
    return std::nullopt;
}
