// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

// Makes a folder the process's working folder for as long as this lives; the one before comes
// back after, even where its path has gone meanwhile.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString &path);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

    // Why the folder could not be entered, in the system's words; empty when it is the working
    // folder now.
    const QString &failure() const { return m_failure; }

private:
    struct Native;
    std::unique_ptr<Native> m_native;
    QString m_failure;
};
