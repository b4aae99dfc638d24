// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The working folder's names, listed once, and what stands under a picture's name: the checker
// asks about 242 names, and a folder may hold a hundred thousand.
class FolderEntries
{
public:
    // Lists the working folder. A folder that may be entered but not listed is still read by
    // name, as the program reads it; listFailure() then says why.
    FolderEntries();

    const QString &listFailure() const { return m_listFailure; }

    // A name in the folder that differs from `name` only in letter case, if any.
    std::optional<QString> lookAlike(const QString &name) const;

    // What is wrong with what stands under `name`, when it is not a picture file the program
    // can read as it is: a dangling link, a link loop, a folder, a pipe, a device, or a system
    // file that reports no size though it has contents. Nothing when there is a regular file or
    // nothing at all.
    static std::optional<QString> oddity(const QString &name);

private:
    QHash<QString, QString> m_byFoldedName;
    QString m_listFailure;
};
