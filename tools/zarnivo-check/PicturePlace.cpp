// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PicturePlace.h"

#include "picture/QuestionFiles.h"

namespace {

// Lists the places where the program shows a picture, with the sizes and sentences that
// checkPicture() judges and words its findings by. Each place carries the control's size, the part
// of it that can be seen, and the size a picture should at least have. Question and answer
// pictures come first, question by question, then the two artwork files, which are not part of a
// test.
constexpr QSize QuestionControl(513, 121);
constexpr QSize AnswerControl(353, 73);
// Three pixels less each way than the control, so answer pictures from 350 × 70 to 353 × 73 pass
// without a note.
constexpr QSize AnswerPicture(350, 70);
constexpr QSize BannerControl(785, 264);
constexpr QSize BannerVisible(785, 247); // the status bar covers the rest
constexpr QSize AboutControl(593, 201);
constexpr QSize AboutVisible(593, 198); // the window's client area ends there
constexpr QSize AboutPicture(589, 195); // the size of the built-in about picture

PicturePlace questionPlace(const QString &file, QSize control, QSize made, int question)
{
    // The number is joined on rather than filled in with arg(), which would use up the %1 kept for
    // the quoted error.
    const QString number = QString::number(question);
    return {file,
            control,
            control,
            made,
            true,
            QStringLiteral("a test stops at question ") + number + QStringLiteral(" with %1"),
            QStringLiteral("a test shows %1 at question ") + number};
}

} // namespace

QList<PicturePlace> picturePlaces()
{
    using namespace QuestionFiles;
    QList<PicturePlace> places;
    // Questions and answers are numbered from 1, both in the file names and in the messages.
    for (int n = 1; n <= QuestionCount; ++n) {
        places << questionPlace(questionFile(n), QuestionControl, QuestionControl, n);
        for (int k = 1; k <= AnswerFileCount; ++k)
            places << questionPlace(answerFile(n, k), AnswerControl, AnswerPicture, n);
    }
    // The visible size stands for the wanted size too, so 785 × 247 fits exactly, while a picture
    // as tall as the control, 264, is reported as cut off at the bottom.
    places << PicturePlace{QStringLiteral("ZasPol_Soavtor.jpg"),
                           BannerControl,
                           BannerVisible,
                           BannerVisible,
                           false,
                           QStringLiteral("a click on a title banner shows %1"),
                           QStringLiteral("the lower title banner shows %1 when it is drawn")};
    places << PicturePlace{QStringLiteral("Pro_Zarnivo_Soavtor.jpg"),
                           AboutControl,
                           AboutVisible,
                           AboutPicture,
                           false,
                           QStringLiteral("\"Про програму\" shows %1 and opens no window"),
                           QStringLiteral("the about window shows %1 when it opens")};
    return places;
}
