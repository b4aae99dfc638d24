// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderCheck.h"
#include "PictureKinds.h"
#include "ToolCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace {

enum ExitStatus { Ready = 0, NotReady = 1, CannotCheck = ToolCommandLine::Usage };

} // namespace

int main(int argc, char *argv[])
{
    // Pictures are read and decoded without widgets or a display.
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks that a folder's question pictures and artwork are ready for a "
                       "Zarnivo test, with the program's own picture code.\nExit status: 0 when "
                       "no test can stop on a picture, 1 when one can, 2 when the folder cannot "
                       "be checked."));
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("The folder to check (default: the current one)."),
                                 QStringLiteral("[folder]"));
    ToolCommandLine commandLine(parser);
    if (const auto status = commandLine.read(0, 1))
        return *status;

    PictureKinds::registerAll();
    const FolderCheck check(commandLine.arguments().value(0, QStringLiteral(".")));
    if (!check.failure().isEmpty()) {
        QTextStream(stderr) << "zarnivo-check: " << check.failure() << "\n";
        return CannotCheck;
    }
    QTextStream out(stdout);
    for (const QString &line : check.report())
        out << line << "\n";
    return check.isReady() ? Ready : NotReady;
}
