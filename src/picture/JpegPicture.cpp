// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegPicture.h"

#include <span>
#include <utility>

JpegPicture::JpegPicture(Bytes data)
    : m_data(std::move(data))
    , m_reader(m_data)
{}

const QImage &JpegPicture::decoded(QSize visible)
{
    if (m_state == State::Decoded)
        return m_image;
    // Set first, so a decode that fails is never tried again.
    m_state = State::Decoded;
    // Moved out, the same buffer for the codec to read, and freed however the decode ends.
    const Bytes bytes = std::move(m_data);
    m_reader.decode(visible, m_image);
    return m_image;
}
