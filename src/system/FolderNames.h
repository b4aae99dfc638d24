// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The names a folder holds, or why it could not be listed in the system's words.
struct FolderNames
{
    QStringList names;
    QString failure;
};

FolderNames namesInFolder(const QString &path);
