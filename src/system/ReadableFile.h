// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// A file opened for reading, without following its name into a device or a pipe: opening never
// waits for a writer, and only a regular file is read. Closed when this goes.
class ReadableFile
{
public:
    enum class State {
        Regular,  // open, and a regular file
        Missing,  // no file has that name
        Other,    // something else has it: a folder, a pipe, a device (see typeName())
        Unopened, // it could not be opened or looked at (see reason())
    };

    explicit ReadableFile(const QString &path);
    ~ReadableFile();
    ReadableFile(const ReadableFile &) = delete;
    ReadableFile &operator=(const ReadableFile &) = delete;

    State state() const { return m_state; }
    // The size the system gave when the file was opened; 0 unless Regular.
    std::uint64_t size() const { return m_size; }
    // What is under the name, for a message: "a folder", "a named pipe", ...; for Other.
    const QString &typeName() const { return m_typeName; }
    // The system's words for what failed last: opening, looking at or reading the file.
    const QString &reason() const { return m_reason; }

    // Reads up to `size` bytes into `data`, again when a signal interrupts it. Returns how many
    // it read, 0 at the end of the file, or -1 when reading failed (see reason()).
    std::int64_t read(char *data, std::int64_t size);

private:
    struct Native;
    std::unique_ptr<Native> m_native;
    State m_state = State::Unopened;
    std::uint64_t m_size = 0;
    QString m_typeName;
    QString m_reason;
};
