// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderNames.h"
#include "OpenFolder.h"
#include "Win32Path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

#include <windows.h>

// Windows names every file by its path. The folder is held open without leave to delete or move
// it, so that its path keeps naming it for as long as this lives; each call then names its file
// inside that path, and looks at what it meets instead of following it: a new file is made only
// where nothing has the name, and a name that is a link or a junction is never opened as a folder.
struct OpenFolder::Native
{
    HANDLE folder = INVALID_HANDLE_VALUE;
    QString path; // absolute, with the system's separators

    Native() = default;
    explicit Native(const QString &folderPath)
        : path(QDir::toNativeSeparators(QFileInfo(folderPath).absoluteFilePath()))
    {
        folder = CreateFileW(Win32Path::native(path).c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    }
    Native(const Native &) = delete;
    Native &operator=(const Native &) = delete;
    ~Native()
    {
        if (folder != INVALID_HANDLE_VALUE)
            CloseHandle(folder);
    }

    std::wstring inside(const QString &name) const
    {
        return Win32Path::native(path + QLatin1Char('\\') + name);
    }
};

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FileTypes)
};

SystemOutcome outcome(BOOL done)
{
    if (!done)
        return Win32Path::lastError();
    return std::nullopt;
}

// What the system calls a folder's entry that the writer may not replace or open as a folder.
QString typeNameOf(DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return Texts::tr("a link");
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return Texts::tr("a folder");
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return Texts::tr("a device");
    return {};
}

} // namespace

OpenFolder::OpenFolder(std::unique_ptr<Native> native)
    : m_native(std::move(native))
{
    if (m_native->folder == INVALID_HANDLE_VALUE) {
        m_openFailure = Win32Path::lastError();
        return;
    }
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(m_native->folder, &information) ||
        !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        m_openFailure = Win32Path::error(ERROR_DIRECTORY);
        close();
    }
}

OpenFolder::OpenFolder(const QString &path)
    : OpenFolder(std::make_unique<Native>(path))
{}

OpenFolder::OpenFolder() = default;
OpenFolder::~OpenFolder() = default;
OpenFolder::OpenFolder(OpenFolder &&other) noexcept = default;
OpenFolder &OpenFolder::operator=(OpenFolder &&other) noexcept = default;

bool OpenFolder::isOpen() const
{
    return m_native && m_native->folder != INVALID_HANDLE_VALUE;
}

OpenFolder OpenFolder::subfolder(const QString &name) const
{
    const QString path = m_native->path + QLatin1Char('\\') + name;
    const DWORD attributes = GetFileAttributesW(Win32Path::native(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        // Not opened: the failure the folder then reports is this one.
        SetLastError(ERROR_CANT_ACCESS_FILE);
        return OpenFolder(std::make_unique<Native>());
    }
    return OpenFolder(std::make_unique<Native>(path));
}

OpenFolder::Entry OpenFolder::entry(const QString &name) const
{
    const DWORD attributes = GetFileAttributesW(m_native->inside(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const SystemError error = Win32Path::lastError();
        if (error.kind == SystemError::Kind::NameMissing)
            return {};
        return {Entry::Type::Nothing, {}, error};
    }
    const QString typeName = typeNameOf(attributes);
    if (typeName.isEmpty())
        return {Entry::Type::Regular, {}, std::nullopt};
    return {Entry::Type::Other, typeName, std::nullopt};
}

QStringList OpenFolder::names() const
{
    QStringList names = namesInFolder(m_native->path).names;
    names.removeAll(QStringLiteral("."));
    names.removeAll(QStringLiteral(".."));
    return names;
}

SystemOutcome OpenFolder::makeFolder(const QString &name) const
{
    return outcome(CreateDirectoryW(m_native->inside(name).c_str(), nullptr));
}

SystemOutcome OpenFolder::writeNewFile(const QString &name, const QByteArray &bytes) const
{
    const HANDLE out = CreateFileW(m_native->inside(name).c_str(), GENERIC_WRITE, 0, nullptr,
                                   CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return Win32Path::lastError();
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    SystemOutcome failure;
    while (left > 0 && !failure) {
        DWORD written = 0;
        if (!WriteFile(out, data, DWORD(left), &written, nullptr))
            failure = Win32Path::lastError();
        else if (written == 0)
            failure = Win32Path::error(ERROR_DISK_FULL);
        data += written;
        left -= written;
    }
    if (!failure && !FlushFileBuffers(out))
        failure = Win32Path::lastError();
    if (!CloseHandle(out) && !failure)
        failure = Win32Path::lastError();
    return failure;
}

// Returns once the move is on the disk.
SystemOutcome OpenFolder::moveTo(const QString &name, const OpenFolder &destination) const
{
    return outcome(MoveFileExW(m_native->inside(name).c_str(),
                               destination.m_native->inside(name).c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

SystemOutcome OpenFolder::removeFile(const QString &name) const
{
    return outcome(DeleteFileW(m_native->inside(name).c_str()));
}

SystemOutcome OpenFolder::removeFolder(const QString &name) const
{
    return outcome(RemoveDirectoryW(m_native->inside(name).c_str()));
}

// A folder's entries reach the disk with each move, which waits for that (MOVEFILE_WRITE_THROUGH),
// and each new file is flushed itself: Windows has no flush of a folder's entries of its own.
SystemOutcome OpenFolder::flush() const
{
    return std::nullopt;
}

void OpenFolder::close()
{
    if (m_native && m_native->folder != INVALID_HANDLE_VALUE) {
        CloseHandle(m_native->folder);
        m_native->folder = INVALID_HANDLE_VALUE;
    }
}
