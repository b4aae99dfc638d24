// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QuestionSet.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One picture file of a question set, encoded and ready to be written.
struct PictureFile
{
    QString name;
    QByteArray jpeg;
};

// The pictures of a set, or the texts that cannot be fitted into theirs.
struct DrawnSet
{
    QList<PictureFile> files;
    QList<SourceError> errors;
};

// Draws the question picture and the seven answer pictures of every question of a valid set,
// in the style of the program's own: black text on white inside the decorative frames, at the
// largest size up to the design's that fits, centred. Needs a QGuiApplication for the fonts.
DrawnSet drawQuestionSet(const QuestionSet &set);
