// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A question set's source file, read only if it is a regular file no larger than a question set
// can be: a device, a pipe, a folder or a huge file is refused before its contents are read.
struct SourceFile
{
    QByteArray bytes;
    QString failure; // why it cannot be read; empty when it was

    static SourceFile read(const QString &path);
};
