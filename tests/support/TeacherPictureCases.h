// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

// A teacher's pictures as a hostile sender would make them, for the tests, the fuzz seeds and
// the benchmarks.
namespace TeacherPictureCases {

QByteArray gzipped(const QByteArray &bytes);
// An SVG drawing of 200 x 50 holding `inside`, after `preamble`.
QByteArray drawing(const QByteArray &inside, const QByteArray &preamble = {});
// A drawing whose one <image> names `address`.
QByteArray imageNaming(const QByteArray &address);
QByteArray pngOf(QSize size);

enum class Setup { File, Pipe, LinkLoop };

// A picture: line's picture, what stands under its name and the fault zarnivo-set gives.
struct Case
{
    const char *row = "";
    QString name;
    Setup setup = Setup::File;
    QByteArray bytes;
    QString fault;
};

// The pictures every limit of the teacher's picture readers refuses, one row a limit.
QList<Case> hostile();

// Makes what stands under `picture.name` in `folder`; false when the system refuses it. A name
// that is a full path (a device) is left as it is.
bool make(const QString &folder, const Case &picture);

} // namespace TeacherPictureCases
