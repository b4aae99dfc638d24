// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PieGauge.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// Where the main window's controls other than its pictures stand (the pictures' places are in
// PicturePlaces), and what changes between the test view and the results view.
namespace Matem1Layout {

// G1 and G2 at their design size; the results view enlarges G2.
constexpr QSize GaugeSize = PieGauge::DesignSize;
constexpr QPoint TimeGaugePlace(664, 40);
constexpr QPoint ScoreGaugePlace(16, 40);

// The labels' top-left corners; they size themselves to their captions.
constexpr QPoint ScoreCaptionPlace(34, 334); // L1
constexpr QPoint TimeCaptionPlace(696, 136); // L2
constexpr QPoint HeadingPlace(120, 0);       // L3
constexpr QPoint YourPlace(576, 32);         // L4
constexpr QPoint ResultPlace(488, 88);       // L5
constexpr QPoint GradePlace(592, 168);       // L6
constexpr QPoint GradeWordPlace(560, 272);   // L7, whose left the grade's word sets

// M1, the grading rules and the results log.
constexpr QRect ResultsBox(152, 344, 481, 153);

// The status bar's panels: the two captions, the two progress texts and the credit line.
enum StatusPanel { DoneCaptionPanel, DonePanel, CorrectCaptionPanel, CorrectPanel, CreditPanel };
constexpr std::array<int, 5> StatusPanelWidths = {100, 80, 100, 80, 50};

// The places and sizes that the results view changes and the start of a test sets back.
struct View
{
    int scoreCaptionTop;    // L1
    QSize scoreGauge;       // G2
    int scorePercentPoints; // G2's percentage, in points
    int headingLeft;        // L3
    int headingPoints;      // L3's font, in points
};
constexpr View TestView{134, GaugeSize, 28, 120, 24};
constexpr View ResultsView{334, {417, 297}, 72, 46, 22};

} // namespace Matem1Layout
