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

// The part of the plane swept clockwise around the centre from one direction to another.
class Sweep
{
public:
    Sweep(QPointF from, QPointF to, bool whole)
        : m_from(from)
        , m_to(to)
        , m_whole(whole)
    {}

    bool contains(QPointF offset) const
    {
        if (m_whole || offset.isNull())
            return true;
        const double turn = cross(m_from, m_to);
        if (turn == 0 && QPointF::dotProduct(m_from, m_to) > 0)
            return false; // both radii point the same way: nothing is swept, only the radius shows
        if (turn >= 0)
            return cross(m_from, offset) >= 0 && cross(offset, m_to) >= 0;
        // More than half a turn: everything but the open sweep from `to` back to `from`.
        return !(cross(m_to, offset) > 0 && cross(offset, m_from) > 0);
    }

private:
    QPointF m_from;
    QPointF m_to;
    bool m_whole;
};

// The columns of row `y` that the ellipse covers, as [first, last]; empty when first > last.
// The covered pixels of a row are one run, widening towards the centre, so two binary searches
// find its ends with the same test that decides every other pixel.
struct Run
{
    int first = 0;
    int last = -1;

    bool contains(int x) const { return x >= first && x <= last; }
};

Run coveredRun(const PixelEllipse &ellipse, int y, int width)
{
    const int middle = int(ellipse.centre().x());
    if (!ellipse.covers(QPoint(middle, y)))
        return {};
    const auto covered = [&](int x) { return ellipse.covers(QPoint(x, y)); };
    int low = 0;
    int high = middle;
    while (low < high) {
        const int mid = (low + high) / 2;
        covered(mid) ? high = mid : low = mid + 1;
    }
    Run run{low, middle};
    low = middle;
    high = width - 1;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        covered(mid) ? low = mid : high = mid - 1;
    }
    run.last = low;
    return run;
}

// A pixel of the disc is on its one-pixel outline when a neighbour across an edge is outside.
void fillDisc(QImage &image, const PixelEllipse &ellipse, const PieLook &look, const Sweep *wedge)
{
    const QRgb background = look.background.rgb();
    const QRgb fore = look.fore.rgb();
    const QRgb back = look.back.rgb();
    const int width = image.width();
    Run above;
    Run row = coveredRun(ellipse, 0, width);
    for (int y = 0; y < image.height(); ++y) {
        const Run below = y + 1 < image.height() ? coveredRun(ellipse, y + 1, width) : Run{};
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line, line + width, background);
        for (int x = row.first; x <= row.last; ++x) {
            const bool outline =
                x == row.first || x == row.last || !above.contains(x) || !below.contains(x);
            line[x] = outline || (wedge && wedge->contains(QPoint(x, y) - ellipse.centre())) ? fore
                                                                                             : back;
        }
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
    const Sweep wedge(up, end, percent >= 100);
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
