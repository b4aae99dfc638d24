// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PicturePlaces.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

enum class FrameStyle;

// The pictures the program carries, drawn from scratch so that every one can be made again.
namespace Artwork {

// Every answer picture, the fixed tile and the frame the marker is cut from.
constexpr QSize AnswerSize = PicturePlaces::AnswerTile.design;

// The program's name over a cross-stitch border, with its years and version in the corner.
QImage titlePicture(QSize size, int nameHeight, int noteHeight);

// The sample test's lower title banner: its topic, the class it is for and the two keys a
// pupil needs, inside the cross-stitch border, as large as what shows above the status bar.
constexpr QSize SampleBannerSize = PicturePlaces::LowerTitleBanner.design;
QImage sampleBanner();

// The sample test's picture for the lower half of the about window: what the test is and where
// its questions come from, filling what shows of its place.
constexpr QSize SampleAboutSize = PicturePlaces::AboutPicture.visible;
QImage sampleAbout();

// A formula in the middle of a framed white field.
QImage formulaPicture(QSize size, FrameStyle style, const QString &formula, int pixelSize);

// The answer tile that is always wrong: "another answer" in bold letters.
QImage fixedTile();

// The top-left corner of the answer frame in duller colours, marking the correct tile.
QImage marker();

// The menu's cross-stitch emblem, 41 x 41.
QImage menuPicture();

// The teacher at the board. At 32 px it is drawn pixel by pixel in at most 16 colours with a
// transparent mask; larger sizes are smooth renderings of the same drawing.
QImage icon(int size);
// The editor's icon, in the same style.
QImage editorIcon(int size);
// The two icons' smooth drawings as SVG documents.
QByteArray scalableIcon();
QByteArray scalableEditorIcon();

// Formulas of every kind set on answer tiles, each under the ASCII spelling that makes it: the
// picture of the README's reference of question-set texts.
QImage formulaExamples();

} // namespace Artwork
