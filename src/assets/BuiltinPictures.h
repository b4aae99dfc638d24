// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "JpegPicture.h"

#include <QIcon>
#include <QPixmap>

// The pictures the windows carry, compiled into the program as JPEG bytes and held exactly like
// loaded ones.
namespace BuiltinPictures {

enum class Jpeg {
    TitleBanner,
    AboutPicture,
    SampleQuestion,
    SampleAnswer1,
    SampleAnswer2,
    SampleAnswer3,
    SampleAnswer4,
    SampleAnswer5,
    SampleAnswer6,
    SampleAnswer7,
    FixedTile,
    Marker,
};

// A fresh picture for one control; each control owns its own.
JpegPicture picture(Jpeg which);

// Sample answer k, k = 1..7.
JpegPicture sampleAnswer(int answer);

QPixmap menuPicture();
// The sizes the program's icon comes in, each drawn for its size (the desktop's icons).
inline constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The menu picture and the program's icon, each read when first drawn (see lazyIcon).
QIcon menuIcon();
QIcon programIcon();

} // namespace BuiltinPictures
