// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <chrono>
#include <memory>

// One writer at a time in a test's folder: an advisory lock on a hidden file in it, which names
// the program that holds it. The system releases it when that program ends in any way, even
// killed, so a crash never leaves a folder locked; the file goes when the lock is let go.
class FolderLock
{
public:
    static constexpr char FileName[] = ".zarnivo-lock";
    static constexpr std::chrono::milliseconds DefaultWait{3000};

    // Takes the lock of the folder at `folderPath`, waiting up to `wait` for another writer to
    // finish. Check isHeld(): when it is not, refusal() says who holds the folder, or why it
    // could not be locked.
    static FolderLock take(const QString &folderPath, std::chrono::milliseconds wait = DefaultWait);

    FolderLock(FolderLock &&other) noexcept;
    FolderLock &operator=(FolderLock &&other) noexcept;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock();

    bool isHeld() const { return m_native != nullptr; }
    const QString &refusal() const { return m_refusal; }

private:
    struct Native;
    FolderLock(std::unique_ptr<Native> native, QString refusal);

    std::unique_ptr<Native> m_native;
    QString m_refusal;
};
