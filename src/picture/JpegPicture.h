// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/JpegCodec.h"
#include "picture/UninitialisedAllocator.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

// A JPEG picture: the file's bytes, the facts of its header, and the bitmap decoded from them at
// the first draw. Controls never change size, so the decode stops at the part a control can
// show; the screen is the same, and a forged header or a photograph costs about the control's
// area.
class JpegPicture
{
public:
    // Left unset when sized: the file is read over them at once.
    using Bytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

    // Reads the header of non-empty data; raises "JPEG error #%d" when it is not a usable JPEG.
    // Empty data is accepted unparsed, with size 0 x 0.
    explicit JpegPicture(Bytes data);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isGreyscale() const { return m_greyscale; }
    bool isProgressive() const { return m_progressive; }
    const Bytes &data() const { return m_data; }

    // The decoded bitmap, at most `visible` in size, made at the first call and reused after.
    // The first call raises "JPEG error #%d" on a fatal codec error; the rows decoded before it
    // stay, and later calls return them without decoding or raising again.
    const QImage &decoded(QSize visible);

    // Takes over the bitmap of the picture this one replaces on a control, to decode into its
    // memory: a control keeps its size, so question after question needs no new pages.
    void reuseBitmapOf(JpegPicture &&replaced);

private:
    enum class State { HeaderRead, Decoded };

    Bytes m_data;
    // The codec that read the header, kept to decode without parsing it again; gone once decoded.
    std::unique_ptr<JpegCodec::Reader> m_reader;
    int m_width = 0;
    int m_height = 0;
    bool m_greyscale = false;
    bool m_progressive = false;
    State m_state = State::HeaderRead;
    QImage m_image;
};
