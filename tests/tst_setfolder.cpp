// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderLock.h"
#include "InterruptedWrites.h"
#include "PictureFolder.h"
#include "PicturePlaces.h"
#include "StagingFolder.h"
#include "TestSupport.h"
#include "ToolTranslation.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTranslator>

#include <csignal>
#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A small set, as the test writer writes it: `count` files that read "GENERATION NAME".
QList<PictureFile> smallSet(const QString &generation, int count)
{
    QList<PictureFile> files;
    for (int k = 0; k < count; ++k) {
        const QString name =
            k == 0 ? PicturePlaces::questionFile(1) : PicturePlaces::answerFile(1, k);
        files.append({name, (generation + QLatin1Char(' ') + name).toUtf8()});
    }
    return files;
}

// What a folder holding exactly `files` looks like.
QStringList snapshotOf(const QList<PictureFile> &files)
{
    const ScratchFolder scratch;
    const QString copy = scratch.filePath("copy");
    QDir().mkpath(copy);
    for (const PictureFile &file : files)
        scratch.writeBytes("copy/" + file.name, file.jpeg);
    return folderSnapshot(copy);
}

bool isStagingEntry(const QString &entry)
{
    return entry.startsWith(StagingFolder::Prefix) ||
           entry.startsWith(QLatin1String(FolderLock::FileName));
}

// The folder's pictures, what a writer keeps beside them left out.
QStringList picturesIn(const QString &folder)
{
    QStringList entries = folderSnapshot(folder);
    entries.removeIf(isStagingEntry);
    return entries;
}

// The folder writer's command line that writes the new set of 8 into `folder`.
QStringList writerArguments(const QString &folder)
{
    QStringList arguments{folder};
    for (const PictureFile &file : smallSet("new", 8))
        arguments << file.name + "=" + QString::fromUtf8(file.jpeg);
    return arguments;
}

// A sanitized writer's runtime need not come before the fault library.
QString sanitizerBesideTheFaults()
{
    return "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0";
}

// Runs the test writer with the fault library making call `call` of `function` go wrong.
ToolRun writeWithFault(const QString &folder, const QString &function, int call,
                       const QString &action)
{
    return runTool(WRITE_FOLDER, writerArguments(folder),
                   {"LD_PRELOAD=" CALL_FAULT, "ZARNIVO_FAULT_CALL=" + function,
                    QStringLiteral("ZARNIVO_FAULT_AT=%1").arg(call),
                    "ZARNIVO_FAULT_ACTION=" + action, "ZARNIVO_FAULT_REPORT=1",
                    sanitizerBesideTheFaults()});
}

bool metItsFault(const ToolRun &run)
{
    return run.err.contains(QLatin1String("call fault: "));
}

// A staging folder left as a writer stopped at a chosen point leaves it.
enum class Left { NewFileLost, RecordUnreadable, OldFilesWithoutRecord };

} // namespace

Q_DECLARE_METATYPE(Left)

class SetFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void stoppedAtAnyStepLeavesOneWholeSet_data();
    void stoppedAtAnyStepLeavesOneWholeSet();
    void interruptWaitsForAWholeSet_data();
    void interruptWaitsForAWholeSet();
    void mendsOnlyWhatItCanTell_data();
    void mendsOnlyWhatItCanTell();
    void oneWriterAtATime();
    void lockGoesWithItsHolder();
    void lockRefusalsInUkrainian_data();
    void lockRefusalsInUkrainian();
    void toolsMendAFolderLeftHalfWay();
};

void SetFolderTest::stoppedAtAnyStepLeavesOneWholeSet_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("action");

    // Every system call a writer makes to change the folder, the moves above all.
    for (const char *function :
         {"renameat", "write", "pwrite", "fsync", "mkdirat", "unlinkat", "openat"})
        QTest::addRow("killed at %s", function) << QString(function) << "kill";
    for (const char *function : {"renameat", "write", "fsync", "unlinkat"})
        QTest::addRow("%s failing", function) << QString(function) << "fail";
}

// A writer replacing a set of 6 by one of 8 (6 replaced, 2 added) is stopped at each call of the
// function in turn, until it runs to its end: whatever it left, the next run's mending leaves the
// old set or the new one whole, and nothing of the writer's beside it.
void SetFolderTest::stoppedAtAnyStepLeavesOneWholeSet()
{
    QFETCH(QString, function);
    QFETCH(QString, action);

    const QList<PictureFile> oldSet = smallSet("old", 6);
    const QList<PictureFile> newSet = smallSet("new", 8);
    const QStringList oldLook = snapshotOf(oldSet);
    const QStringList newLook = snapshotOf(newSet);
    QSet<QString> outcomes;
    constexpr int MostCalls = 400;
    int call = 1;
    for (; call <= MostCalls; ++call) {
        const ScratchFolder scratch;
        const QString folder = scratch.filePath("set");
        QCOMPARE(writePictureFiles(folder, oldSet, false).failure, std::nullopt);
        const ToolRun run = writeWithFault(folder, function, call, action);
        if (!metItsFault(run)) {
            QCOMPARE(run.status, 0);
            QCOMPARE(folderSnapshot(folder), newLook);
            break;
        }
        if (action == "kill")
            QCOMPARE(run.status, -1);
        else
            QVERIFY2(QList<QStringList>({oldLook, newLook}).contains(picturesIn(folder)),
                     qPrintable(run.err));

        const FolderRecovery recovery = recoverInterruptedWrites(folder);
        QCOMPARE(recovery.refusal, QString());
        const QStringList after = folderSnapshot(folder);
        QVERIFY2(after == oldLook || after == newLook,
                 qPrintable(QStringLiteral("call %1: %2\n%3")
                                .arg(call)
                                .arg(run.err, recovery.done.join('\n'))));
        outcomes.insert(after == oldLook ? "old" : "new");
    }
    QVERIFY2(call > 1 && call <= MostCalls, qPrintable(QString::number(call)));
    // Killed before the record of its move is flushed, the writer leaves the old set; after, the
    // new one.
    if (function == "fsync" && action == "kill")
        QCOMPARE(outcomes, (QSet<QString>{"old", "new"}));
}

void SetFolderTest::interruptWaitsForAWholeSet_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("newSet");

    // The third file being written; the fourth file being moved.
    QTest::newRow("Ctrl+C while writing") << "write" << 3 << "interrupt" << false;
    QTest::newRow("SIGTERM while writing") << "write" << 3 << "terminate" << false;
    QTest::newRow("SIGTERM while moving") << "renameat" << 6 << "terminate" << true;
}

// An interrupt ends the writer where the folder holds one whole set, with nothing of its own
// left for a later run to mend.
void SetFolderTest::interruptWaitsForAWholeSet()
{
    QFETCH(QString, function);
    QFETCH(int, call);
    QFETCH(QString, action);
    QFETCH(bool, newSet);

    const ScratchFolder scratch;
    const QString folder = scratch.filePath("set");
    QCOMPARE(writePictureFiles(folder, smallSet("old", 6), false).failure, std::nullopt);
    const ToolRun run = writeWithFault(folder, function, call, action);
    QVERIFY(metItsFault(run));
    QCOMPARE(run.status, -1);
    QCOMPARE(folderSnapshot(folder), snapshotOf(newSet ? smallSet("new", 8) : smallSet("old", 6)));
}

void SetFolderTest::mendsOnlyWhatItCanTell_data()
{
    QTest::addColumn<Left>("left");
    QTest::addColumn<bool>("oldSetBack");
    QTest::addColumn<QString>("done");

    QTest::newRow("a new file lost") << Left::NewFileLost << true
                                     << "an interrupted write could not be finished, as 1 of its "
                                        "new pictures are gone; every old picture was put back";
    QTest::newRow("record unreadable")
        << Left::RecordUnreadable << false
        << "which is left as it is: its record of the move cannot be read; move its files back by "
           "hand";
    QTest::newRow("old files without a record")
        << Left::OldFilesWithoutRecord << false
        << "which is left as it is: it holds old pictures but no record of where they were; move "
           "its files back by hand";
}

// A staging folder that cannot have been left by a writer stopped at some step (someone has been
// at it since): the old set is put back where the record tells how, else nothing is touched.
void SetFolderTest::mendsOnlyWhatItCanTell()
{
    QFETCH(Left, left);
    QFETCH(bool, oldSetBack);
    QFETCH(QString, done);

    const ScratchFolder scratch;
    const QString folder = scratch.filePath("set");
    const QList<PictureFile> oldSet = smallSet("old", 6);
    QCOMPARE(writePictureFiles(folder, oldSet, false).failure, std::nullopt);
    // Stopped after two new files were in place, the old ones aside.
    QVERIFY(metItsFault(writeWithFault(folder, "renameat", 6, "kill")));
    const QString staging =
        QDir(folder)
            .entryList({QString(StagingFolder::Prefix) + "*"}, QDir::Dirs | QDir::Hidden)
            .value(0);
    QVERIFY(!staging.isEmpty());
    const QString record = folder + "/" + staging + "/" + StagingFolder::Record;
    switch (left) {
    case Left::NewFileLost:
        QVERIFY(QFile::remove(folder + "/" + staging + "/I1z5.jpg"));
        break;
    case Left::RecordUnreadable:
        QVERIFY(QFile::resize(record, 10));
        break;
    case Left::OldFilesWithoutRecord:
        QVERIFY(QFile::remove(record));
        break;
    }
    const QStringList before = folderSnapshot(folder);

    const FolderRecovery recovery = recoverInterruptedWrites(folder);
    QCOMPARE(recovery.done.size(), 1);
    QVERIFY2(recovery.done.front().endsWith(done), qPrintable(recovery.done.front()));
    if (oldSetBack) {
        QCOMPARE(folderSnapshot(folder), snapshotOf(oldSet));
    } else {
        QStringList stays = before;
        stays.removeIf([](const QString &entry) { return entry.startsWith(FolderLock::FileName); });
        QCOMPARE(folderSnapshot(folder), stays);
    }
}

// A second writer waits for the first, then is refused with the first one's name; the folder is
// as it was.
void SetFolderTest::oneWriterAtATime()
{
    const ScratchFolder scratch;
    const QString folder = scratch.filePath("set");
    QVERIFY(QDir().mkpath(folder));
    const FolderLock held = FolderLock::take(folder);
    QVERIFY(held.isHeld());
    const QString holder = QCoreApplication::applicationName() +
                           QStringLiteral(" (process %1)").arg(QCoreApplication::applicationPid());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{FolderLock::FileName});

    const ToolRun second = runTool(WRITE_FOLDER, writerArguments(folder));
    QCOMPARE(second.status, 1);
    QCOMPARE(second.err,
             folder + " is being written by " + holder + "; try again when it has finished\n");
    const FolderRecovery check = recoverInterruptedWrites(folder);
    QCOMPARE(check.refusal,
             folder + " is being written by " + holder + "; try again when it has finished");
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{FolderLock::FileName});
}

// The system lets go of a killed writer's lock: the next one takes it at once, and leaves no
// lock file behind.
void SetFolderTest::lockGoesWithItsHolder()
{
    const ScratchFolder scratch;
    const QString folder = scratch.filePath("set");
    QVERIFY(QDir().mkpath(folder));
    const pid_t child = ::fork();
    if (child == 0) {
        const FolderLock held = FolderLock::take(folder);
        ::raise(held.isHeld() ? SIGKILL : SIGABRT);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{FolderLock::FileName});

    {
        const FolderLock next = FolderLock::take(folder, std::chrono::milliseconds(0));
        QVERIFY2(next.isHeld(), qPrintable(next.refusal()));
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// What stops a writer from taking the lock reaches a Ukrainian teacher whole in Ukrainian, down
// to the kind of file that has the lock file's name.
void SetFolderTest::lockRefusalsInUkrainian_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("held by another writer")
        << true << "%1 зараз записує %2; спробуйте знову, коли запис закінчиться";
    QTest::newRow("its name taken by a named pipe")
        << false
        << QString("не вдалося захистити %1 від іншого запису: ") + FolderLock::FileName +
               " — це іменований канал";
}

void SetFolderTest::lockRefusalsInUkrainian()
{
    QFETCH(bool, held);
    QFETCH(QString, refusal);
    const ScratchFolder scratch;
    const QString folder = scratch.filePath("set");
    QVERIFY(QDir().mkpath(folder));
    const std::optional<FolderLock> first =
        held ? std::optional(FolderLock::take(folder)) : std::nullopt;
    if (!held)
        QCOMPARE(::mkfifo(QFile::encodeName(QDir(folder).filePath(FolderLock::FileName)), 0644), 0);
    const auto ukrainian = installToolTranslation(QLocale(QLocale::Ukrainian));
    const FolderLock second = FolderLock::take(folder, std::chrono::milliseconds(0));
    QVERIFY(!second.isHeld());
    const QString holder = QCoreApplication::applicationName() +
                           QStringLiteral(" (process %1)").arg(QCoreApplication::applicationPid());
    QCOMPARE(second.refusal(), refusal.replace("%1", folder).replace("%2", holder));
}

// The question-set tool killed while it moves a set into place, as by the OOM killer: the checker
// finds the folder half-way, says so and finishes the move before it judges the pictures; the
// tool's next run finds nothing left to mend.
void SetFolderTest::toolsMendAFolderLeftHalfWay()
{
    const ScratchFolder scratch;
    const QString folder = scratch.filePath("set");
    QCOMPARE(runTool(ZARNIVO_SET, {SAMPLE_SET, folder}).status, 0);
    // The question pictures and the two artwork pictures.
    const QStringList old = picturesIn(folder);
    QCOMPARE(old.size(), PicturePlaces::QuestionCount * 8 + 2);
    QFile text(SAMPLE_SET);
    QVERIFY(text.open(QIODevice::ReadOnly));
    scratch.writeBytes("changed.txt",
                       text.readAll().replace("Q: sin(pi/2 - alpha)", "Q: sin(-alpha + pi/2)"));

    // Each old picture aside and its new one in place: stopped at the 121st new one, its old one
    // aside.
    const ToolRun killed = runTool(
        ZARNIVO_SET, {"--force", scratch.filePath("changed.txt"), folder},
        {"LD_PRELOAD=" CALL_FAULT, "ZARNIVO_FAULT_CALL=renameat", "ZARNIVO_FAULT_AT=242",
         "ZARNIVO_FAULT_ACTION=kill", "ZARNIVO_FAULT_REPORT=1", sanitizerBesideTheFaults()});
    QVERIFY2(metItsFault(killed), qPrintable(killed.err));
    QCOMPARE(killed.status, -1);
    QCOMPARE(picturesIn(folder).size(), old.size() - 1);

    const ToolRun check = runTool(ZARNIVO_CHECK, {folder});
    QVERIFY2(check.err.startsWith("zarnivo-check: " + folder +
                                  ": an interrupted write of 240 pictures was finished "
                                  "(120 of them were still to move); the folder holds "
                                  "the new set whole"),
             qPrintable(check.err));
    QCOMPARE(check.status, 0);
    const QStringList mended = folderSnapshot(folder);
    QCOMPARE(mended.size(), old.size());
    QVERIFY(mended != old);

    const ToolRun again =
        runTool(ZARNIVO_SET, {"--force", scratch.filePath("changed.txt"), folder});
    QCOMPARE(again.status, 0);
    QVERIFY2(!again.err.contains("interrupted"), qPrintable(again.err));
    QCOMPARE(folderSnapshot(folder), mended);
}

QTEST_GUILESS_MAIN(SetFolderTest)
#include "tst_setfolder.moc"
