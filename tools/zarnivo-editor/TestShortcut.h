// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// A shortcut that starts the program in a test's folder, as a teacher would otherwise make by
// hand: an entry of the desktop's menu and, where the desktop has a folder of its own, an icon
// there. The build takes the desktop's way of making them for the system it builds for.
struct TestShortcut
{
    QStringList made; // the files made, the menu's first
    QString failure;  // why none could be made; empty when they were

    // `name` is what the menu shows after the program's name.
    static TestShortcut make(const QString &program, const QString &folder, const QString &name);
};
