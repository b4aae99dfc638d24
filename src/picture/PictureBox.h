// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <memory>

class JpegPicture;
class QImage;

// A picture control: shows its picture at natural size from its top-left corner, clipped to
// its bounds, and paints nothing where the picture does not reach. A load never changes its
// bounds or its visibility.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    // Replaces the picture (discarding the previous one, whose bitmap memory the new one decodes
    // into) and schedules a repaint.
    void setPicture(std::unique_ptr<JpegPicture> picture);
    // Shows the picture `other` shows, decoded once for both; `other` must have this size.
    void sharePictureOf(const PictureBox &other);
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

    std::shared_ptr<JpegPicture> m_picture;
    bool m_pressed = false;
};
