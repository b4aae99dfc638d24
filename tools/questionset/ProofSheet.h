// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QuestionPictures.h"

#include <QString>

#include <optional>

// Writes the proof sheet of a drawn set as a PDF at `path`: each question's picture with its
// seven answer pictures in one block, numbered as in the file, the right answer framed and
// marked, two blocks to an A4 page. For proof-reading before the lesson and as the teacher's
// answer key. The file appears whole or not at all; returns why it could not be written.
std::optional<QString> writeProofSheet(const QString &path, const QString &title,
                                       const QList<QuestionImages> &questions);
