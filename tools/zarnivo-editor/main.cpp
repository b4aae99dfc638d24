// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorPrompts.h"
#include "EditorWindow.h"
#include "PictureKinds.h"
#include "PlatformStart.h"
#include "QtTranslation.h"
#include "ToolCommandLine.h"
#include "ToolTranslation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QTranslator>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ZarnivoEditor)
};

} // namespace

int main(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> application = startApplication(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zarnivo"));
    QApplication::setApplicationName(QStringLiteral("zarnivo-editor"));
    QApplication::setDesktopFileName(QStringLiteral("ua.zarnivo.zarnivo-editor"));
    // The drawing, with each size a desktop asks for drawn for that size.
    QIcon icon(QStringLiteral(":/editor/icon.svg"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/editor/icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // The editor speaks Ukrainian, as the program does, whatever the desktop's language; its
    // file dialogs and the message boxes' buttons with it.
    const std::unique_ptr<QTranslator> ownTexts =
        installToolTranslation(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    const std::unique_ptr<QTranslator> qtTexts = installQtTranslation();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr("Edits the question-set text of a Zarnivo test beside the pictures the "
                  "pupil will see, and writes the test into a folder."));
    parser.addPositionalArgument(QStringLiteral("source"),
                                 Texts::tr("The question-set text to open (UTF-8)."),
                                 Texts::tr("[source]"));
    ToolCommandLine commandLine(parser);
    if (const auto status = commandLine.read(0, 1))
        return *status;

    PictureKinds::registerAll();
    EditorWindow window(std::make_unique<DialogPrompts>());
    window.show();
    // A text left unsaved by a crash comes first; the one named is opened when it is let go.
    if (const QStringList arguments = commandLine.arguments();
        !window.offerRecoveryCopy() && !arguments.isEmpty())
        window.openFile(arguments.front());
    return application->exec();
}
