// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadableFile.h"
#include "Win32Path.h"

#include <QChar>
#include <QCoreApplication>

#include <windows.h>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FileTypes)
};

QString typeNameOf(DWORD type)
{
    switch (type) {
    case FILE_TYPE_PIPE:
        return Texts::tr("a named pipe");
    case FILE_TYPE_CHAR:
        return Texts::tr("a device");
    default:
        return Texts::tr("a special file");
    }
}

} // namespace

struct ReadableFile::Native
{
    HANDLE file = INVALID_HANDLE_VALUE;

    ~Native()
    {
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
};

// Opening a pipe's client end never waits, and a device's name (CON, COM1) opens the device, which
// is then told apart by its type before anything is read. A folder opens too, with backup
// semantics, only to be named for what it is.
ReadableFile::ReadableFile(const QString &path)
    : m_native(std::make_unique<Native>())
{
    // A name with a NUL in it would open some other, shorter name.
    if (path.contains(QChar(0))) {
        m_reason = Win32Path::reason(ERROR_INVALID_NAME);
        return;
    }
    m_native->file =
        CreateFileW(Win32Path::native(path).c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (m_native->file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        m_state = missing ? State::Missing : State::Unopened;
        m_reason = Win32Path::reason(error);
        return;
    }
    const DWORD type = GetFileType(m_native->file);
    BY_HANDLE_FILE_INFORMATION information;
    if (type != FILE_TYPE_DISK) {
        m_state = State::Other;
        m_typeName = typeNameOf(type);
    } else if (!GetFileInformationByHandle(m_native->file, &information)) {
        m_reason = Win32Path::reason(GetLastError());
    } else if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        m_state = State::Other;
        m_typeName = Texts::tr("a folder");
    } else {
        m_state = State::Regular;
        m_size = (std::uint64_t(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    }
}

ReadableFile::~ReadableFile() = default;

std::int64_t ReadableFile::read(char *data, std::int64_t size)
{
    DWORD got = 0;
    const DWORD wanted = size > std::int64_t(MAXDWORD) ? MAXDWORD : DWORD(size);
    if (!ReadFile(m_native->file, data, wanted, &got, nullptr)) {
        m_reason = Win32Path::reason(GetLastError());
        return -1;
    }
    return got;
}
