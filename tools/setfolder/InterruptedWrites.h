// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class OpenFolder;

// Mends what a writer left in `folder` when it was stopped half-way (killed, a power cut): a
// move it recorded is finished when every new file is there, else undone, every old file put
// back; a staging folder whose move never started is removed. Either way one whole set is left.
// The caller holds the folder's lock. Returns one line for each thing it did or could not do;
// none when there was nothing to mend.
QStringList recoverInterruptedWrites(const OpenFolder &folder, const QString &folderPath);

// The same for the folder at `path`, under its lock: what was done, or who holds the folder.
struct FolderRecovery
{
    QStringList done;
    QString refusal; // empty when the lock was taken
};
FolderRecovery recoverInterruptedWrites(const QString &folderPath);
