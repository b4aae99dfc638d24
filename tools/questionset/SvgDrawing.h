// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// A teacher's SVG drawing, read within bounds: its text is looked through before Qt SVG draws
// it, so that it names nothing outside itself (no file, device, pipe or address, not the
// drawing itself) and cannot make the drawing take unbounded time or memory.
namespace SvgDrawing {

// The most text a drawing may hold, also once a compressed one is inflated.
constexpr qsizetype MaxTextBytes = 4 * 1024 * 1024;
// The most elements it may draw, each copy that <use> makes counted, and how deep they nest.
constexpr int MaxElements = 20'000;
constexpr int MaxDepth = 64;

// Whether `bytes` begin as a gzip stream does: a compressed drawing (.svgz).
bool isCompressed(QByteArrayView bytes);

struct Text
{
    QByteArray xml;
    QString fault; // why it cannot be inflated; empty when it was
};
// The drawing's text: `bytes` themselves, or inflated from gzip, never more than MaxTextBytes.
Text textOf(QByteArrayView bytes);

struct Vetting
{
    QString fault;              // what is wrong with the drawing; empty when nothing is
    QList<QByteArray> embedded; // the pictures it carries as data: addresses, decoded
};
// Looks the drawing through without drawing it.
Vetting vet(const QByteArray &xml);

struct Drawn
{
    QImage image; // transparent where the drawing draws nothing
    QString fault;
};
// Draws a vetted drawing at the size that fills `room`, its proportions kept.
Drawn draw(const QByteArray &xml, QSize room);

} // namespace SvgDrawing
