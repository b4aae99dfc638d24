// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// A teacher's own picture, named in a question set by "Q: picture: triangle.png": any format
// Qt reads here (PNG, JPEG, BMP, GIF, SVG, …).

// Why the file at `path` cannot be a picture (missing, empty, not a picture Qt reads), or
// nothing when it can. Only its header is read.
std::optional<QString> pictureFault(const QString &path);

// The picture, scaled down to fit `room` with its proportions kept and never enlarged past its
// own size, or why it cannot be decoded.
struct TeacherPicture
{
    QImage image;
    QString fault;
};
TeacherPicture readPicture(const QString &path, QSize room);
