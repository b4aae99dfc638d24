// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PieGauge.h"

#include "Fonts.h"
#include "PieRaster.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QSizeF>
#include <QString>

#include <algorithm>

namespace {

QString percentText(int percent)
{
    return QStringLiteral("%1%").arg(percent);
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

// The font at `ratio` times its size, for a picture composed at that many device pixels a pixel.
QFont scaledFont(QFont font, qreal ratio)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * ratio));
    else
        font.setPointSizeF(font.pointSizeF() * ratio);
    return font;
}

} // namespace

int piePercent(int value, int minimum, int maximum)
{
    if (maximum == minimum)
        return 0;
    const qint64 percent = (qint64(value) - minimum) * 100 / (qint64(maximum) - minimum);
    return int(std::clamp<qint64>(percent, 0, 100));
}

QImage paintPie(const PieLook &look)
{
    QImage image((QSizeF(look.size) * look.pixelRatio).toSize(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const int percent = piePercent(look.value, look.minimum, look.maximum);
    PieRaster::paintShapes(image, percent,
                           {look.background.rgb(), look.back.rgb(), look.fore.rgb()});
    invertText(image, scaledFont(look.font, look.pixelRatio), percentText(percent));
    // Set last: the shapes and the text are drawn in the picture's own device pixels.
    image.setDevicePixelRatio(look.pixelRatio);
    return image;
}

PieGauge::PieGauge(QWidget *parent)
    : QWidget(parent)
    , m_font(Fonts::arial(DesignFontPixels, QFont::Bold))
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
    return {size(),
            m_value,
            0,
            100,
            m_fore,
            m_back,
            window->palette().color(QPalette::Window),
            m_font,
            devicePixelRatioF()};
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
