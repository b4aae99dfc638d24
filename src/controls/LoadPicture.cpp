// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadPicture.h"

#include "PictureBox.h"
#include "PictureFile.h"

void LoadPicture(PictureBox &control, const QString &fileName)
{
    control.setPicture(readPictureFile(fileName));
}
