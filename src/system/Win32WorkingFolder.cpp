// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Win32Path.h"
#include "WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <windows.h>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FileTypes)
};

} // namespace

// Windows keeps the working folder by its path, and takes no \\?\ path for it: a folder deeper
// than MAX_PATH allows cannot be entered, and says so. While it is the working folder, Windows
// holds it open, so that it cannot be moved away under the process.
struct WorkingFolder::Native
{
    QString previous;
};

WorkingFolder::WorkingFolder(const QString &path)
    : m_native(std::make_unique<Native>(Native{QDir::currentPath()}))
{
    if (SetCurrentDirectoryW(QDir::toNativeSeparators(path).toStdWString().c_str()))
        return;
    const DWORD error = GetLastError();
    m_failure =
        error == ERROR_FILENAME_EXCED_RANGE
            ? Texts::tr("its path is longer than the %1 characters Windows allows for a working "
                        "folder; move the folder higher up")
                  .arg(MAX_PATH - 2)
            : Win32Path::reason(error);
}

WorkingFolder::~WorkingFolder()
{
    if (m_failure.isEmpty())
        SetCurrentDirectoryW(QDir::toNativeSeparators(m_native->previous).toStdWString().c_str());
}
