// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>
#include <utility>

#include <sys/types.h>

// An open file descriptor, closed when this goes out of scope.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1)
        : m_fd(fd)
    {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // Closes it now, so that a failure to close can be seen; the system's reason, or nothing.
    std::optional<QString> close();

private:
    int m_fd;
};

// The system's words for an error number, as "No space left on device".
QString systemReason(int error);

// What a file of mode `mode` is, for a message: "a folder", "a named pipe", …
QString fileTypeName(mode_t mode);
