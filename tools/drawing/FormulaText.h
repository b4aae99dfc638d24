// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormulaLayout.h"
#include "FormulaTree.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;

// The serif face the program's pictures are set in, at a character height of `pixelSize`: as a
// QFont for the artwork's own lines, and the size and weight a FormulaLayout is set at.
QFont formulaFont(int pixelSize);

// Character heights of the built-in pictures, which fit their frames with a fraction in them.
constexpr int QuestionFormulaPixels = 46;
constexpr int AnswerFormulaPixels = 32;

// A sentence is wrapped onto at most this many lines.
constexpr int MostSentenceLines = 3;

// `formula` laid out at the largest character height from `largestPixels` down to
// `smallestPixels` at which it fits `room`: a formula on one line, a sentence on one, two or
// three, the fewest at that height. None when it does not fit even at the smallest. A search
// over the sizes, so the cost is a few layouts whatever the text. Drawn in `room` on the
// baseline of baselineIn(), its ink keeps `margin` pixels from every edge.
std::optional<FormulaLayout> fitFormula(const FormulaNode &formula, QSize room, const QFont &face,
                                        int largestPixels, int smallestPixels, int margin = 0);

// The pixel row of the first baseline of `layout` in `area`: centred, or moved as little as keeps
// its ink `margin` pixels from the top and the bottom.
int baselineIn(const FormulaLayout &layout, const QRect &area, int margin);

// Whether the ink of `layout`, drawn in `area` with its first baseline on `baseline` (centred
// when none), keeps `margin` pixels from every edge of the area.
bool keepsMargin(const FormulaLayout &layout, const QRect &area, int margin,
                 std::optional<int> baseline = std::nullopt);

// A text of the program's own pictures, read as parseFormula() reads a teacher's, measured and
// drawn on one line, centred in `area` in black.
QSize formulaSize(const QString &text, const QFont &font);
void drawFormula(QPainter &painter, const QRect &area, const QString &text, const QFont &font);
