// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/CaptionLabel.h"

#include "windows/Fonts.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

CaptionLabel::CaptionLabel(const QString &caption, const QFont &font, const QColor &color,
                           QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_font(font)
    , m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CaptionLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    captionChanged();
}

void CaptionLabel::setFontColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void CaptionLabel::setFontPointSize(int points)
{
    const int pixels = Fonts::pixelsForPoints(points);
    if (pixels == m_font.pixelSize())
        return;
    m_font.setPixelSize(pixels);
    captionChanged();
}

void CaptionLabel::captionChanged()
{
    m_letterBounds.reset();
    if (isVisible())
        fitToCaption();
    else
        m_fitted = false;
    update();
}

void CaptionLabel::fitToCaption()
{
    const QFontMetrics metrics(m_font);
    const QString measured = m_caption.isEmpty() ? QStringLiteral(" ") : m_caption;
    resize(metrics.horizontalAdvance(measured), metrics.height());
    m_fitted = true;
}

void CaptionLabel::showEvent(QShowEvent *)
{
    if (!m_fitted)
        fitToCaption();
}

void CaptionLabel::paintEvent(QPaintEvent *event)
{
    // A control beside or beneath may repaint only the label's margin, the time gauge's last
    // row under the time caption at every tick: no letter falls there, and drawing text costs.
    if (!event->region().intersects(letterBounds()))
        return;
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

// The ink of the caption's letters on its line, with a pixel around: smoothing may reach
// just past a glyph's box.
QRect CaptionLabel::letterBounds()
{
    if (!m_letterBounds) {
        const QFontMetrics metrics(m_font);
        m_letterBounds = metrics.tightBoundingRect(m_caption)
                             .translated(0, metrics.ascent())
                             .adjusted(-1, -1, 1, 1);
    }
    return *m_letterBounds;
}
