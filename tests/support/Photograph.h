// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>

// A camera-like scene for the tests and the benchmarks: smooth colour fields, mid-scale texture
// and sensor noise, so that it compresses about as well as a real photograph (about 0.25 bytes
// a pixel at quality 92). Drawn afresh, so no large picture needs keeping.
QImage photograph(QSize size, unsigned seed = 1);
