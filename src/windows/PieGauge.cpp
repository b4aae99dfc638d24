#include "windows/PieGauge.h"

PieGauge::PieGauge(QWidget *parent)
    : QWidget(parent)
{
}

void PieGauge::setProgress(int value)
{
    m_value = std::clamp(value, 0, 100);
}

void PieGauge::setForeColor(const QColor &color)
{
    m_fore = color;
}

void PieGauge::setBackColor(const QColor &color)
{
    m_back = color;
}

void PieGauge::setPercentFont(const QFont &font)
{
    m_font = font;
}

void PieGauge::setFontPointSize(int) {}

void PieGauge::paintEvent(QPaintEvent *) {}
