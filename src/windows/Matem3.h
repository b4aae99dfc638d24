// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DialogWindow.h"

class PictureBox;
class QRect;

// The about window: the built-in title picture above a picture the user puts beside the
// program. Closing it only hides it.
class TPro : public DialogWindow
{
    Q_OBJECT

public:
    explicit TPro(QWidget *parent = nullptr);

    PictureBox *I1 = nullptr;
    PictureBox *I2 = nullptr;

private:
    PictureBox *createPicture(const QString &name, QRect bounds);
};
