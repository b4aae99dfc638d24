// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DecorativeFrame.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

// The four edges are drawn by one routine in edge coordinates: x runs along the edge from the
// corner where the edge starts, y runs from the outer edge inwards. Turning each edge a quarter
// further round keeps the border symmetric under a half turn by construction.
enum class Edge { Top, Right, Bottom, Left };
constexpr std::array AllEdges{Edge::Top, Edge::Right, Edge::Bottom, Edge::Left};

QTransform edgeTransform(Edge edge, QSizeF size)
{
    switch (edge) {
    case Edge::Top:
        return QTransform(1, 0, 0, 1, 0, 0);
    case Edge::Right:
        return QTransform(0, 1, -1, 0, size.width(), 0);
    case Edge::Bottom:
        return QTransform(-1, 0, 0, -1, size.width(), size.height());
    case Edge::Left:
        return QTransform(0, -1, 1, 0, 0, size.height());
    }
    Q_UNREACHABLE();
}

qreal edgeLength(Edge edge, QSizeF size)
{
    return edge == Edge::Top || edge == Edge::Bottom ? size.width() : size.height();
}

// --- Cross-stitch: motifs on a grid of square cells, each cell one stitch. -------------------

constexpr int StitchCell = CrossStitchSize;
constexpr int StitchMargin = 3;
constexpr int MotifCells = 7;
// Outer line, a free row, the motifs, a free row, the inner line.
constexpr int BandCells = MotifCells + 4;
constexpr int InnerLine = BandCells - 1;
constexpr int StitchPadding = 6;

const QColor StitchBlue(22, 58, 170);
const QColor StitchBlack(24, 24, 30);

using Motif = std::array<const char *, MotifCells>;

// 'B' blue, 'K' black; rows run from the outer edge inwards.
constexpr Motif CornerMotif{
    "K.BBB.K", ".KB.BK.", "BB.K.BB", "B.KKK.B", "BB.K.BB", ".KB.BK.", "K.BBB.K",
};
constexpr Motif DiamondMotif{
    "...B...", "..BBB..", ".BB.BB.", "BB.K.BB", ".BB.BB.", "..BBB..", "...B...",
};
constexpr Motif CrossMotif{
    ".......", ".K...K.", "..K.K..", "...B...", "..K.K..", ".K...K.", ".......",
};

struct StitchGrid
{
    QPoint origin;
    QSize cells;
};

StitchGrid stitchGrid(const QRect &bounds)
{
    // An odd number of cells each way gives every edge a middle cell, so the motifs can stand
    // symmetrically about it.
    auto oddCells = [](int pixels) { return ((pixels - 2 * StitchMargin) / StitchCell - 1) | 1; };
    const int columns = oddCells(bounds.width());
    const int rows = oddCells(bounds.height());
    const QPoint origin(bounds.left() + (bounds.width() - columns * StitchCell) / 2,
                        bounds.top() + (bounds.height() - rows * StitchCell) / 2);
    return {origin, QSize(columns, rows)};
}

void drawStitch(QPainter &painter, const StitchGrid &grid, QPoint cell, const QColor &colour)
{
    drawCrossStitch(painter, grid.origin + cell * StitchCell, colour);
}

// Stitches cell (along, depth) of an edge.
void stitchOnEdge(QPainter &painter, const StitchGrid &grid, Edge edge, int along, int depth,
                  const QColor &colour)
{
    const QPointF centre = edgeTransform(edge, grid.cells).map(QPointF(along + 0.5, depth + 0.5));
    drawStitch(painter, grid, QPoint(int(std::floor(centre.x())), int(std::floor(centre.y()))),
               colour);
}

void stitchMotif(QPainter &painter, const StitchGrid &grid, Edge edge, int along,
                 const Motif &motif)
{
    for (int row = 0; row < MotifCells; ++row) {
        for (int column = 0; column < MotifCells; ++column) {
            const char thread = motif[row][column];
            if (thread != '.')
                stitchOnEdge(painter, grid, edge, along + column, 2 + row,
                             thread == 'B' ? StitchBlue : StitchBlack);
        }
    }
}

// Where the motifs between two corners start: an odd number of them, so the row begins and
// ends with the same motif, evenly spaced, with equal room at both ends.
std::vector<int> motifPlaces(int span)
{
    std::vector<int> best;
    int bestScore = 1 << 30;
    for (int count = 1; count * MotifCells <= span; count += 2) {
        for (int gap = 1; gap <= 5; ++gap) {
            const int ends = span - count * MotifCells - (count - 1) * gap;
            if (ends < 2 || ends % 2 != 0)
                continue;
            const int end = ends / 2;
            const int score = 4 * std::abs(end - gap) + std::abs(gap - 2);
            if (score < bestScore) {
                bestScore = score;
                best.clear();
                for (int i = 0; i < count; ++i)
                    best.push_back(end + i * (MotifCells + gap));
            }
        }
    }
    return best;
}

void drawStitchedEdge(QPainter &painter, const StitchGrid &grid, Edge edge)
{
    const int length = int(edgeLength(edge, grid.cells));
    // Each edge stitches the lines up to the next corner and its own starting corner, so every
    // cell of the rings is stitched once.
    for (int along = 0; along < length - 1; ++along)
        stitchOnEdge(painter, grid, edge, along, 0, StitchBlack);
    for (int along = InnerLine; along < length - 1 - InnerLine; ++along)
        stitchOnEdge(painter, grid, edge, along, InnerLine, StitchBlue);
    stitchMotif(painter, grid, edge, 2, CornerMotif);

    const int spanStart = 2 + MotifCells;
    const std::vector<int> places = motifPlaces(length - 2 * spanStart);
    for (std::size_t i = 0; i < places.size(); ++i)
        stitchMotif(painter, grid, edge, spanStart + places[i],
                    i % 2 == 0 ? DiamondMotif : CrossMotif);
}

void drawStitchedBorder(QPainter &painter, const QRect &bounds)
{
    const StitchGrid grid = stitchGrid(bounds);
    for (Edge edge : AllEdges)
        drawStitchedEdge(painter, grid, edge);
}

QRect stitchedInterior(const QRect &bounds)
{
    const StitchGrid grid = stitchGrid(bounds);
    const int inset = BandCells * StitchCell + StitchPadding;
    return QRect(grid.origin, grid.cells * StitchCell).adjusted(inset, inset, -inset, -inset);
}

// --- Scallops: half-ovals standing on the outer edge, a small black curl in every notch. ------

struct ScallopStyle
{
    int band;     // depth of the whole border
    qreal height; // how far a scallop reaches in from its base
    qreal width;  // the scallop width aimed at; the edge decides the exact one
    qreal curl;   // radius of the curls
    std::vector<QColor> colours;
    QColor corner;
};

// A one-pixel black rule one pixel in from the edge, the scallops standing on its inner side.
constexpr int RuleInset = 1;
constexpr qreal ScallopBase = RuleInset + 1.5;
const QColor CurlBlack(20, 20, 20);

const ScallopStyle &scallopStyle(FrameStyle style)
{
    static const ScallopStyle question{
        18, 9.5, 19.0, 2.6, {QColor(128, 0, 128), QColor(128, 128, 0)}, QColor(128, 128, 0)};
    static const ScallopStyle answer{
        14,
        7.0,
        15.0,
        2.1,
        {QColor(0, 128, 0), QColor(128, 128, 0), QColor(128, 0, 0), QColor(128, 128, 0)},
        QColor(128, 0, 0)};
    return style == FrameStyle::Question ? question : answer;
}

// Colours repeat outwards from the middle of an edge, so each edge reads the same from both
// ends.
const QColor &scallopColour(const ScallopStyle &style, int index, int count)
{
    return style.colours[std::size_t(std::abs(index - count / 2)) % style.colours.size()];
}

// The odd count nearest the aimed-at width whose end scallops differ from the corners.
int scallopCount(qreal span, const ScallopStyle &style)
{
    const int aimed = std::max(1, int(std::lround(span / style.width)));
    for (int distance = 0;; ++distance) {
        for (int count : {aimed + distance, aimed - distance}) {
            if (count >= 1 && count % 2 == 1 && scallopColour(style, 0, count) != style.corner)
                return count;
        }
    }
}

// A curl hanging from the notch at `root`: a stem down past the scallops' tips, then a spiral
// turning to `side` (+1 or -1).
QPainterPath curl(QPointF root, qreal stem, qreal radius, int side)
{
    const QPointF centre = root + QPointF(-side * radius, stem);
    QPainterPath path(root);
    path.lineTo(root + QPointF(0, stem));
    constexpr int Steps = 36;
    constexpr qreal Turn = 1.3 * 2 * std::numbers::pi;
    for (int i = 1; i <= Steps; ++i) {
        const qreal angle = Turn * i / Steps;
        const qreal reach = radius * (1 - 0.6 * i / Steps);
        path.lineTo(centre + QPointF(side * reach * std::cos(angle), reach * std::sin(angle)));
    }
    return path;
}

QPainterPath scallop(qreal left, qreal width, qreal height)
{
    QPainterPath path(QPointF(left, ScallopBase));
    path.arcTo(QRectF(left, ScallopBase - height, width, 2 * height), 180, 180);
    path.closeSubpath();
    return path;
}

// The corner where an edge starts: a quarter oval a little larger than the scallops.
QPainterPath cornerPiece(qreal reach)
{
    QPainterPath path(QPointF(ScallopBase, ScallopBase));
    path.arcTo(QRectF(ScallopBase - reach, ScallopBase - reach, 2 * reach, 2 * reach), 0, -90);
    path.closeSubpath();
    return path;
}

void drawScallopedEdge(QPainter &painter, QSizeF size, Edge edge, const ScallopStyle &style)
{
    const qreal length = edgeLength(edge, size);
    const qreal cornerReach = style.height + 3;
    const qreal spanStart = ScallopBase + cornerReach;
    const qreal span = length - 2 * spanStart;
    const int count = scallopCount(span, style);
    const qreal width = span / count;

    painter.save();
    painter.setTransform(edgeTransform(edge, size), true);
    painter.setPen(QPen(CurlBlack, 0.8));
    for (int i = 0; i < count; ++i) {
        painter.setBrush(scallopColour(style, i, count));
        painter.drawPath(scallop(spanStart + i * width, width, style.height));
    }
    painter.setBrush(style.corner);
    painter.drawPath(cornerPiece(cornerReach));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(CurlBlack, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 1; i < count; ++i) {
        const qreal x = spanStart + i * width;
        const int side = 2 * x < length ? 1 : -1;
        painter.drawPath(curl(QPointF(x, ScallopBase + 1), style.height, style.curl, side));
    }
    // One more curl hangs from the corner piece along the diagonal, into the corner's notch.
    const qreal diagonal = ScallopBase + cornerReach * std::numbers::sqrt2 / 2;
    painter.translate(diagonal, diagonal);
    painter.rotate(-45);
    painter.drawPath(curl(QPointF(0, 0), style.curl * 1.2, style.curl, 1));
    painter.restore();
}

void drawScallopedBorder(QPainter &painter, const QRect &bounds, const ScallopStyle &style)
{
    painter.save();
    painter.translate(bounds.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = bounds.size();
    for (Edge edge : AllEdges)
        drawScallopedEdge(painter, size, edge, style);
    painter.restore();

    const QRect rule = bounds.adjusted(RuleInset, RuleInset, -RuleInset, -RuleInset);
    painter.fillRect(rule.left(), rule.top(), rule.width(), 1, CurlBlack);
    painter.fillRect(rule.left(), rule.bottom(), rule.width(), 1, CurlBlack);
    painter.fillRect(rule.left(), rule.top(), 1, rule.height(), CurlBlack);
    painter.fillRect(rule.right(), rule.top(), 1, rule.height(), CurlBlack);
}

} // namespace

// The two diagonals in the thread's colour over a light shadow of it.
void drawCrossStitch(QPainter &painter, QPoint corner, const QColor &colour)
{
    const QColor shadow = QColor::fromRgbF(0.7 + 0.3 * colour.redF(), 0.7 + 0.3 * colour.greenF(),
                                           0.7 + 0.3 * colour.blueF());
    painter.fillRect(QRect(corner, QSize(StitchCell, StitchCell)), shadow);
    for (int d = 0; d < StitchCell; ++d) {
        painter.fillRect(QRect(corner + QPoint(d, d), QSize(1, 1)), colour);
        painter.fillRect(QRect(corner + QPoint(StitchCell - 1 - d, d), QSize(1, 1)), colour);
    }
}

void drawFrame(QPainter &painter, const QRect &bounds, FrameStyle style)
{
    painter.fillRect(bounds, Qt::white);
    if (style == FrameStyle::Title)
        drawStitchedBorder(painter, bounds);
    else
        drawScallopedBorder(painter, bounds, scallopStyle(style));
}

QRect frameInterior(const QRect &bounds, FrameStyle style)
{
    if (style == FrameStyle::Title)
        return stitchedInterior(bounds);
    const int band = scallopStyle(style).band;
    return bounds.adjusted(band, band, -band, -band);
}
