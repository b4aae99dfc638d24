// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole 20-question test through the program's own start-up, for its peak memory: the test
// starts at the main window's first paint, every question is painted, answers alternate between
// right and wrong, and the program quits once the results are on screen.
#include "Application.h"
#include "ChildReport.h"
#include "ErrorBox.h"
#include "FirstPaintWatch.h"
#include "Guard.h"
#include "Matem1.h"
#include "PicturePlaces.h"
#include "ProgramWindows.h"

#include <QCoreApplication>

namespace {

void runWholeTest()
{
    F1->PohzClick();
    QCoreApplication::processEvents();
    for (int question = 1; question <= PicturePlaces::QuestionsPerTest; ++question) {
        if (question % 2 == 1)
            F1->PravClick();
        else
            F1->ProcolClick();
        QCoreApplication::processEvents();
    }
}

void finishRun()
{
    guarded(runWholeTest);
    ChildReport::peakRss();
    QCoreApplication::quit();
}

void watchFirstPaint()
{
    ErrorBox::setPresenter(ChildReport::failure);
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintWatch(finishRun, application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)

int main(int, char *argv[])
{
    return runZarnivo(argv);
}
