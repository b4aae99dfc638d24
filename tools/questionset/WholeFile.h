// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Replaces the file at `path` with `bytes`, all or nothing: the old file stays whole until the
// new one is written in full and flushed to disk. Returns the system's reason when it could not
// be, or nothing.
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes);
