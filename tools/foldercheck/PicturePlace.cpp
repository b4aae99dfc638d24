// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PicturePlace.h"

#include "PicturePlaces.h"

#include <QRect>

namespace {

using PicturePlaces::Place;

PicturePlace questionPlace(const QString &file, const Place &place, int question)
{
    const QString number = QString::number(question);
    return {file,
            place.control.size(),
            place.visible,
            place.design,
            QStringLiteral("a test stops at question ") + number + QStringLiteral(" with %1"),
            QStringLiteral("a test shows %1 at question ") + number};
}

PicturePlace artworkPlace(const Place &place, const QString &whenLoadFails,
                          const QString &whenDrawFails)
{
    return {QString::fromLatin1(place.file),
            place.control.size(),
            place.visible,
            place.design,
            whenLoadFails,
            whenDrawFails};
}

} // namespace

QList<PicturePlace> picturePlaces()
{
    using namespace PicturePlaces;
    QList<PicturePlace> places;
    for (int n = 1; n <= QuestionCount; ++n) {
        places << questionPlace(questionFile(n), QuestionPicture, n);
        for (int k = 1; k <= AnswerFileCount; ++k)
            places << questionPlace(answerFile(n, k), AnswerTile, n);
    }
    places << artworkPlace(LowerTitleBanner, QStringLiteral("a click on a title banner shows %1"),
                           QStringLiteral("the lower title banner shows %1 when it is drawn"));
    places << artworkPlace(AboutPicture,
                           QStringLiteral("\"Про програму\" shows %1 and opens no window"),
                           QStringLiteral("the about window shows %1 when it opens"));
    return places;
}
