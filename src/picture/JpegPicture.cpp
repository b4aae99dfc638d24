// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/JpegPicture.h"

JpegPicture::JpegPicture(Bytes data)
    : m_data(std::move(data))
{
    // The codec refuses empty input outright; that is reported at the first draw instead.
    if (m_data.empty())
        return;
    m_reader = std::make_unique<JpegCodec::Reader>(m_data);
    const JpegCodec::Header &header = m_reader->header();
    m_width = header.width;
    m_height = header.height;
    m_greyscale = header.greyscale;
    m_progressive = header.progressive;
}

const QImage &JpegPicture::decoded(QSize visible)
{
    if (m_state == State::Decoded)
        return m_image;
    // Set first, so a decode that fails is never tried again.
    m_state = State::Decoded;
    // Spent whatever the outcome: the codec is let go when this returns or raises.
    std::unique_ptr<JpegCodec::Reader> reader = std::move(m_reader);
    if (!reader) {
        // Empty data was accepted unread; the codec refuses it now, and nothing shows.
        m_image = QImage();
        reader = std::make_unique<JpegCodec::Reader>(m_data);
    }
    const QSize shown = visible.boundedTo(QSize(m_width, m_height));
    if (!shown.isEmpty())
        reader->decode(shown, m_image);
    else
        m_image = QImage(); // nothing shows, not even a bitmap taken over from another picture
    return m_image;
}

void JpegPicture::reuseBitmapOf(JpegPicture &&replaced)
{
    if (m_state == State::HeaderRead)
        m_image = std::move(replaced.m_image);
}
