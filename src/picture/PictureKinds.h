// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The registry of picture kinds, from file-name extension to the kind that reads it.
namespace PictureKinds {

enum class Kind { Jpeg };

// Fills the registry; called once at start-up, before any window exists.
void registerAll();

// The kind for an extension (without its "."), ignoring letter case.
std::optional<Kind> find(const QString &extension);

// The extension of a file name: the text after its last ".", empty when there is none or when
// a "\", ":" or "/" follows that ".".
QString extensionOf(const QString &fileName);

} // namespace PictureKinds
