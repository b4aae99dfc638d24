// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "JpegFloor.h"
#include "PieGauge.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

// The least an answer must do to put the next question on screen: read each of the question's
// files afresh, decode the part of it that its place shows in the screen's 4-byte layout, and
// copy that once into a window-sized image, as a paint puts it into the window's buffer; write
// the answer's counts into their places; compose the gauges' new pictures, the time gauge's and
// for a right answer the score gauge's, and copy them in too.
class TransitionFloor
{
public:
    // A file, by a name in the working directory, and its place in the window.
    struct Place
    {
        QString fileName;
        QRect rect;
    };
    // A line of text written afresh on its background.
    struct Text
    {
        QString text;
        QRect rect;
        QFont font;
        QColor colour;
        QColor background;
    };
    // A gauge's picture composed afresh, at a new value each run.
    struct Gauge
    {
        PieLook look;
        QRect rect;
    };

    TransitionFloor(std::vector<Place> places, std::vector<Text> texts, std::vector<Gauge> gauges,
                    QSize windowSize);

    // Into a window-sized image of its own.
    void run() { runInto(m_window); }
    // Into `window`, an image of QImage::Format_RGB32 at least the window's size.
    void runInto(QImage &window);

    // The part of the window a run writes.
    const QRegion &written() const { return m_written; }

private:
    // A file's bytes, page-aligned as the kernel copies fastest into; the memory is kept from
    // run to run.
    class FileBuffer
    {
    public:
        // Opens, measures, reads and closes the file, as every question reads its files afresh.
        std::span<const std::uint8_t> readWhole(const QString &fileName);

    private:
        std::uint8_t *atLeast(std::size_t bytes);

        struct Free
        {
            void operator()(std::uint8_t *bytes) const { std::free(bytes); }
        };
        std::unique_ptr<std::uint8_t, Free> m_bytes;
        std::size_t m_capacity = 0;
    };

    struct Picture
    {
        Place place;
        FileBuffer file;
        PixelScratch pixels;
    };

    void show(Picture &picture, QImage &window);
    void write(QImage &window);

    std::vector<Picture> m_pictures;
    std::vector<Text> m_texts;
    std::vector<Gauge> m_gauges;
    QImage m_window;
    QRegion m_written;
};
