// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderNames.h"
#include "Win32Path.h"

#include <memory>

#include <windows.h>

namespace {

// Lists a folder's names through a Windows search for everything in it, giving the system's reason
// instead when the search cannot start.
struct SearchCloser
{
    void operator()(HANDLE search) const { FindClose(search); }
};

} // namespace

FolderNames namesInFolder(const QString &path)
{
    FolderNames listed;
    const std::wstring pattern = Win32Path::native(path + QStringLiteral("/*"));
    WIN32_FIND_DATAW entry;
    const HANDLE search =
        FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                         FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        listed.failure = Win32Path::reason(GetLastError());
        return listed;
    }
    // Made only after the check, since INVALID_HANDLE_VALUE is not null and would be passed to
    // FindClose().
    const std::unique_ptr<void, SearchCloser> closer(search);
    // The opening call has already filled in the first entry, so it is taken before the next is
    // asked for.
    do
        listed.names << QString::fromWCharArray(entry.cFileName);
    while (FindNextFileW(search, &entry));
    return listed;
}
