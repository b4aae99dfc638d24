// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PicturePlaces.h"

namespace PicturePlaces {

QString questionFile(int question)
{
    return QString::fromLatin1(QuestionPicture.file).arg(question);
}

QString answerFile(int question, int answer)
{
    return QString::fromLatin1(AnswerTile.file).arg(question).arg(answer);
}

} // namespace PicturePlaces
