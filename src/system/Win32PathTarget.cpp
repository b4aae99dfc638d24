// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PathTarget.h"
#include "Win32Path.h"

#include <QCoreApplication>
#include <QDir>

#include <vector>

#include <windows.h>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FileTypes)
};

constexpr DWORD CannotResolve = 1921; // ERROR_CANT_RESOLVE_FILENAME: a link in a loop

// Where a link that leads somewhere ends, as the system names it, without the \\?\ prefix.
QString finalPath(const QString &path)
{
    const HANDLE handle = CreateFileW(Win32Path::native(path).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    std::vector<wchar_t> name(32768);
    const DWORD length =
        GetFinalPathNameByHandleW(handle, name.data(), DWORD(name.size()), FILE_NAME_NORMALIZED);
    CloseHandle(handle);
    if (length == 0 || length >= name.size())
        return {};
    QString text = QString::fromWCharArray(name.data(), int(length));
    if (text.startsWith(QLatin1String("\\\\?\\")))
        text.remove(0, 4);
    return text;
}

} // namespace

// A link here is any reparse point that stands for a name elsewhere: a symbolic link or a
// junction. What it leads to is opened, as the program would open it, and named by its type.
PathTarget lookAtPath(const QString &path)
{
    PathTarget target;
    const DWORD attributes = GetFileAttributesW(Win32Path::native(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return target;
    target.exists = true;
    const HANDLE handle = CreateFileW(Win32Path::native(path).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool link = attributes & FILE_ATTRIBUTE_REPARSE_POINT;
    if (handle == INVALID_HANDLE_VALUE) {
        if (link)
            target.link = GetLastError() == CannotResolve ? PathTarget::Link::Loops
                                                          : PathTarget::Link::Dangling;
        return target;
    }
    if (link) {
        target.link = PathTarget::Link::Leads;
        target.linkText = QDir::fromNativeSeparators(finalPath(path));
    }
    BY_HANDLE_FILE_INFORMATION information;
    const DWORD type = GetFileType(handle);
    if (type == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &information)) {
        const bool folder = information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        target.regular = !folder;
        target.typeName = folder ? Texts::tr("a folder") : Texts::tr("a regular file");
        target.size = (std::uint64_t(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
        target.device = information.dwVolumeSerialNumber;
        target.node = (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    } else {
        target.typeName =
            type == FILE_TYPE_PIPE ? Texts::tr("a named pipe") : Texts::tr("a device");
    }
    CloseHandle(handle);
    return target;
}
