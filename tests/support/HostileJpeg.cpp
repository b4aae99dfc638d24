// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileJpeg.h"

#include "JpegWriter.h"

#include <QByteArrayView>
#include <QImage>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace HostileJpeg {
namespace {

constexpr quint8 Marker = 0xFF;
constexpr quint8 StartOfImage = 0xD8;
constexpr quint8 EndOfImage = 0xD9;
constexpr quint8 QuantisationTable = 0xDB;
constexpr quint8 ProgressiveArithmeticFrame = 0xCA;
constexpr quint8 StartOfScan = 0xDA;
constexpr quint8 Comment = 0xFE;
// A segment's length field counts itself.
constexpr qsizetype MaxSegmentPayload = 0xFFFF - 2;

bool isFrameHeader(quint8 marker)
{
    // SOF0..SOF15 less DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The offset of the frame header, found by walking the segments before it.
qsizetype frameHeader(const QByteArray &jpeg)
{
    qsizetype at = 2; // after SOI
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == Marker) {
        const quint8 marker = quint8(jpeg[at + 1]);
        if (isFrameHeader(marker))
            return at;
        if (marker == StartOfScan)
            break;
        at += 2 + (quint8(jpeg[at + 2]) << 8 | quint8(jpeg[at + 3]));
    }
    throw std::invalid_argument("no frame header before the first scan");
}

void appendBigEndian16(QByteArray &bytes, int value)
{
    bytes += char((value >> 8) & 0xFF);
    bytes += char(value & 0xFF);
}

void appendSegment(QByteArray &bytes, quint8 marker, const QByteArray &payload)
{
    bytes += char(Marker);
    bytes += char(marker);
    appendBigEndian16(bytes, int(payload.size()) + 2);
    bytes += payload;
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes += char(value);
    return bytes;
}

// One scan of component 1 over the coefficients first..last, at successive-approximation bits
// high (the bit refined, 0 on a first pass) and low.
QByteArray scanHeader(int first, int last, int high, int low)
{
    return bytesOf({1, 1, 0x00, first, last, high << 4 | low});
}

// Comment segments of `bytes` bytes in all.
QByteArray commentSegments(qsizetype bytes)
{
    QByteArray comments;
    for (qsizetype left = bytes; left > 0;) {
        // Each segment costs its marker and length, 4 bytes of the total.
        const qsizetype payload = std::clamp<qsizetype>(left - 4, 0, MaxSegmentPayload);
        appendSegment(comments, Comment, QByteArray(payload, 'z'));
        left -= payload + 4;
    }
    return comments;
}

} // namespace

QByteArray claimingSize(const QByteArray &jpeg, int width, int height)
{
    QByteArray forged = jpeg;
    const qsizetype frame = frameHeader(forged);
    forged[frame + 5] = char((height >> 8) & 0xFF);
    forged[frame + 6] = char(height & 0xFF);
    forged[frame + 7] = char((width >> 8) & 0xFF);
    forged[frame + 8] = char(width & 0xFF);
    return forged;
}

QByteArray withRepeatedLastScan(const QByteArray &jpeg, int copies)
{
    const qsizetype lastScan = jpeg.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
    const qsizetype endOfImage = jpeg.size() - 2;
    if (lastScan < 0 || endOfImage <= lastScan)
        throw std::invalid_argument("no scan to repeat");
    const QByteArray scan = jpeg.mid(lastScan, endOfImage - lastScan);
    return jpeg.left(endOfImage) + scan.repeated(copies) + jpeg.right(2);
}

QByteArray withComments(const QByteArray &jpeg, qsizetype bytes)
{
    return jpeg.left(2) + commentSegments(bytes) + jpeg.mid(2);
}

QByteArray costlyProgressive(int width, int height, int scans, qsizetype dataPerScan)
{
    // Arithmetic-coded data is any bytes but a marker's.
    QByteArray data(dataPerScan, Qt::Uninitialized);
    for (qsizetype index = 0; index < data.size(); ++index)
        data[index] = char((index * 97 + 13) % 255);
    QByteArray bytes = bytesOf({Marker, StartOfImage});
    appendSegment(bytes, QuantisationTable, bytesOf({0}) + QByteArray(64, char(1)));
    QByteArray frame = bytesOf({8});
    appendBigEndian16(frame, height);
    appendBigEndian16(frame, width);
    frame += bytesOf({1, 1, 0x11, 0});
    appendSegment(bytes, ProgressiveArithmeticFrame, frame);
    appendSegment(bytes, StartOfScan, scanHeader(0, 0, 0, 0));
    if (scans > 1)
        appendSegment(bytes, StartOfScan, scanHeader(1, 63, 0, 1));
    for (int scan = 2; scan < scans; ++scan) {
        appendSegment(bytes, StartOfScan, scanHeader(1, 63, 1, 0));
        bytes += data;
    }
    return bytes + bytesOf({Marker, EndOfImage});
}

QByteArray overCodecMemory()
{
    QImage tile(64, 64, QImage::Format_RGB888);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) * 4));
    const QByteArray progressive = encodeJpeg(tile, {.progressive = true});
    // Comments after the scans, which the decode never reaches, give it bytes enough for the
    // work its header claims.
    const QByteArray claimed = claimingSize(progressive, 12000, 12000);
    return claimed.chopped(2) + commentSegments(200'000) + claimed.right(2);
}

} // namespace HostileJpeg
