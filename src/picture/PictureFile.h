// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/JpegPicture.h"

#include <QString>

// Reads the picture file `fileName`, a name resolved against the working directory, as the
// program reads every picture: its kind from the extension, the whole file, then the header.
// Raises a PictureFailure, with the loader's message, when any of that fails; the file is
// closed on every path. Nothing is decoded yet. Needs no widget and no application object.
JpegPicture readPictureFile(const QString &fileName);
