// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

// The editor's file dialogs, made to do what a teacher expects of them.
namespace FileDialogs {

// Saves under `suffix` (without its dot) when the name typed has none, so the file is found
// again by the filter that shows such files.
std::unique_ptr<QFileDialog> saveDialog(QWidget *parent, const QString &caption,
                                        const QString &start, const QString &filter,
                                        const QString &suffix);
// Chooses a folder; a name typed that names no folder yet makes it.
std::unique_ptr<QFileDialog> folderDialog(QWidget *parent, const QString &caption,
                                          const QString &start);
// Runs the dialog; the path chosen, or an empty string when the teacher gave up.
QString run(QFileDialog &dialog);

} // namespace FileDialogs
