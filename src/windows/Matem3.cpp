// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Matem3.h"

#include "BuiltinPictures.h"
#include "JpegPicture.h"
#include "PictureBox.h"
#include "PicturePlaces.h"

#include <QPalette>

TPro::TPro(QWidget *parent)
    : DialogWindow(QStringLiteral("Про програму"), {109, 75}, PicturePlaces::AboutClient,
                   QPalette::Button, parent)
{
    // Created in this order so that I2 lies over I1 where they overlap.
    I1 = createPicture(QStringLiteral("I1"), PicturePlaces::AboutTitle.control);
    I2 = createPicture(QStringLiteral("I2"), PicturePlaces::AboutPicture.control);
}

PictureBox *TPro::createPicture(const QString &name, QRect bounds)
{
    auto *picture = new PictureBox(this);
    picture->setObjectName(name);
    picture->setGeometry(bounds);
    picture->setPicture(BuiltinPictures::picture(BuiltinPictures::Jpeg::AboutPicture));
    return picture;
}
