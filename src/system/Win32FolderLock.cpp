// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderLock.h"
#include "Win32Path.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <utility>

#include <windows.h>

// Windows' locks are mandatory: the lock is taken on a byte far past the file's end, so that the
// holder's line at its start stays readable for the writer that waits. Windows lets go of it when
// the holding process ends in any way. The file is opened without leave to delete it, so that the
// name keeps leading to the locked file; the holder removes it once it has closed it.
namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PictureFolder)
};

constexpr std::chrono::milliseconds RetryPause{100};
constexpr DWORD MostHolderBytes = 120;
constexpr DWORD LockOffsetHigh = 0x7fffffff;

QByteArray holderText()
{
    const QString name = QCoreApplication::applicationName();
    return QStringLiteral("%1 (process %2)\n")
        .arg(name.isEmpty() ? Texts::tr("a Zarnivo tool") : name)
        .arg(GetCurrentProcessId())
        .toUtf8();
}

QString holderOf(HANDLE file)
{
    char bytes[MostHolderBytes];
    DWORD got = 0;
    OVERLAPPED at{};
    if (!ReadFile(file, bytes, sizeof bytes, &got, &at))
        got = 0;
    QString holder = QString::fromUtf8(bytes, int(got)).section(QLatin1Char('\n'), 0, 0);
    for (QChar &c : holder) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return holder.isEmpty() ? Texts::tr("another program") : holder;
}

bool lock(HANDLE file)
{
    OVERLAPPED at{};
    at.OffsetHigh = LockOffsetHigh;
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}

bool writeHolder(HANDLE file)
{
    const QByteArray holder = holderText();
    DWORD written = 0;
    OVERLAPPED at{};
    return SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 && SetEndOfFile(file) &&
           WriteFile(file, holder.constData(), DWORD(holder.size()), &written, &at);
}

} // namespace

struct FolderLock::Native
{
    HANDLE file = INVALID_HANDLE_VALUE;
    std::wstring name;

    ~Native()
    {
        CloseHandle(file);
        DeleteFileW(name.c_str());
    }
};

FolderLock::FolderLock(std::unique_ptr<Native> native, QString refusal)
    : m_native(std::move(native))
    , m_refusal(std::move(refusal))
{}

FolderLock::FolderLock(FolderLock &&other) noexcept = default;
FolderLock &FolderLock::operator=(FolderLock &&other) noexcept = default;
FolderLock::~FolderLock() = default;

FolderLock FolderLock::take(const QString &folderPath, std::chrono::milliseconds wait)
{
    const auto failed = [&](const QString &why) {
        return FolderLock(
            nullptr, Texts::tr("cannot lock %1 against another writer: %2").arg(folderPath, why));
    };
    const std::wstring name =
        Win32Path::native(folderPath + QLatin1Char('/') + QLatin1String(FileName));
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const HANDLE file = CreateFileW(
            name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
            OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            // The holder before is removing it: it is made anew in a moment.
            if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)
                return failed(QStringLiteral("%1: %2").arg(QLatin1String(FileName),
                                                           Win32Path::reason(error)));
        } else if (GetFileType(file) != FILE_TYPE_DISK) {
            CloseHandle(file);
            return failed(Texts::tr("%1 is not a regular file").arg(QLatin1String(FileName)));
        } else if (lock(file)) {
            if (!writeHolder(file)) {
                const DWORD error = GetLastError();
                CloseHandle(file);
                return failed(Win32Path::reason(error));
            }
            return FolderLock(std::make_unique<Native>(Native{file, name}), {});
        } else {
            const QString holder = holderOf(file);
            CloseHandle(file);
            if (std::chrono::steady_clock::now() >= deadline)
                return FolderLock(nullptr, Texts::tr("%1 is being written by %2; try again "
                                                     "when it has finished")
                                               .arg(folderPath, holder));
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return failed(Texts::tr("%1 stays in use").arg(QLatin1String(FileName)));
        QThread::msleep(static_cast<unsigned long>(RetryPause.count()));
    }
}
