#include "picture/JpegPicture.h"

#include "picture/JpegCodec.h"

JpegPicture::JpegPicture(Bytes data)
    : m_data(std::move(data))
{
    // The codec refuses empty input outright; that is reported at the first draw instead.
    if (m_data.empty())
        return;
    const JpegCodec::Header header = JpegCodec::readHeader(m_data);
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
    const QSize shown = visible.boundedTo(QSize(m_width, m_height));
    if (m_data.empty() || !shown.isEmpty())
        JpegCodec::decode(m_data, shown, m_image);
    else
        m_image = QImage(); // nothing shows, not even a bitmap taken over from another picture
    return m_image;
}

void JpegPicture::reuseBitmapOf(JpegPicture &&replaced)
{
    if (m_state == State::HeaderRead)
        m_image = std::move(replaced.m_image);
}
