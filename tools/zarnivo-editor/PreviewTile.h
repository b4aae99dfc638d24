// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

class QLabel;

// One picture of the previewed question, decoded by the program's own picture code from the
// very file zarnivo-set writes, at its real size or scaled down with the preview; or, where
// there is no picture, a notice why.
class PreviewTile : public QWidget
{
    Q_OBJECT

public:
    PreviewTile(QSize designSize, QWidget *parent = nullptr);

    // Shows the JPEG file; the same bytes as shown already leave the tile as it is.
    void showPicture(const QByteArray &jpeg);
    void showNotice(const QString &text);
    void showNothing();
    // The file shown, empty while a notice is; and its bitmap, as the pupil's window shows it.
    const QByteArray &shownPicture() const { return m_jpeg; }
    const QImage &shownImage() const { return m_image; }
    // The notice shown, empty while a picture is.
    QString shownNotice() const;

    QSize designSize() const { return m_designSize; }
    // Shows the tile at `scale` of its design size, at most 1.
    void setScale(qreal scale);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize m_designSize;
    QLabel *m_notice;
    QByteArray m_jpeg;
    QImage m_image;
};
