// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Pictures like the ones a teacher puts beside the program, drawn afresh for every run.
namespace BenchPictures {

// A formula in black on white inside a scalloped border, the look of the question pictures.
QImage formula(QSize size, const QString &text);

} // namespace BenchPictures
