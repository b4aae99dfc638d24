// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// A transparent one-line label that sizes itself to its caption, growing to the right from its
// left edge, whenever its caption or font changes. An empty caption is measured as one blank.
// A hidden label is measured when it is shown: most start hidden, and measuring their large
// fonts would slow the program's start.
class CaptionLabel : public QWidget
{
    Q_OBJECT

public:
    CaptionLabel(const QString &caption, const QFont &font, const QColor &color,
                 QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QColor fontColor() const { return m_color; }
    void setFontColor(const QColor &color);
    // The engine's sizes are points, converted at 96 dpi.
    void setFontPointSize(int points);
    const QFont &captionFont() const { return m_font; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void captionChanged();
    void fitToCaption();

    QString m_caption;
    QFont m_font;
    QColor m_color;
    bool m_fitted = false;
};
