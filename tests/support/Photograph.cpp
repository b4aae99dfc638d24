// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Photograph.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Random values on a square lattice of `cell` pixels, read back with bilinear interpolation.
class ValueNoise
{
public:
    // Draws the whole lattice from `random` at once, so the values depend on what was drawn from
    // that engine before.
    ValueNoise(QSize size, int cell, std::mt19937 &random)
        : m_cell(cell)
        , m_columns(size.width() / cell + 2)
    {
        std::uniform_real_distribution<float> value(-1.0f, 1.0f);
        // The 2 extra points a side give the last partial cell its far corners: 1000 pixels at
        // cell 400 make 4 columns, and x = 999 reads columns 2 and 3.
        m_values.resize(size_t(m_columns) * (size.height() / cell + 2));
        std::generate(m_values.begin(), m_values.end(), [&] { return value(random); });
    }

    // Blends the four lattice points round the pixel, along x and then y. At cell 400, x = 500
    // lies in column 1 with fx = 0.25. Coordinates must lie within the size given to the
    // constructor.
    float at(int x, int y) const
    {
        const int column = x / m_cell;
        const int row = y / m_cell;
        const float fx = float(x % m_cell) / float(m_cell);
        const float fy = float(y % m_cell) / float(m_cell);
        const float top = mix(value(column, row), value(column + 1, row), fx);
        const float bottom = mix(value(column, row + 1), value(column + 1, row + 1), fx);
        return mix(top, bottom, fy);
    }

private:
    static float mix(float a, float b, float t) { return a + (b - a) * t; }
    float value(int column, int row) const { return m_values[size_t(row) * m_columns + column]; }

    int m_cell;
    int m_columns;
    std::vector<float> m_values;
};

// Converting a float outside a byte's range would be undefined, and the sums in photograph() can
// leave it.
uchar clampToByte(float value)
{
    return uchar(std::clamp(value, 0.0f, 255.0f));
}

} // namespace

QImage photograph(QSize size, unsigned seed)
{
    // One engine fills the three lattices in turn, so reordering them changes the picture a seed
    // gives.
    std::mt19937 random(seed);
    const ValueNoise fields(size, 400, random);
    const ValueNoise hue(size, 250, random);
    const ValueNoise texture(size, 5, random);
    // A cheap generator: the sensor noise needs three draws a pixel.
    std::minstd_rand sensorRandom(seed);
    // Whole steps from -5 to 5.
    const auto sensor = [&] { return float(sensorRandom() % 11) - 5.0f; };

    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        // Fetched for each row because QImage pads its scan lines to 4 bytes.
        uchar *pixel = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x, pixel += 3) {
            // Both noises lie within -1 to 1, so light runs from -7 to 263 before tint and sensor
            // noise.
            const float light = 128.0f + 90.0f * fields.at(x, y) + 45.0f * texture.at(x, y);
            const float tint = 40.0f * hue.at(x, y);
            pixel[0] = clampToByte(light + tint + sensor());
            pixel[1] = clampToByte(light + sensor());
            pixel[2] = clampToByte(light - tint + sensor());
        }
    }
    return image;
}
