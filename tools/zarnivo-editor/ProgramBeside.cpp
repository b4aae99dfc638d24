// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramBeside.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Locates things relative to the running program's folder, testing the disk at each call and
// keeping no result.
QString programBeside(const QString &name)
{
    const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    // A folder or a file without execute permission doesn't count, and the PATH is searched
    // instead.
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(name);
}

QString sampleTextBeside()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    // The leading slash joins the name to either folder below.
    const QString name = QStringLiteral("/reduction-formulas.zarnivo");
    const QString installed = QDir::cleanPath(programs.filePath(ZARNIVO_EXAMPLES_FROM_BIN + name));
    const QString built = programs.filePath(QStringLiteral("examples") + name);
    return !QFileInfo(installed).isFile() && QFileInfo(built).isFile() ? built : installed;
}
