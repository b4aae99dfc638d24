// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SvgDrawing.h"

// SvgDrawing for a build without Qt SVG (the one for Windows, for which Debian serves no source of
// it): a drawing, plain or compressed, is known for what it is and refused with what to do.
namespace SvgDrawing {
namespace {

QString refusal()
{
    return QStringLiteral("an SVG drawing, which this build of Zarnivo cannot read: save the "
                          "drawing as PNG and name that file instead");
}

} // namespace

bool isCompressed(QByteArrayView bytes)
{
    return bytes.size() >= 2 && quint8(bytes[0]) == 0x1f && quint8(bytes[1]) == 0x8b;
}

Text textOf(QByteArrayView)
{
    return {{}, refusal()};
}

Vetting vet(const QByteArray &)
{
    return {refusal(), {}};
}

Drawn draw(const QByteArray &, QSize)
{
    return {{}, refusal()};
}

} // namespace SvgDrawing
