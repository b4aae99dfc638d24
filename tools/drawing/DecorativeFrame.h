// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

class QColor;
class QPainter;

// The decorative borders of the program's pictures, shared by the built-in artwork and the
// question pictures a teacher makes.
enum class FrameStyle {
    Title,    // small blue and black cross-stitch motifs (title banner, about picture)
    Question, // purple and olive scallops lined with small black curls
    Answer,   // green, olive and dark-red scallops with small black curls
};

// The side of one cross stitch of the title border, in pixels.
inline constexpr int CrossStitchSize = 3;

// Paints one cross stitch of the title border with its top-left corner at `corner`.
void drawCrossStitch(QPainter &painter, QPoint corner, const QColor &colour);

// Paints a white field inside the border of `style` filling `bounds`.
void drawFrame(QPainter &painter, const QRect &bounds, FrameStyle style);

// The part of `bounds` inside the border, where text may stand.
QRect frameInterior(const QRect &bounds, FrameStyle style);
