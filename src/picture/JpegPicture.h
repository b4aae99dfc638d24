// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "JpegCodec.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

// A JPEG picture: the file's bytes, the facts of its header, and the bitmap decoded from them at
// the first draw. Controls never change size, so the decode stops at the part a control can
// show; the screen is the same, and a forged header or a photograph costs about the control's
// area.
class JpegPicture
{
public:
    using Bytes = std::vector<std::uint8_t>;

    // Reads the header of non-empty data; raises a PictureFailure when it is not a usable JPEG.
    // Empty data is accepted unparsed, with size 0 x 0.
    explicit JpegPicture(Bytes data);

    int width() const { return m_reader.header().width; }
    int height() const { return m_reader.header().height; }
    bool isGreyscale() const { return m_reader.header().greyscale; }
    bool isProgressive() const { return m_reader.header().progressive; }
    bool isArithmetic() const { return m_reader.header().arithmetic; }
    // The file's bytes, kept only to decode from: empty once the picture is decoded.
    const Bytes &data() const { return m_data; }
    // The work its decode counted (JpegCodec::Reader::work()).
    long long decodingWork() const { return m_reader.work(); }

    // The decoded bitmap, at most `visible` in size, made at the first call and reused after.
    // The first call raises a PictureFailure on a fatal codec error; the rows decoded before it
    // stay, and later calls return them without decoding or raising again. The file's bytes are
    // let go by the first call, whatever its outcome.
    const QImage &decoded(QSize visible);

private:
    enum class State { Loaded, Decoded };

    Bytes m_data;
    JpegCodec::Reader m_reader;
    State m_state = State::Loaded;
    QImage m_image;
};
