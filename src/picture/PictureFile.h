// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "JpegPicture.h"

#include <QString>

#include <cstdint>

// The largest picture file read: at quality 95 the densest photographs of Debian's wallpapers
// take 0.57 bytes a pixel, so this holds about 51 Mpx, more than most cameras' sensors; a
// question's eight files of this size keep the program under 300 MB, beside the coefficient
// store of the progressive one being decoded (JpegCodec::MaxMemory). A larger file fails before
// any memory is set aside.
constexpr std::uint64_t MaxPictureFileBytes = 28 * 1024 * 1024;

// Reads the picture file `fileName`, a name resolved against the working directory, as the
// program reads every picture: its kind from the extension, the whole file, then the header.
// Raises a PictureFailure, with the loader's message, when any of that fails; the file is
// closed on every path. Nothing is decoded yet. Needs no widget and no application object.
JpegPicture readPictureFile(const QString &fileName);

// The first steps of readPictureFile: the kind from the extension and the whole file, with
// the same failures, for a caller that looks at the bytes before the picture takes them.
JpegPicture::Bytes readPictureBytes(const QString &fileName);

// The whole of the regular file `fileName`, of any kind, read as a picture file is: never a
// folder, a device or a pipe, never more than MaxPictureFileBytes. Raises a PictureFailure with
// the loader's message when it cannot be read.
JpegPicture::Bytes readRegularFile(const QString &fileName);
