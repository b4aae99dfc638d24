// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <algorithm>
#include <array>

// Every place where the program shows a picture, and the counts of a question set. A number that
// describes a place is written here and nowhere else: the windows build their controls from it,
// and the checker, the authoring tool, the artwork generator, the benchmarks and the fuzz target
// read it, so none of them can disagree with the windows.
namespace PicturePlaces {

constexpr int QuestionCount = 30;
// Answer 1 is the right one.
constexpr int AnswerFileCount = 7;
// The answer files' tiles, then the fixed tile, which is always wrong.
constexpr int AnswerTileCount = AnswerFileCount + 1;
constexpr int QuestionsPerTest = 20;

// The windows' client areas, in which the places lie, and what covers their lower edge.
constexpr QSize MainClient(786, 526);
constexpr int StatusBarHeight = 19;
constexpr QSize AboutClient(594, 395);

struct Place
{
    QRect control; // the control's bounds in its window's client area
    QSize visible; // the part of the control that its window shows
    QSize design;  // the size its pictures are made in; a smaller one leaves background showing
    // The file the program loads into it, "%1" the question and "%2" the answer; empty where
    // the program shows only its own picture.
    const char *file = "";
};

// The part of `control` that lies inside `shown` (which starts at the client area's corner).
constexpr QSize visiblePart(QRect control, QRect shown)
{
    const int width = std::min(control.right(), shown.right()) - control.left() + 1;
    const int height = std::min(control.bottom(), shown.bottom()) - control.top() + 1;
    return {std::max(width, 0), std::max(height, 0)};
}

// The home slots of the answer tiles I1z1 .. I1z8: two columns of four.
constexpr std::array<QPoint, AnswerTileCount> AnswerSlots = {{
    {16, 168},
    {16, 248},
    {16, 328},
    {16, 408},
    {416, 168},
    {416, 248},
    {416, 328},
    {416, 408},
}};
constexpr QSize TileControl(353, 73);
constexpr QSize TilePicture(350, 70);

// The main window, I1: the question.
constexpr Place QuestionPicture{{136, 40, 513, 121}, {513, 121}, {513, 121}, "I%1.jpg"};
// I1z1 .. I1z7, each at its slot; here at the first.
constexpr Place AnswerTile{{AnswerSlots[0], TileControl}, TileControl, TilePicture, "I%1z%2.jpg"};
// I1z8, "Інша відповідь".
constexpr Place FixedTile{
    {AnswerSlots[AnswerTileCount - 1], TileControl}, TileControl, TilePicture};
// IOk, on the corner of the correct tile.
constexpr Place Marker{{AnswerSlots[0], QSize(25, 25)}, {25, 25}, {20, 20}};

// ZasPol, above the status bar; the picture a click on a banner loads.
constexpr QRect LowerBannerControl(1, 260, 785, 264);
constexpr QSize LowerBannerShown = visiblePart(
    LowerBannerControl, {0, 0, MainClient.width(), MainClient.height() - StatusBarHeight});
constexpr Place LowerTitleBanner{LowerBannerControl, LowerBannerShown, LowerBannerShown,
                                 "ZasPol_Soavtor.jpg"};
// Zas, whose lower rows the lower banner covers; both show the built-in title banner, made to
// fill what shows of this one.
constexpr QRect UpperBannerControl(0, 1, 785, 264);
constexpr QSize UpperBannerShown =
    visiblePart(UpperBannerControl, {0, 0, MainClient.width(), LowerBannerControl.top()});
constexpr Place UpperTitleBanner{UpperBannerControl, UpperBannerShown, UpperBannerShown};

// The about window: I2, the picture "Про програму" loads, lies over the lower rows of I1, the
// built-in title picture, which is made a little smaller than its control.
constexpr QSize AboutTitleSize(589, 195);
constexpr QRect AboutPictureControl(1, 197, 593, 201);
constexpr QRect AboutTitleControl(1, 1, 593, 201);
constexpr Place AboutTitle{
    AboutTitleControl,
    visiblePart(AboutTitleControl, {0, 0, AboutClient.width(), AboutPictureControl.top()}),
    AboutTitleSize};
constexpr Place AboutPicture{AboutPictureControl,
                             visiblePart(AboutPictureControl, {{0, 0}, AboutClient}),
                             AboutTitleSize, "Pro_Zarnivo_Soavtor.jpg"};

// The file names of a question's pictures, relative to the working directory.
QString questionFile(int question);
QString answerFile(int question, int answer);

} // namespace PicturePlaces
