// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// Mathematics set as a teacher expects it on a question picture: the text is plain Unicode
// (π, α, ±, ∓, −, …), and a slash between two simple operands, as in "π/2" or "3π/2", is set
// as a built-up fraction.
QSize formulaSize(const QString &text, const QFont &font);

// Draws the formula centred in `area` in black.
void drawFormula(QPainter &painter, const QRect &area, const QString &text, const QFont &font);

// The serif face the program's pictures are set in, at a character height of `pixelSize`.
QFont formulaFont(int pixelSize);

// Character heights of the built-in pictures, which fit their frames with a fraction in them.
constexpr int QuestionFormulaPixels = 46;
constexpr int AnswerFormulaPixels = 32;
