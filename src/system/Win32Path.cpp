// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Win32Path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FileTypes)
};

} // namespace

namespace Win32Path {

std::wstring native(const QString &path)
{
    QString name = QDir::toNativeSeparators(path);
    // MAX_PATH is 260, so names of 248 characters or more get the prefix: Windows limits a new
    // folder's path to 12 less than a file's, to leave room for an 8.3 name. Names that already
    // begin with two backslashes stay as they are.
    if (name.size() >= MAX_PATH - 12 && !name.startsWith(QLatin1String("\\\\"))) {
        // Behind the prefix Windows neither completes a relative name nor turns slashes round, so
        // both are done first.
        name = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        name.prepend(QLatin1String("\\\\?\\"));
    }
    return name.toStdWString();
}

QString reason(unsigned long error)
{
    wchar_t *text = nullptr;
    // The system allocates the buffer. Inserts are ignored because no arguments are passed for
    // them.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
        reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString words = length ? QString::fromWCharArray(text, int(length)).trimmed()
                           : Texts::tr("Windows error %1").arg(error);
    // After a failed call the pointer is still null, which LocalFree accepts.
    LocalFree(text);
    // The system's sentences end in a full stop; the messages they go into add their own.
    if (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    return words;
}

SystemError error(unsigned long code)
{
    const bool missing = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
    const bool taken = code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS;
    const SystemError::Kind kind = missing ? SystemError::Kind::NameMissing
                                   : taken ? SystemError::Kind::NameTaken
                                           : SystemError::Kind::Other;
    return {kind, reason(code)};
}

SystemError lastError()
{
    // Must run straight after the failed call, as another system call may replace the code.
    return error(GetLastError());
}

} // namespace Win32Path
