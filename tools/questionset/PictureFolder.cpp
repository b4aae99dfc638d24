// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFolder.h"

#include "PosixFile.h"
#include "QuestionPictures.h"

#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every call below names its file relative to a folder's descriptor and follows no link, so
// what is written is what was checked, wherever the folder's path may point meanwhile.
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

QByteArray encoded(const QString &name)
{
    return QFile::encodeName(name);
}

QString because(const QString &what, int error)
{
    return what + QStringLiteral(": ") + systemReason(error);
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

Survey survey(int folder, const QString &folderPath, const QList<PictureFile> &files)
{
    Survey found;
    for (const PictureFile &file : files) {
        if (!isPlainName(file.name)) {
            found.refusals << QStringLiteral("\"%1\" is not a file name").arg(file.name);
            continue;
        }
        struct stat status;
        if (::fstatat(folder, encoded(file.name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                found.refusals << because(
                    QStringLiteral("cannot look at %1 in %2").arg(file.name, folderPath), errno);
            continue;
        }
        if (S_ISREG(status.st_mode))
            found.present << file.name;
        else
            found.refusals << QStringLiteral("%1 in %2 is %3, not a picture file: move it away "
                                             "first (only regular files are replaced, and no "
                                             "link is followed)")
                                  .arg(file.name, folderPath, fileTypeName(status.st_mode));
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

std::optional<QString> writeWhole(int folder, const PictureFile &file)
{
    FileDescriptor out(::openat(folder, encoded(file.name).constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!out.isOpen())
        return systemReason(errno);
    const char *data = file.jpeg.constData();
    qsizetype left = file.jpeg.size();
    while (left > 0) {
        const ssize_t written = ::write(out.fd(), data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return systemReason(written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
    if (::fsync(out.fd()) != 0)
        return systemReason(errno);
    return out.close();
}

// Holds back the signals that end a process from a terminal or at shutdown while the set is
// moved into place, so that they cannot leave half a set; they arrive once this goes.
class InterruptsHeld
{
public:
    InterruptsHeld()
    {
        sigset_t interrupts;
        sigemptyset(&interrupts);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaddset(&interrupts, signal);
        pthread_sigmask(SIG_BLOCK, &interrupts, &m_previous);
    }
    ~InterruptsHeld() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    InterruptsHeld(const InterruptsHeld &) = delete;
    InterruptsHeld &operator=(const InterruptsHeld &) = delete;

private:
    sigset_t m_previous;
};

// The new set, written beside the old one in a hidden folder of its own, and moved into place
// file by file; until commit() every step can be undone, and the destructor undoes it. Old
// files go aside into the staging folder's "previous" folder, from which a failure puts them
// back; they are deleted only once every new file is in place.
class SetReplacement
{
public:
    SetReplacement(int folder, QString folderPath)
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
    std::optional<QString> undone(const QString &failure);
    int undo();
    void removeStaging();

    struct Move
    {
        QByteArray name;
        bool oldAside = false;
        bool newInPlace = false;
    };

    int m_folder;
    QString m_folderPath;
    QByteArray m_stagingName;
    FileDescriptor m_staging;
    FileDescriptor m_previous;
    std::vector<QByteArray> m_staged; // new files in the staging folder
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
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const QByteArray name =
            ".zarnivo-set-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (::mkdirat(m_folder, name.constData(), 0700) == 0) {
            m_stagingName = name;
            m_staging = FileDescriptor(::openat(m_folder, name.constData(), FolderFlags));
            if (!m_staging.isOpen() || ::mkdirat(m_staging.fd(), "previous", 0700) != 0)
                break;
            m_previous = FileDescriptor(::openat(m_staging.fd(), "previous", FolderFlags));
            if (!m_previous.isOpen())
                break;
            return std::nullopt;
        }
        if (errno != EEXIST)
            break;
    }
    return because(QStringLiteral("cannot make a staging folder in %1").arg(m_folderPath), errno);
}

std::optional<QString> SetReplacement::stage(const QList<PictureFile> &files)
{
    if (auto failure = makeStagingFolder())
        return failure;
    for (const PictureFile &file : files) {
        // Remembered first, so that a file cut short is removed with the rest.
        m_staged.push_back(encoded(file.name));
        if (const auto failure = writeWhole(m_staging.fd(), file))
            return QStringLiteral("cannot write %1 into %2: %3")
                .arg(file.name, m_folderPath, *failure);
    }
    if (::fsync(m_staging.fd()) != 0)
        return because(
            QStringLiteral("cannot flush the new pictures to disk in %1").arg(m_folderPath), errno);
    return std::nullopt;
}

std::optional<QString> SetReplacement::replace(const QStringList &present)
{
    for (const QByteArray &name : m_staged) {
        Move &move = m_moves.emplace_back(Move{name});
        if (present.contains(QFile::decodeName(name))) {
            if (::renameat(m_folder, name.constData(), m_previous.fd(), name.constData()) != 0)
                return undone(because(QStringLiteral("cannot move the old %1 aside in %2")
                                          .arg(QFile::decodeName(name), m_folderPath),
                                      errno));
            move.oldAside = true;
        }
        if (::renameat(m_staging.fd(), name.constData(), m_folder, name.constData()) != 0)
            return undone(because(QStringLiteral("cannot put the new %1 in place in %2")
                                      .arg(QFile::decodeName(name), m_folderPath),
                                  errno));
        move.newInPlace = true;
    }
    if (::fsync(m_folder) != 0)
        return undone(because(QStringLiteral("cannot flush %1 to disk").arg(m_folderPath), errno));
    return std::nullopt;
}

std::optional<QString> SetReplacement::undone(const QString &failure)
{
    const int lost = undo();
    if (lost == 0)
        return failure + QStringLiteral("; the folder is as it was");
    return failure + QStringLiteral("; %1 could not be put back (the old files are kept in "
                                    "%2/%3/previous)")
                         .arg(lost == 1 ? QStringLiteral("1 picture")
                                        : QStringLiteral("%1 pictures").arg(lost))
                         .arg(m_folderPath, QFile::decodeName(m_stagingName));
}

void SetReplacement::commit()
{
    m_committed = true;
    for (const Move &move : m_moves) {
        if (move.oldAside)
            ::unlinkat(m_previous.fd(), move.name.constData(), 0);
    }
    m_staged.clear();
    removeStaging();
}

// Returns how many pictures could not be put back as they were, one for each name: a name is as
// it was once its old file is back (which replaces a new one left there), or, without an old
// file, once the new one is gone.
int SetReplacement::undo()
{
    int lost = 0;
    for (auto move = m_moves.rbegin(); move != m_moves.rend(); ++move) {
        const char *name = move->name.constData();
        const bool newTaken =
            !move->newInPlace || ::renameat(m_folder, name, m_staging.fd(), name) == 0;
        const bool asItWas =
            move->oldAside ? ::renameat(m_previous.fd(), name, m_folder, name) == 0 : newTaken;
        if (!asItWas)
            ++lost;
    }
    m_moves.clear();
    return lost;
}

// Removes only what this wrote. An old file that could not be put back stays in "previous",
// and so does the staging folder around it: a teacher's file is never deleted on a failure.
void SetReplacement::removeStaging()
{
    if (m_stagingName.isEmpty())
        return;
    if (m_staging.isOpen()) {
        for (const QByteArray &name : m_staged)
            ::unlinkat(m_staging.fd(), name.constData(), 0);
        if (::unlinkat(m_staging.fd(), "previous", AT_REMOVEDIR) != 0 && errno != ENOENT)
            return;
    }
    ::unlinkat(m_folder, m_stagingName.constData(), AT_REMOVEDIR);
    m_stagingName.clear();
    m_previous.close();
    m_staging.close();
}

// The folder itself is the teacher's to name, so a link to it is followed.
FileDescriptor openFolder(const QString &folderPath)
{
    return FileDescriptor(
        ::open(encoded(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

} // namespace

QStringList filesPresent(const QString &folderPath, const QList<PictureFile> &files)
{
    const FileDescriptor folder = openFolder(folderPath);
    return folder.isOpen() ? survey(folder.fd(), folderPath, files).present : QStringList();
}

std::optional<QString> writePictureFiles(const QString &folderPath, const QList<PictureFile> &files,
                                         bool overwrite)
{
    std::error_code error;
    std::filesystem::create_directories(encoded(folderPath).toStdString(), error);
    if (error)
        return QStringLiteral("cannot make the folder %1: %2")
            .arg(folderPath, QString::fromLocal8Bit(error.message()));
    const FileDescriptor folder = openFolder(folderPath);
    if (!folder.isOpen())
        return because(QStringLiteral("cannot open the folder %1").arg(folderPath), errno);

    const Survey found = survey(folder.fd(), folderPath, files);
    if (!found.refusals.isEmpty())
        return found.refusals.join(QLatin1Char('\n'));
    if (!overwrite && !found.present.isEmpty())
        return alreadyHolds(folderPath, found.present);

    SetReplacement replacement(folder.fd(), folderPath);
    if (auto failure = replacement.stage(files))
        return *failure + QStringLiteral("; the folder is as it was");
    const InterruptsHeld interruptsHeld;
    if (auto failure = replacement.replace(found.present))
        return failure;
    replacement.commit();
    return std::nullopt;
}
