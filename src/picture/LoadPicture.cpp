// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/LoadPicture.h"

#include "picture/PictureBox.h"
#include "picture/PictureFile.h"

void LoadPicture(PictureBox &control, const QString &fileName)
{
    control.setPicture(readPictureFile(fileName));
}
