// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QWidget>

class PictureBox;
class QLabel;

// One picture of the previewed question at its real size, decoded by the program's own picture
// code from the very file zarnivo-set writes; or, where there is no picture, a notice why.
class PreviewTile : public QWidget
{
    Q_OBJECT

public:
    PreviewTile(QSize size, QWidget *parent = nullptr);

    // Shows the JPEG file; the same bytes as shown already leave the tile as it is.
    void showPicture(const QByteArray &jpeg);
    void showNotice(const QString &text);
    void showNothing();
    // The file shown, empty while a notice is.
    const QByteArray &shownPicture() const { return m_jpeg; }

    QSize sizeHint() const override;

private:
    PictureBox *m_picture;
    QLabel *m_notice;
    QByteArray m_jpeg;
};
