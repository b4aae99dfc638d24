// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zarnivo-editor/PreviewTile.h"

#include "picture/JpegPicture.h"
#include "picture/PictureBox.h"

#include <QLabel>

// Lays a picture and a notice over the same fixed rectangle and shows at most one of them. m_jpeg
// holds the bytes while the picture is shown and is emptied otherwise.
PreviewTile::PreviewTile(QSize size, QWidget *parent)
    : QWidget(parent)
    , m_picture(new PictureBox(this))
    , m_notice(new QLabel(this))
{
    setFixedSize(size);
    m_picture->setGeometry(rect());
    m_notice->setGeometry(rect());
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    m_notice->setFrameShape(QFrame::Box);
    m_notice->setStyleSheet(QStringLiteral("color: #a01010; background: #fff4f4;"));
    m_picture->hide();
}

void PreviewTile::showPicture(const QByteArray &jpeg)
{
    // isVisibleTo() asks whether the picture would show along with the tile, so the shortcut also
    // works before the window is on screen.
    if (jpeg == m_jpeg && m_picture->isVisibleTo(this))
        return;
    m_jpeg = jpeg;
    m_picture->setPicture(JpegPicture(JpegPicture::Bytes(jpeg.cbegin(), jpeg.cend())));
    m_notice->hide();
    m_picture->show();
}

void PreviewTile::showNotice(const QString &text)
{
    m_jpeg.clear();
    m_notice->setText(text);
    m_picture->hide();
    m_notice->show();
}

void PreviewTile::showNothing()
{
    m_jpeg.clear();
    m_picture->hide();
    m_notice->hide();
}

QSize PreviewTile::sizeHint() const
{
    return size();
}
