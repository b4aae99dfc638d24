// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchPictures.h"

#include <QFont>
#include <QPainter>

namespace BenchPictures {

// Paints a purple row of circles along the top and bottom, olive columns down the sides, then
// centred text sized from the picture's height.
QImage formula(QSize size, const QString &text)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(128, 0, 128), 2));
    constexpr int Step = 14;
    // Centres lie 14 apart and each circle with its pen spans about 12 pixels, so neighbours
    // nearly touch.
    for (int x = Step / 2; x < size.width(); x += Step) {
        painter.drawEllipse(QPoint(x, 6), 5, 5);
        painter.drawEllipse(QPoint(x, size.height() - 7), 5, 5);
    }
    painter.setPen(QPen(QColor(128, 128, 0), 2));
    // Starts at 20, one step below the top row's centres at 6, leaving the corners to the rows.
    for (int y = Step + 6; y < size.height() - Step; y += Step) {
        painter.drawEllipse(QPoint(6, y), 5, 5);
        painter.drawEllipse(QPoint(size.width() - 7, y), 5, 5);
    }
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(size.height() * 2 / 5);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

} // namespace BenchPictures
