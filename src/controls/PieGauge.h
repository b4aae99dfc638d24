// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

// The look of a pie gauge of `size` holding `value` in [minimum, maximum]: the window's
// background, a disc in `back` outlined in `fore`, a wedge in `fore` from twelve o'clock
// clockwise, and the percentage written by inverting the pixels it covers. The picture is composed
// at `pixelRatio` device pixels to a pixel of the layout, so that it stays sharp on a scaled
// screen; at 1 every pixel is that of the layout.
struct PieLook
{
    QSize size;
    int value = 0;
    int minimum = 0;
    int maximum = 100;
    QColor fore;
    QColor back;
    QColor background;
    QFont font;
    qreal pixelRatio = 1;

    friend bool operator==(const PieLook &, const PieLook &) = default;
};
QImage paintPie(const PieLook &look);

// The whole percentage that `value` stands for in [minimum, maximum], kept within 0..100.
int piePercent(int value, int minimum, int maximum);

// A circular gauge 0..100 whose wedge grows clockwise from twelve o'clock, with its
// percentage written by inversion in the middle. Repaints only when what it shows changes.
class PieGauge : public QWidget
{
    Q_OBJECT

public:
    // The size the gauges are designed at, and their percentage's character height.
    static constexpr QSize DesignSize{105, 97};
    static constexpr int DesignFontPixels = 37;

    explicit PieGauge(QWidget *parent = nullptr);

    int progress() const { return m_value; }
    // Values outside 0..100 are stored as the nearer bound.
    void setProgress(int value);

    QColor foreColor() const { return m_fore; }
    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

    // The percentage's font; the size is set separately, in points converted at 96 dpi.
    void setPercentFont(const QFont &font);
    void setFontPointSize(int points);
    const QFont &percentFont() const { return m_font; }

    // The number of times the gauge has composed its picture; lets tests see real repaints.
    int paintCount() const { return m_paintCount; }

    // What the gauge shows now, composed by paintPie.
    PieLook look() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int m_value = 0;
    QColor m_fore = Qt::black;
    QColor m_back = Qt::white;
    QFont m_font;
    int m_paintCount = 0;
    // The last composed picture and the look it was composed from.
    QImage m_picture;
    PieLook m_pictureLook;
};
