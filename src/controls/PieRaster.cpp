// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PieRaster.h"

#include <QPointF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace PieRaster {
namespace {

using Rows = std::vector<Run>;

double cross(QPointF a, QPointF b)
{
    // Positive when b lies clockwise of a on screen, where y grows downwards.
    return a.x() * b.y() - a.y() * b.x();
}

// The ellipse that fills a W x H box of pixels, sampled at pixel centres; no pixel beyond the
// box is inside it. Disc, outline, wedge and radii all come from this one set, so their edges
// coincide exactly.
class PixelEllipse
{
public:
    explicit PixelEllipse(QSize size)
        : m_centre((size.width() - 1) / 2.0, (size.height() - 1) / 2.0)
        , m_rx(size.width() / 2.0)
        , m_ry(size.height() / 2.0)
    {}

    QPointF centre() const { return m_centre; }

    // Where row `y` would enter the ellipse if the sampling were exact; a guess for covers.
    double leftRim(int y) const
    {
        const double dy = (y - m_centre.y()) / m_ry;
        return m_centre.x() - m_rx * std::sqrt(std::max(0.0, 1 - dy * dy));
    }

    bool covers(QPoint pixel) const
    {
        const double dx = (pixel.x() - m_centre.x()) / m_rx;
        const double dy = (pixel.y() - m_centre.y()) / m_ry;
        return dx * dx + dy * dy <= 1.0;
    }

    // Where the ray from the centre in `direction` leaves the ellipse.
    QPointF rim(QPointF direction) const
    {
        const double sx = direction.x() / m_rx;
        const double sy = direction.y() / m_ry;
        const double length = std::hypot(sx, sy);
        return length > 0 ? m_centre + direction / length : m_centre;
    }

private:
    QPointF m_centre;
    double m_rx;
    double m_ry;
};

// The columns of `run` where `holds` is true, for a test that changes at most once along a row:
// a prefix or a suffix of it. After the ends, the search starts at `edge`, where the test is
// expected to change: a good guess settles it in two more tests, a bad one costs no more than
// halving, and either way the test alone decides.
template <typename Test>
Run where(Run run, Test holds, double edge)
{
    if (run.isEmpty())
        return run;
    const bool atFirst = holds(run.first);
    if (atFirst == holds(run.last))
        return atFirst ? run : Run{};
    int low = run.first;
    int high = run.last;
    const auto probe = [&](int x) {
        if (x > low && x < high)
            (holds(x) == atFirst ? low : high) = x;
    };
    const int guess = edge >= high ? high : edge > low ? int(edge) : low; // also when NaN
    probe(guess);
    probe(low == guess ? guess + 1 : guess - 1);
    while (high - low > 1)
        probe(low + (high - low) / 2);
    return atFirst ? Run{run.first, low} : Run{high, run.last};
}

// The columns of one row that a sweep covers: at most two runs.
struct Spans
{
    Run left;
    Run right;
};

// The part of the plane swept clockwise around the centre from one direction to another.
// Each side of the sweep is a half-plane, whose edge a row crosses at most once, so a row's
// covered columns are found at their ends with the same test that decides every pixel.
class Sweep
{
public:
    Sweep(QPointF centre, QPointF from, QPointF to, bool whole)
        : m_centre(centre)
        , m_from(from)
        , m_to(to)
        , m_fromSlope(from.x() / from.y())
        , m_toSlope(to.x() / to.y())
        , m_turn(cross(from, to))
        , m_whole(whole)
    {}

    Spans row(int y, Run run) const
    {
        if (m_whole)
            return {run, {}};
        const double dy = y - m_centre.y();
        const auto offset = [&](int x) { return QPointF(x - m_centre.x(), dy); };
        if (m_turn == 0 && QPointF::dotProduct(m_from, m_to) > 0)
            return {centreOnly(y, run), {}}; // both radii point the same way: only the radius shows
        // Where each side's line crosses the row, to start the searches from.
        const double fromEdge = m_centre.x() + m_fromSlope * dy;
        const double toEdge = m_centre.x() + m_toSlope * dy;
        if (m_turn >= 0) {
            const Run after = where(
                run, [&](int x) { return cross(m_from, offset(x)) >= 0; }, fromEdge);
            return {where(
                        after, [&](int x) { return cross(offset(x), m_to) >= 0; }, toEdge),
                    {}};
        }
        // More than half a turn: everything but the open sweep from `to` back to `from`.
        const Run after = where(
            run, [&](int x) { return cross(m_to, offset(x)) > 0; }, toEdge);
        const Run open = where(
            after, [&](int x) { return cross(offset(x), m_from) > 0; }, fromEdge);
        if (open.isEmpty())
            return {run, {}};
        return {{run.first, open.first - 1}, {open.last + 1, run.last}};
    }

private:
    // The centre itself belongs to every sweep, when it is a pixel of this row.
    Run centreOnly(int y, Run run) const
    {
        const int x = int(m_centre.x());
        if (x != m_centre.x() || y != m_centre.y() || !run.contains(x))
            return {};
        return {x, x};
    }

    QPointF m_centre;
    QPointF m_from;
    QPointF m_to;
    // Columns per row along each side's line.
    double m_fromSlope;
    double m_toSlope;
    double m_turn;
    bool m_whole;
};

// The columns of row `y` that the ellipse covers: one run, widening towards the centre. Its left
// end is searched from where the ellipse's equation puts it, with the same test that decides
// every other pixel. That test depends on the distance from the centre alone, and the columns
// pair up exactly around it, so the right end mirrors the left.
Run coveredRun(const PixelEllipse &ellipse, int y, int width)
{
    const int middle = int(ellipse.centre().x());
    if (!ellipse.covers(QPoint(middle, y)))
        return {};
    const auto covered = [&](int x) { return ellipse.covers(QPoint(x, y)); };
    const int first = where({0, middle}, covered, ellipse.leftRim(y)).first;
    return {first, width - 1 - first};
}

// Row by row access to a picture's pixels, without QImage's checks on every call.
class Pixels
{
public:
    explicit Pixels(QImage &image)
        : m_bits(reinterpret_cast<QRgb *>(image.bits()))
        , m_stride(image.bytesPerLine() / qsizetype(sizeof(QRgb)))
    {}

    QRgb *line(int y) const { return m_bits + y * m_stride; }

private:
    QRgb *m_bits;
    qsizetype m_stride;
};

void paintRun(QRgb *line, Run run, QRgb colour)
{
    if (!run.isEmpty())
        std::fill(line + run.first, line + run.last + 1, colour);
}

// A pixel of the disc is on its one-pixel outline when a neighbour across an edge is outside:
// the row's ends, and whatever lies beyond the row above or below it.
void paintOutline(QRgb *line, Run above, Run row, Run below, QRgb colour)
{
    const int inside = std::max({row.first + 1, above.first, below.first});
    const int outside = std::min({row.last - 1, above.last, below.last});
    paintRun(line, {row.first, std::min(inside - 1, row.last)}, colour);
    paintRun(line, {std::max(outside + 1, row.first), row.last}, colour);
}

// A row's covered run in `back` with what the sweep covers of it in `fore`, writing each pixel
// once: the pictures are large enough for a second pass over them to show.
void paintSwept(QRgb *line, Run row, Spans swept, const Colours &colours)
{
    int next = row.first;
    for (const Run span : {swept.left, swept.right}) {
        if (span.isEmpty())
            continue;
        paintRun(line, {next, span.first - 1}, colours.back);
        paintRun(line, span, colours.fore);
        next = span.last + 1;
    }
    paintRun(line, {next, row.last}, colours.back);
}

// The background, and the disc in `back` with its outline and what `wedge` sweeps in `fore`.
void paintDisc(QImage &image, const Rows &rows, const Colours &colours, const Sweep *wedge)
{
    const Pixels pixels(image);
    const int width = image.width();
    const int height = int(rows.size());
    for (int y = 0; y < height; ++y) {
        QRgb *line = pixels.line(y);
        const Run row = rows[y];
        if (row.isEmpty()) {
            paintRun(line, {0, width - 1}, colours.background);
            continue;
        }
        paintRun(line, {0, row.first - 1}, colours.background);
        paintSwept(line, row, wedge ? wedge->row(y, row) : Spans{}, colours);
        paintRun(line, {row.last + 1, width - 1}, colours.background);
        paintOutline(line, y > 0 ? rows[y - 1] : Run{}, row, y + 1 < height ? rows[y + 1] : Run{},
                     colours.fore);
    }
}

// A one-pixel line from the centre to the rim, so even the thinnest wedge shows its edges.
void drawRadius(QImage &image, const PixelEllipse &ellipse, const Rows &rows, QPointF direction,
                QRgb colour)
{
    const Pixels pixels(image);
    const QPointF from = ellipse.centre();
    const QPointF span = ellipse.rim(direction) - from;
    const int steps = qCeil(std::max(std::abs(span.x()), std::abs(span.y())));
    for (int i = 0; i <= steps; ++i) {
        const QPointF point = from + (steps > 0 ? span * i / steps : QPointF());
        const QPoint pixel(qFloor(point.x() + 0.5), qFloor(point.y() + 0.5));
        // The rows hold exactly the pixels the ellipse covers.
        if (pixel.y() >= 0 && pixel.y() < int(rows.size()) && rows[pixel.y()].contains(pixel.x()))
            pixels.line(pixel.y())[pixel.x()] = colour;
    }
}

} // namespace

std::vector<Run> ellipseRows(QSize size)
{
    const PixelEllipse ellipse(size);
    // Rows pair up around the centre like columns do.
    Rows rows(size.height());
    for (int y = 0; y < size.height(); ++y)
        rows[y] = 2 * y < size.height() ? coveredRun(ellipse, y, size.width())
                                        : rows[size.height() - 1 - y];
    return rows;
}

QPoint sweepEnd(QSize size, int percent)
{
    const int mx = size.width() / 2;
    const int my = size.height() / 2;
    const double angle = M_PI * (percent / 50.0 + 0.5);
    return {qRound(mx * (1 - std::cos(angle))), qRound(my * (1 - std::sin(angle)))};
}

void paintShapes(QImage &image, int percent, const Colours &colours)
{
    Q_ASSERT(image.format() == QImage::Format_RGB32);
    const Rows rows = ellipseRows(image.size());
    if (percent <= 0) {
        paintDisc(image, rows, colours, nullptr);
        return;
    }
    const PixelEllipse ellipse(image.size());
    const QPointF up = QPointF(image.width() / 2, 0) - ellipse.centre();
    const QPointF end = QPointF(sweepEnd(image.size(), percent)) - ellipse.centre();
    const Sweep wedge(ellipse.centre(), up, end, percent >= 100);
    paintDisc(image, rows, colours, &wedge);
    drawRadius(image, ellipse, rows, up, colours.fore);
    drawRadius(image, ellipse, rows, end, colours.fore);
}

} // namespace PieRaster
