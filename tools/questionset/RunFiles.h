// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QuestionSet;

// What a run reads is never what it writes: a slip of the keyboard that names the text, or a
// picture it names, as where a proof sheet or the pictures go is refused before anything is
// drawn.

// The files a run reads: the question-set text at `source` and the teacher's pictures it names.
QStringList inputFilesOf(const QString &source, const QuestionSet &set);

// Why the proof sheet may not be written at `path`: it is one of `inputs` (through a link too), a
// folder or anything but a regular file, a file that is no PDF (only an old proof sheet is
// replaced), or one of the pictures written into `folder` (when one is given). Nothing when it may.
std::optional<QString> proofSheetRefusal(const QString &path, const QStringList &inputs,
                                         const QString &folder);

// Why the set may not be written into `folder`: one of its picture files is one of `inputs`.
std::optional<QString> setFolderRefusal(const QString &folder, const QStringList &inputs);
