// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up and memory: a bare window of the same Qt that quits on its first paint.
#include "ChildReport.h"
#include "FirstPaintWatch.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FirstPaintWatch watch(ChildReport::firstPaintThenQuit);
    application.installEventFilter(&watch);
    QWidget window;
    window.show();
    return QApplication::exec();
}
