// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderCheck.h"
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

enum ExitStatus { Ready = 0, NotReady = 1, CannotCheck = ToolCommandLine::Usage };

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
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 Texts::tr("The folder to check (default: the current one)."),
                                 Texts::tr("[folder]"));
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
