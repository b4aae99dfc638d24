// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionLabel.h"

#include "Fonts.h"

#include <QFontMetrics>
#include <QPainter>

// Paints one line of text in a widget whose size follows that text. Caption and font size changes
// go through captionChanged, which measures a visible label at once and leaves a hidden one to
// showEvent; a colour change only repaints. The setters return early on an unchanged value.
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
    // isVisible() is also false while a parent is hidden. Until the label is shown, its size is
    // still that of the earlier caption or font, so layout code must not rely on it.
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

void CaptionLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}
