// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>
#include <QWidget>

class QPoint;
class QSize;

// A secondary window of the program: a fixed size at a fixed place, a caption and a close
// button only. Closing it only hides it, and never ends the program.
class DialogWindow : public QWidget
{
    Q_OBJECT

public:
    DialogWindow(const QString &caption, QPoint outerTopLeft, QSize clientSize,
                 QPalette::ColorRole background, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
