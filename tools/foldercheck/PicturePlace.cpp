// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PicturePlace.h"

#include "PicturePlaces.h"

#include <QCoreApplication>
#include <QRect>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FolderCheck)
};

using PicturePlaces::Place;

// Serves a question's picture and its answers alike. Both texts name the question only, so a bad
// answer file of question 12 also gives "a test stops at question 12 with %1".
PicturePlace questionPlace(const QString &file, const Place &place, int question)
{
    const QString number = QString::number(question);
    // The three sizes are all QSize, so the compiler would not notice if they were given in
    // another order than PicturePlace declares them.
    return {file, place.control.size(), place.visible, place.design,
            // %1 stays for the message, filled in when there is one.
            Texts::tr("a test stops at question %1 with %2").arg(number, QStringLiteral("%1")),
            Texts::tr("a test shows %2 at question %1").arg(number, QStringLiteral("%1"))};
}

// Artwork belongs to no question, so the caller passes whole sentences; each must keep a %1 for
// the message.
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
        // Answers follow their question's picture before the next question begins, which keeps the
        // list in the loading order the header promises.
        for (int k = 1; k <= AnswerFileCount; ++k)
            places << questionPlace(answerFile(n, k), AnswerTile, n);
    }
    places << artworkPlace(LowerTitleBanner, Texts::tr("a click on a title banner shows %1"),
                           Texts::tr("the lower title banner shows %1 when it is drawn"));
    places << artworkPlace(AboutPicture, Texts::tr("\"Про програму\" shows %1 and opens no window"),
                           Texts::tr("the about window shows %1 when it opens"));
    return places;
}
