// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PreviewTile.h"

#include "JpegPicture.h"
#include "PictureFailure.h"

#include <QLabel>
#include <QPainter>

// Decodes a JPEG to a bitmap and paints it, or covers the tile with a notice instead. The stored
// bytes, the bitmap and the notice's visibility change together, so a tile shows either a picture,
// a notice or nothing. The fixed size set by the scale decides how the bitmap is painted.
PreviewTile::PreviewTile(QSize designSize, QWidget *parent)
    : QWidget(parent)
    , m_designSize(designSize)
    , m_notice(new QLabel(this))
{
    setFixedSize(designSize);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    m_notice->setFrameShape(QFrame::Box);
    m_notice->setStyleSheet(QStringLiteral("color: #a01010; background: #fff4f4;"));
    m_notice->hide();
}

void PreviewTile::showPicture(const QByteArray &jpeg)
{
    // The null test matters for an empty file: it equals the empty bytes of a tile without a
    // picture, yet must still reach the decoder.
    if (jpeg == m_jpeg && !m_image.isNull())
        return;
    try {
        // Decoded as the pupil's window decodes it: only what its place shows.
        JpegPicture picture(JpegPicture::Bytes(jpeg.cbegin(), jpeg.cend()));
        m_image = picture.decoded(m_designSize);
    } catch (const PictureFailure &failure) {
        showNotice(failure.message());
        return;
    }
    // Stored only after decoding succeeds, so a file that failed is tried again next time.
    m_jpeg = jpeg;
    m_notice->hide();
    update();
}

void PreviewTile::showNotice(const QString &text)
{
    m_jpeg.clear();
    m_image = QImage();
    m_notice->setText(text);
    m_notice->show();
    update();
}

void PreviewTile::showNothing()
{
    m_jpeg.clear();
    m_image = QImage();
    m_notice->hide();
    update();
}

QString PreviewTile::shownNotice() const
{
    // Asks about visibility relative to the tile, so the notice is reported even while the window
    // is hidden.
    return m_notice->isVisibleTo(this) ? m_notice->text() : QString();
}

void PreviewTile::setScale(qreal scale)
{
    setFixedSize((QSizeF(m_designSize) * std::min(scale, 1.0)).toSize());
}

void PreviewTile::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    if (size() == m_designSize) {
        // At its real size the picture stands from its top-left corner, cut at the tile's edge.
        painter.drawImage(QPoint(0, 0), m_image);
        return;
    }
    // The bitmap may differ in size from the tile: with a tile 400 wide shown at 200, a 300 by 80
    // bitmap is drawn 150 by 40.
    const qreal scale = qreal(width()) / m_designSize.width();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_image.size()) * scale), m_image);
}

void PreviewTile::resizeEvent(QResizeEvent *)
{
    m_notice->setGeometry(rect());
}
