// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <memory>

class JpegPicture;
class QImage;
class QPainter;
class QRegion;

// A picture control: shows its picture at natural size from its top-left corner, clipped to
// its bounds, and where the picture does not reach, what lies beneath. A load never changes its
// bounds or its visibility.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    // Replaces the picture and schedules a repaint. The previous one is let go; another control
    // may still show it.
    void setPicture(JpegPicture picture);
    // Shows the picture `other` shows, decoded once for both; `other` must have this size.
    void sharePictureOf(const PictureBox &other);
    // The picture shown, or none.
    JpegPicture *picture() const { return m_picture.get(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The picture's bitmap for this control's size; a decoding failure is reported later.
    const QImage &decodedImage();

    // Shared with the controls that show the same picture.
    std::shared_ptr<JpegPicture> m_picture;
    bool m_pressed = false;
};
