// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QuestionSet.h"
#include "SetFile.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

// One picture of a question before it is drawn: the file it goes into, what it shows and the
// source line that was written on.
struct PlannedPicture
{
    enum class Kind { Question, Answer };

    Kind kind = Kind::Question;
    QString name;
    QString text; // as the picture shows it, on one line with its equals sign: "sin(π/2 + α) ="
    int line = 0;
    int question = 0;
    SourceText source;
    bool equalsSign = false; // at the end of a question, at the start of an answer
};

// The size of the pictures of a kind, and the room a teacher's picture fills in one: inside the
// frame, clear of it by the margin.
QSize pictureSize(PlannedPicture::Kind kind);
QSize pictureArea(PlannedPicture::Kind kind);

// Whether the question's own picture, and that of one of its answers, carry an equals sign
// under the question's rule (see EqualsSigns).
bool questionTakesEquals(const Question &question);
bool answerTakesEquals(const Question &question, const SourceText &answer);

// The question picture and the answer pictures of question `number` (counted from 1), in order;
// an answer past the seventh has none.
QList<PlannedPicture> picturesOfQuestion(const Question &question, int number);

// One picture, or why it cannot be drawn.
struct DrawnPicture
{
    QImage image;
    QString fault;
};

// Draws a picture in the style of the program's own: black on white inside the decorative
// frame. A formula or sentence is set at the largest size up to the design's at which it fits,
// centred, a sentence wrapped onto up to three lines; a teacher's picture is scaled down to fit
// and centred. Needs a QGuiApplication for the fonts.
DrawnPicture drawImage(const PlannedPicture &picture);

// The pictures of one question, from picturesOfQuestion(), in its order: the answers that are
// texts set alike, so that none stands out: one character height for all, the largest at
// which every one fits, and one baseline, each centred across its tile.
QList<DrawnPicture> drawQuestionPictures(const QList<PlannedPicture> &pictures);

// Why the picture cannot be drawn legibly, or nothing when it can.
std::optional<SourceError> pictureFault(const PlannedPicture &picture);

// A drawn picture as a baseline JPEG file; none for no picture.
QByteArray encodedPicture(const QImage &image);

// The pictures of one question in the order of its file: the question, then its seven
// answers, the right one first.
struct QuestionImages
{
    QImage question;
    QList<QImage> answers;
};

// The pictures of every question of a valid set, or the faults of the texts and picture files
// that cannot be drawn; no pictures when there is any.
struct DrawnImages
{
    QList<QuestionImages> questions;
    QList<SourceError> errors;
};
DrawnImages drawQuestionImages(const QuestionSet &set);

// The 240 files of the drawn pictures, named as the program reads them, as baseline JPEG.
QList<PictureFile> encodeQuestionImages(const QList<QuestionImages> &questions);

struct DrawnSet
{
    QList<PictureFile> files;
    QList<SourceError> errors;
};
// Draws and encodes the whole set: drawQuestionImages() and encodeQuestionImages().
DrawnSet drawQuestionSet(const QuestionSet &set);
