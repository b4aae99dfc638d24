// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>

// The least work a picture can cost: libjpeg's header read and full decode from memory, with
// the codec's defaults (block smoothing, accurate integer IDCT, fancy upsampling, RGB out).
// The files are the benchmark's own, so a codec error means the benchmark is broken: it aborts.
std::unique_ptr<std::uint8_t[]> decodeFully(const QByteArray &file);
