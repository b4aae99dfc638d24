#pragma once

#include <QRect>

class QPainter;

// The decorative borders of the program's pictures, shared by the built-in artwork and the
// question pictures a teacher makes.
enum class FrameStyle {
    Title,    // small blue and black cross-stitch motifs (title banner, about picture)
    Question, // purple and olive scallops lined with small black curls
    Answer,   // green, olive and dark-red scallops with small black curls
};

// Paints a white field inside the border of `style` filling `bounds`.
void drawFrame(QPainter &painter, const QRect &bounds, FrameStyle style);

// The part of `bounds` inside the border, where text may stand.
QRect frameInterior(const QRect &bounds, FrameStyle style);
