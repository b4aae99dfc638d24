// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderCheck.h"
#include "FolderFix.h"
#include "InterruptedWrites.h"
#include "PictureKinds.h"
#include "ToolCommandLine.h"
#include "ToolTranslation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>

#include <optional>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ZarnivoCheck)
};

// Checks one folder and tells the result through its output and exit status. The command line is
// read first and may end the run; FolderCheck then does its checking in its constructor, and
// failure() is asked before report() and isReady(), which would take a folder that could not be
// entered as ready. CannotCheck shares status 2 with a wrong command line.
enum ExitStatus { Ready = 0, NotReady = 1, CannotCheck = ToolCommandLine::Usage };

// One line: what each question costs to show, so a slow one is seen before the lesson.
QString questionTimes(const FolderCheck &check)
{
    QStringList times;
    const QList<qint64> &milliseconds = check.questionMilliseconds();
    for (qsizetype n = 0; n < milliseconds.size(); ++n)
        times << Texts::tr("%1: %2 ms").arg(n + 1).arg(milliseconds[n]);
    return Texts::tr("Decoding time of each question's pictures, on the reference machine: %1")
        .arg(times.join(QStringLiteral(", ")));
}

} // namespace

int main(int argc, char *argv[])
{
    // Pictures are read and decoded without widgets or a display.
    QCoreApplication application(argc, argv);
    // Its texts follow the language of the system, Ukrainian under uk_UA.
    const std::unique_ptr<QTranslator> texts = installToolTranslation(QLocale::system());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr("Checks that a folder's question pictures and artwork are ready for a "
                  "Zarnivo test, with the program's own picture code.\nExit status: 0 when "
                  "no test can stop on a picture, 1 when one can, 2 when the folder cannot "
                  "be checked."));
    const QCommandLineOption fix(
        QStringLiteral("fix"),
        Texts::tr("First rewrite each picture that is larger than its place, progressive or "
                  "arithmetic-coded as a baseline file of what its place shows, without decoding "
                  "it: every pixel the pupil sees stays the same. The folder's files are "
                  "replaced all or none."));
    parser.addOption(fix);
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 Texts::tr("The folder to check (default: the current one)."),
                                 Texts::tr("[folder]"));
    ToolCommandLine commandLine(parser);
    if (const auto status = commandLine.read(0, 1))
        return *status;

    PictureKinds::registerAll();
    const QString folder = commandLine.arguments().value(0, QStringLiteral("."));
    // A folder a writer left half-way is mended first, so that what is checked is one whole set.
    const FolderRecovery recovery = recoverInterruptedWrites(folder);
    if (!recovery.refusal.isEmpty()) {
        QTextStream(stderr) << "zarnivo-check: " << recovery.refusal << "\n";
        return CannotCheck;
    }
    for (const QString &line : recovery.done)
        QTextStream(stderr) << "zarnivo-check: " << line << "\n";
    QTextStream out(stdout);
    if (parser.isSet(fix)) {
        const FolderFix fixing(folder);
        for (const QString &line : fixing.report())
            out << line << "\n";
        out.flush();
        if (!fixing.failure().isEmpty()) {
            QTextStream(stderr) << "zarnivo-check: " << fixing.failure() << "\n";
            return CannotCheck;
        }
    }
    const FolderCheck check(folder);
    if (!check.failure().isEmpty()) {
        QTextStream(stderr) << "zarnivo-check: " << check.failure() << "\n";
        return CannotCheck;
    }
    for (const QString &line : check.report())
        out << line << "\n";
    out << questionTimes(check) << "\n";
    return check.isReady() ? Ready : NotReady;
}
