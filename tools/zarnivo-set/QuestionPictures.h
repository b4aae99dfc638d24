// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "zarnivo-set/QuestionSet.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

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

// One picture of a question before it is drawn: the file it goes into, its text as the picture
// shows it, and the source line the text was written on.
struct PlannedPicture
{
    enum class Kind { Question, Answer };

    Kind kind = Kind::Question;
    QString name;
    QString text;
    int line = 0;
    int question = 0;
};

// The size of the pictures of a kind.
QSize pictureSize(PlannedPicture::Kind kind);

// The question picture and the answer pictures of question `number` (counted from 1), in order.
QList<PlannedPicture> picturesOfQuestion(const Question &question, int number);

// Why the picture cannot be drawn legibly, or nothing when it can. Needs a QGuiApplication.
std::optional<SourceError> pictureFault(const PlannedPicture &picture);

// The picture as a JPEG file, in the style of the program's own: black text on white inside
// the decorative frames, at the largest size up to the design's that fits, centred. The
// picture must be free of faults. Needs a QGuiApplication for the fonts.
QByteArray drawPicture(const PlannedPicture &picture);

// Draws the eight pictures of every question of a valid set; any fault leaves `files` empty.
DrawnSet drawQuestionSet(const QuestionSet &set);
