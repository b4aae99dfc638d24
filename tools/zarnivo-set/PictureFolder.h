// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <optional>

struct PictureFile;

// Writes the files into `folder`, making it if need be. Unless `overwrite`, a folder that holds
// any of them already is left untouched. Returns why it failed, or nothing.
std::optional<QString> writePictureFiles(const QString &folder, const QList<PictureFile> &files,
                                         bool overwrite);
