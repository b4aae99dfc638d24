// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "JpegFloor.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

// The least a question transition must do to put its pictures on screen: read each of its
// files afresh, decode the part of it that its place shows in the screen's 4-byte layout, and
// copy that once into a window-sized image, as a paint puts it into the window's buffer.
class TransitionFloor
{
public:
    // A file, by a name in the working directory, and its place in the window.
    struct Place
    {
        QString fileName;
        QRect rect;
    };

    TransitionFloor(std::vector<Place> places, QSize windowSize);

    void run();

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

    void show(Picture &picture);

    std::vector<Picture> m_pictures;
    QImage m_window;
};
