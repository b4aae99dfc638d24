// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormulaTree.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <vector>

class QPainter;

// One mark a laid-out formula makes, in coordinates from the start of its first baseline.
struct FormulaMark
{
    enum class Kind { Text, Rule, Stroke, Picture };
    Kind kind = Kind::Text;
    QString text;         // Text: set in `font` from the origin of `transform`
    QFont font;           //
    QTransform transform; //
    QRectF rect;          // Rule: filled; Picture: where `image` goes
    QPainterPath path;    // Stroke: drawn with a pen `penWidth` wide
    qreal penWidth = 0;   //
    QImage image;         //
};

// A formula or sentence laid out at one size, as TeX does it: every part is measured into a box
// with a width, a height above its baseline and a depth below it, and the boxes are put
// together before anything is drawn. A sentence is wrapped at its spaces onto as many lines as
// asked, with the longest line as short as it can be; a formula stays on one line.
class FormulaLayout
{
public:
    FormulaLayout(const FormulaNode &formula, const QFont &font, int lines = 1);

    // The size of the whole block, from the tallest top to the deepest bottom, in whole pixels.
    QSize size() const;
    int lineCount() const { return m_lineCount; }
    const std::vector<FormulaMark> &marks() const { return m_marks; }

    // Draws the block in black, centred in `area`, each line centred across it.
    void draw(QPainter &painter, const QRect &area) const;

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
};
