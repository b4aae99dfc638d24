// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SystemError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// A folder held open, in which every call names its file by a plain name relative to the folder
// and follows no link: what is written is what was looked at, wherever the folder's path may
// point meanwhile. Closed when this goes.
class OpenFolder
{
public:
    // What is under a name in the folder.
    struct Entry
    {
        enum class Type { Nothing, Regular, Other };

        Type type = Type::Nothing;
        QString typeName;      // for Other, as "a folder", "a symbolic link", ...
        SystemOutcome failure; // when the name could not be looked at
    };

    // No folder.
    OpenFolder();
    // The folder at `path`. A link to it is followed: the folder itself is the caller's to name.
    explicit OpenFolder(const QString &path);
    ~OpenFolder();
    OpenFolder(OpenFolder &&other) noexcept;
    OpenFolder &operator=(OpenFolder &&other) noexcept;
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    bool isOpen() const;
    // Why it is not open.
    const SystemError &openFailure() const { return m_openFailure; }

    // The folder `name` in this one, not through a link.
    OpenFolder subfolder(const QString &name) const;
    Entry entry(const QString &name) const;
    // The names in the folder, "." and ".." left out; none when it cannot be listed.
    QStringList names() const;
    // A new folder `name`, for its owner only; NameTaken when the name is taken.
    SystemOutcome makeFolder(const QString &name) const;
    // A new regular file `name` holding `bytes`, written in full and flushed to disk; never over
    // something that has the name already.
    SystemOutcome writeNewFile(const QString &name, const QByteArray &bytes) const;
    // Moves `name` into `destination` under the same name, replacing a file there.
    SystemOutcome moveTo(const QString &name, const OpenFolder &destination) const;
    SystemOutcome removeFile(const QString &name) const;
    // Removes the empty folder `name`; NameMissing when there is none.
    SystemOutcome removeFolder(const QString &name) const;
    // Flushes the folder's own entries to disk: which names it holds.
    SystemOutcome flush() const;
    void close();

private:
    struct Native;
    explicit OpenFolder(std::unique_ptr<Native> native);

    std::unique_ptr<Native> m_native;
    SystemError m_openFailure;
};
