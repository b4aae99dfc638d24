// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// A teacher's own picture, named in a question set by "Q: picture: triangle.png": a PNG, JPEG,
// GIF or BMP picture or an SVG drawing (also compressed, .svgz), told apart by its contents. Each
// is read within bounds, whatever the file holds: a JPEG through the program's own budgeted
// codec, the others with their size read from their header first, a drawing looked through
// before it is drawn (see SvgDrawing).

// The most pixels a PNG, GIF or BMP picture may have: it is decoded whole, four bytes a pixel.
constexpr qint64 MaxTeacherPicturePixels = 25'000'000;

// Why the file at `path` cannot be a picture (missing, not a regular file, of another kind, over
// a limit, damaged), in words that say what to do, or nothing when it can. Reads the file and
// its header, and looks a drawing through, without decoding.
std::optional<QString> pictureFault(const QString &path);

// A bitmap smaller than its room is shown at most this many times its own size: beyond it, its
// pixels would show as blurred blocks.
constexpr double MostPictureEnlargement = 2.0;

// The picture, upright as its camera's orientation says, fitted to `room` with its proportions
// kept, on white; or why it cannot be decoded. A drawing (SVG) is drawn at the size that fills
// the room, a bitmap scaled down to fit or, smoothly, up by at most MostPictureEnlargement.
struct TeacherPicture
{
    QImage image;
    QString fault;
};
TeacherPicture readPicture(const QString &path, QSize room);
