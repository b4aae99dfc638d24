// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class PictureBox;

// Replaces the picture of `control` with the one in the file `fileName`, a name resolved
// against the working directory. On failure raises the loader's message and leaves the control
// as it was; the file is closed on every path.
void LoadPicture(PictureBox &control, const QString &fileName);
