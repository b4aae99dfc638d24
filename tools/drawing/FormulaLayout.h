// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormulaFonts.h"
#include "FormulaTree.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

#include <vector>

class QPainter;

// One mark a laid-out formula makes, in coordinates from the start of its first baseline.
struct FormulaMark
{
    enum class Kind { Glyphs, Rule, Stroke, Picture };
    Kind kind = Kind::Glyphs;
    QString text;                            // Glyphs: what `path`, filled, spells in `face`,
    FormulaFace face = FormulaFace::Upright; // set from `origin` on its baseline
    QPointF origin;                          //
    QPainterPath path;                       // Stroke: drawn with a pen `penWidth` wide
    qreal penWidth = 0;                      //
    QRectF rect;                             // Rule: filled; Picture: where `image` goes
    QImage image;                            //
};

// A formula or sentence laid out at one size, as TeX does it: every part is measured into a box
// with a width, a height above its baseline and a depth below it, and the boxes are put
// together before anything is drawn. The glyphs are the outlines of the faces of
// FormulaFonts.h at the character height and weight of `font` (its family is not asked).
//
// A sentence is wrapped onto as many lines as asked, with the longest line as short as it can
// be: at a word space, or, less willingly, after a relation or a binary sign of a formula in it,
// as a typesetter breaks a formula in running text; never inside a group, a script, a fraction
// or a root, and never so that a sign starts a line. A formula alone stays on one line.
class FormulaLayout
{
public:
    FormulaLayout(const FormulaNode &formula, const QFont &font, int lines = 1);

    // The size of the whole block, from the tallest top to the deepest bottom, in whole pixels.
    QSize size() const;
    // The height of the first line above its baseline, and of the rest below it.
    qreal ascent() const { return m_ascent; }
    qreal belowBaseline() const;
    // The bounds of what it draws, from the top left of size(), the lines centred across it.
    QRectF ink() const { return m_ink; }
    int lineCount() const { return m_lineCount; }
    // The character height it is set at, and the line the mark `index` of marks() stands on.
    int pixels() const { return m_pixels; }
    int lineOf(std::size_t index) const;
    const std::vector<FormulaMark> &marks() const { return m_marks; }

    // Draws the block in black, centred in `area`, each line centred across it.
    void draw(QPainter &painter, const QRect &area) const;
    // The same with the first baseline at `baseline` (a whole pixel row), as pictures set
    // alike line up their baselines.
    void draw(QPainter &painter, const QRect &area, int baseline) const;

private:
    struct Line
    {
        qreal width = 0;
        qreal baseline = 0; // below the first line's
        std::size_t firstMark = 0;
    };

    std::vector<FormulaMark> m_marks;
    std::vector<Line> m_lines;
    qreal m_width = 0;
    qreal m_ascent = 0;  // above the first baseline
    qreal m_descent = 0; // below the last baseline
    int m_lineCount = 1;
    int m_pixels = 0;
    QRectF m_ink;
};
