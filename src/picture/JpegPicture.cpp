#include "picture/JpegPicture.h"

JpegPicture::JpegPicture(Bytes data)
    : m_data(std::move(data))
{
}

const QImage &JpegPicture::decoded(QSize)
{
    return m_image;
}
