// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start-up, ended at the main window's first paint: runZarnivo itself, with a
// watch put on the application object as it comes up.
#include "Application.h"
#include "ChildReport.h"
#include "FirstPaintWatch.h"

#include <QCoreApplication>

namespace {

void watchFirstPaint()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(
        new FirstPaintWatch(ChildReport::firstPaintThenQuit, application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)

int main(int, char *argv[])
{
    return runZarnivo(argv);
}
