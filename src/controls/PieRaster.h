// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include <vector>

// The shapes of a pie gauge, drawn row by row as runs of pixels: the ellipse that fills the box,
// its one-pixel outline, and the wedge swept clockwise from twelve o'clock with its two radii.
// The ellipse is sampled at pixel centres, so no pixel beyond the box is inside it; disc,
// outline, wedge and radii all come from that one set of pixels, so their edges coincide.
namespace PieRaster {

// The columns of a row from first to last.
struct Run
{
    int first = 0;
    int last = -1;

    bool isEmpty() const { return first > last; }
    bool contains(int x) const { return x >= first && x <= last; }

    friend bool operator==(const Run &, const Run &) = default;
};

// The columns each row of a W x H box has inside the ellipse that fills it: the pixels (x, y)
// with ((x - cx) / rx)^2 + ((y - cy) / ry)^2 <= 1, where cx = (W - 1) / 2, rx = W / 2, and
// likewise for y.
std::vector<Run> ellipseRows(QSize size);

// Where the wedge's moving radius points on a gauge of `size` at `percent`: the point
// (mx (1 - cos a), my (1 - sin a)) with mx = W div 2, my = H div 2, a = pi (p / 50 + 1/2).
QPoint sweepEnd(QSize size, int percent);

struct Colours
{
    QRgb background; // outside the ellipse
    QRgb back;       // the disc
    QRgb fore;       // the outline, the wedge and its radii
};

// Paints every pixel of `image`, a QImage::Format_RGB32 picture: the background, the disc with
// its outline, and from 1% on the wedge up to `percent` with its two radii.
void paintShapes(QImage &image, int percent, const Colours &colours);

} // namespace PieRaster
