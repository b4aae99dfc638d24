#include "windows/PieGauge.h"

#include "windows/Fonts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize DesignSize(105, 97);
constexpr int DesignFontPixels = 37;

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

// The columns of a row from first to last; empty when first > last.
struct Run
{
    int first = 0;
    int last = -1;

    bool contains(int x) const { return x >= first && x <= last; }
};

// The columns of `run` where `holds` is true, for a test that changes at most once along a row:
// a prefix or a suffix of it, found by a binary search with the test itself.
template <typename Test>
Run where(Run run, Test holds)
{
    if (run.first > run.last)
        return run;
    const bool atFirst = holds(run.first);
    if (atFirst == holds(run.last))
        return atFirst ? run : Run{};
    int low = run.first;
    int high = run.last;
    while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        (holds(mid) == atFirst ? low : high) = mid;
    }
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
        , m_whole(whole)
    {}

    Spans row(int y, Run run) const
    {
        if (m_whole)
            return {run, {}};
        const double dy = y - m_centre.y();
        const auto offset = [&](int x) { return QPointF(x - m_centre.x(), dy); };
        const double turn = cross(m_from, m_to);
        if (turn == 0 && QPointF::dotProduct(m_from, m_to) > 0)
            return {centreOnly(y, run), {}}; // both radii point the same way: only the radius shows
        if (turn >= 0) {
            const Run after = where(run, [&](int x) { return cross(m_from, offset(x)) >= 0; });
            return {where(after, [&](int x) { return cross(offset(x), m_to) >= 0; }), {}};
        }
        // More than half a turn: everything but the open sweep from `to` back to `from`.
        const Run after = where(run, [&](int x) { return cross(m_to, offset(x)) > 0; });
        const Run open = where(after, [&](int x) { return cross(offset(x), m_from) > 0; });
        if (open.first > open.last)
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
    bool m_whole;
};

// The columns of row `y` that the ellipse covers. The covered pixels of a row are one run,
// widening towards the centre, so two binary searches find its ends with the same test that
// decides every other pixel.
Run coveredRun(const PixelEllipse &ellipse, int y, int width)
{
    const int middle = int(ellipse.centre().x());
    if (!ellipse.covers(QPoint(middle, y)))
        return {};
    const auto covered = [&](int x) { return ellipse.covers(QPoint(x, y)); };
    return {where({0, middle}, covered).first, where({middle, width - 1}, covered).last};
}

void paintRun(QRgb *line, Run run, QRgb colour)
{
    if (run.first <= run.last)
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

void fillDisc(QImage &image, const PixelEllipse &ellipse, const PieLook &look, const Sweep *wedge)
{
    const QRgb fore = look.fore.rgb();
    const int width = image.width();
    Run above;
    Run row = coveredRun(ellipse, 0, width);
    for (int y = 0; y < image.height(); ++y) {
        const Run below = y + 1 < image.height() ? coveredRun(ellipse, y + 1, width) : Run{};
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        paintRun(line, {0, width - 1}, look.background.rgb());
        paintRun(line, row, look.back.rgb());
        if (wedge) {
            const Spans swept = wedge->row(y, row);
            paintRun(line, swept.left, fore);
            paintRun(line, swept.right, fore);
        }
        paintOutline(line, above, row, below, fore);
        above = row;
        row = below;
    }
}

// A one-pixel line from the centre to the rim, so even the thinnest wedge shows its edges.
void drawRadius(QImage &image, const PixelEllipse &ellipse, QPointF direction, QRgb colour)
{
    const QPointF from = ellipse.centre();
    const QPointF span = ellipse.rim(direction) - from;
    const int steps = qCeil(std::max(std::abs(span.x()), std::abs(span.y())));
    for (int i = 0; i <= steps; ++i) {
        const QPointF point = from + (steps > 0 ? span * i / steps : QPointF());
        const QPoint pixel(qFloor(point.x() + 0.5), qFloor(point.y() + 0.5));
        if (ellipse.covers(pixel))
            image.setPixel(pixel, colour);
    }
}

void drawWedge(QImage &image, const PixelEllipse &ellipse, const PieLook &look, int percent)
{
    const QPointF up = QPointF(image.width() / 2, 0) - ellipse.centre();
    const QPointF end = QPointF(pieSweepEnd(image.size(), percent)) - ellipse.centre();
    const Sweep wedge(ellipse.centre(), up, end, percent >= 100);
    fillDisc(image, ellipse, look, &wedge);
    drawRadius(image, ellipse, up, look.fore.rgb());
    drawRadius(image, ellipse, end, look.fore.rgb());
}

// Inverts every pixel a letter covers; aliased glyphs keep the inversion exact.
void invertText(QImage &image, const QFont &font, const QString &text)
{
    QFont crisp = font;
    crisp.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&image);
    painter.setFont(crisp);
    painter.setPen(Qt::white);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QFontMetrics metrics = painter.fontMetrics();
    const int left = (image.width() + 1 - metrics.horizontalAdvance(text)) / 2;
    const int top = (image.height() + 1 - metrics.height()) / 2;
    painter.drawText(QPoint(left, top + metrics.ascent()), text);
}

} // namespace

int piePercent(int value, int minimum, int maximum)
{
    if (maximum == minimum)
        return 0;
    const qint64 percent = (qint64(value) - minimum) * 100 / (qint64(maximum) - minimum);
    return int(std::clamp<qint64>(percent, 0, 100));
}

QPoint pieSweepEnd(QSize size, int percent)
{
    const int mx = size.width() / 2;
    const int my = size.height() / 2;
    const double angle = M_PI * (percent / 50.0 + 0.5);
    return {qRound(mx * (1 - std::cos(angle))), qRound(my * (1 - std::sin(angle)))};
}

QImage paintPie(const PieLook &look)
{
    QImage image(look.size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const PixelEllipse ellipse(look.size);
    const int percent = piePercent(look.value, look.minimum, look.maximum);
    if (percent > 0)
        drawWedge(image, ellipse, look, percent);
    else
        fillDisc(image, ellipse, look, nullptr);
    invertText(image, look.font, QStringLiteral("%1%").arg(percent));
    return image;
}

PieGauge::PieGauge(QWidget *parent)
    : QWidget(parent)
    , m_font(Fonts::arial(DesignFontPixels, true, false))
{
    // Every pixel comes from the composed picture; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PieGauge::setProgress(int value)
{
    const int clamped = std::clamp(value, 0, 100);
    if (clamped == m_value)
        return;
    m_value = clamped;
    update();
}

void PieGauge::setForeColor(const QColor &color)
{
    if (color == m_fore)
        return;
    m_fore = color;
    update();
}

void PieGauge::setBackColor(const QColor &color)
{
    if (color == m_back)
        return;
    m_back = color;
    update();
}

void PieGauge::setPercentFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    update();
}

void PieGauge::setFontPointSize(int points)
{
    QFont font = m_font;
    font.setPixelSize(Fonts::pixelsForPoints(points));
    setPercentFont(font);
}

PieLook PieGauge::look() const
{
    const QWidget *window = parentWidget() ? parentWidget() : this;
    return {size(), m_value, 0, 100, m_fore, m_back, window->palette().color(QPalette::Window),
            m_font};
}

QSize PieGauge::sizeHint() const
{
    return DesignSize;
}

void PieGauge::paintEvent(QPaintEvent *)
{
    const PieLook current = look();
    if (m_picture.isNull() || current != m_pictureLook) {
        m_picture = paintPie(current);
        m_pictureLook = current;
        ++m_paintCount;
    }
    QPainter(this).drawImage(0, 0, m_picture);
}

void PieGauge::changeEvent(QEvent *event)
{
    // The background is the window's colour, which may change or come with a new parent.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        update();
    QWidget::changeEvent(event);
}
