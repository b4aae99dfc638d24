#include "picture/PictureBox.h"

#include "picture/JpegPicture.h"

#include <QMouseEvent>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

PictureBox::~PictureBox() = default;

void PictureBox::setPicture(std::unique_ptr<JpegPicture> picture)
{
    m_picture = std::move(picture);
    update();
}

void PictureBox::paintEvent(QPaintEvent *) {}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
