// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/PictureBox.h"

#include "app/Guard.h"
#include "picture/JpegPicture.h"

#include <QApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <exception>
#include <utility>

namespace {

// The widget whose background shows through where `widget` paints nothing: its nearest
// ancestor that fills its own.
const QWidget &backgroundOwner(const QWidget &widget)
{
    const QWidget *owner = &widget;
    while (owner->parentWidget() && !owner->isWindow() && !owner->autoFillBackground())
        owner = owner->parentWidget();
    return *owner;
}

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{}

PictureBox::~PictureBox() = default;

void PictureBox::setPicture(JpegPicture picture)
{
    m_picture = std::make_shared<JpegPicture>(std::move(picture));
    update();
}

void PictureBox::setOnlyBackgroundBeneath()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::sharePictureOf(const PictureBox &other)
{
    Q_ASSERT(other.size() == size());
    m_picture = other.m_picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QRect drawn;
    if (m_picture) {
        const QImage &image = decodedImage();
        painter.drawImage(QPoint(0, 0), image);
        drawn = image.rect();
    }
    // Otherwise Qt has drawn what lies beneath already.
    if (testAttribute(Qt::WA_OpaquePaintEvent))
        paintBackground(painter, event->region() - drawn);
}

void PictureBox::paintBackground(QPainter &painter, const QRegion &region) const
{
    if (region.isEmpty())
        return;
    const QWidget &owner = backgroundOwner(*this);
    // A patterned brush lines up with the owner's own fill around the box.
    painter.setBrushOrigin(owner.mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0)));
    const QBrush brush = owner.palette().brush(owner.backgroundRole());
    for (const QRect &rect : region)
        painter.fillRect(rect, brush);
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
