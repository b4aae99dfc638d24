// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "ErrorBox.h"
#include "FailureReporter.h"
#include "Matem1.h"
#include "Matem1Texts.h"
#include "PictureKinds.h"
#include "PlatformStart.h"
#include "ProgramStyle.h"
#include "ProgramWindows.h"
#include "QtTranslation.h"

#include <QApplication>
#include <QString>
#include <QTranslator>

int runZarnivo(char *argv[])
{
    // The program takes no command line: Qt sees only the program's name, so none of its own
    // options can change the windows.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    const std::unique_ptr<QApplication> application = startApplication(qtArgc, qtArgv);
    PictureKinds::registerAll();
    const std::unique_ptr<QTranslator> qtTexts = installQtTranslation();
    QApplication::setApplicationName(QString::fromUtf8(Matem1Texts::Title));
    QApplication::setStyle(new ProgramStyle);
    // Only the main window's closing ends the program; the other two merely hide.
    QApplication::setQuitOnLastWindowClosed(false);
    installFailureReporter(ErrorBox::show);

    ProgramWindows windows;
    F1->show();
    F1->activateWindow();
    QApplication::exec();
    return 0;
}
