// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include "Guard.h"
#include "JpegPicture.h"

#include <QApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QSize>

#include <exception>
#include <utility>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{}

PictureBox::~PictureBox() = default;

void PictureBox::setPicture(JpegPicture picture)
{
    m_picture = std::make_shared<JpegPicture>(std::move(picture));
    update();
}

void PictureBox::sharePictureOf(const PictureBox &other)
{
    Q_ASSERT(other.size() == size());
    m_picture = other.m_picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (!m_picture)
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), decodedImage());
}

const QImage &PictureBox::decodedImage()
{
    try {
        return m_picture->decoded(size());
    } catch (...) {
        // No modal box may run inside a paint: the failure reaches the guard once, from the
        // event loop, and the rows decoded before it are drawn now.
        QMetaObject::invokeMethod(
            qApp,
            [failure = std::current_exception()] {
                guarded([&] { std::rethrow_exception(failure); });
            },
            Qt::QueuedConnection);
        return m_picture->decoded(size());
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}
