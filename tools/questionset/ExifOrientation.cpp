// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExifOrientation.h"

#include <QTransform>

#include <cstddef>
#include <cstring>

namespace ExifOrientation {
namespace {

constexpr std::uint8_t Marker = 0xFF;
constexpr std::uint8_t StartOfScan = 0xDA;
constexpr std::uint8_t App1 = 0xE1;
constexpr std::uint16_t OrientationTag = 0x0112;
constexpr int Upright = 1;

// Reads the numbers of a TIFF block in its own byte order; out of range reads give 0.
class TiffBlock
{
public:
    explicit TiffBlock(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
        , m_bigEndian(bytes.size() >= 2 && bytes[0] == 'M' && bytes[1] == 'M')
    {}

    // Takes the most significant byte first, whichever end it is stored at: the little-endian
    // bytes 12 01 are read from the back and give 0x0112.
    std::uint32_t number(std::size_t at, int size) const
    {
        if (at + std::size_t(size) > m_bytes.size())
            return 0;
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            const std::uint8_t byte = m_bytes[at + std::size_t(m_bigEndian ? i : size - 1 - i)];
            value = value << 8 | byte;
        }
        return value;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    bool m_bigEndian;
};

// Offsets count from the start of `tiff`. A directory that lies outside it reads as having 0
// entries, which ends in Upright.
int orientationInTiff(std::span<const std::uint8_t> tiff)
{
    const TiffBlock block(tiff);
    const std::size_t directory = block.number(4, 4);
    const std::uint32_t entries = block.number(directory, 2);
    for (std::uint32_t entry = 0; entry < entries; ++entry) {
        // The directory starts with a two-byte count, and each entry takes 12 bytes. The count
        // comes from the file, so the check below ends the loop where the data does.
        const std::size_t at = directory + 2 + 12 * std::size_t(entry);
        if (at + 12 > tiff.size())
            break;
        if (block.number(at, 2) == OrientationTag) {
            // An entry's value field starts at its byte 8; a SHORT fills the first two bytes of it
            // in either byte order.
            const int value = int(block.number(at + 8, 2));
            return value >= 1 && value <= 8 ? value : Upright;
        }
    }
    return Upright;
}

} // namespace

int of(std::span<const std::uint8_t> jpeg)
{
    static constexpr char Identifier[] = {'E', 'x', 'i', 'f', 0, 0};
    std::size_t at = 2; // after the start-of-image marker
    while (at + 4 <= jpeg.size() && jpeg[at] == Marker && jpeg[at + 1] != StartOfScan) {
        // Always big-endian, unlike the TIFF block inside. The length counts its own two bytes but
        // not the marker's: a segment at 2 of length 16 is followed by one at 20.
        const std::size_t length = std::size_t(jpeg[at + 2]) << 8 | jpeg[at + 3];
        const std::size_t payload = at + 4;
        // A segment cut off by the end of the file is read as far as it goes.
        const std::size_t end = std::min(jpeg.size(), at + 2 + length);
        if (jpeg[at + 1] == App1 && payload + sizeof Identifier <= end &&
            std::memcmp(jpeg.data() + payload, Identifier, sizeof Identifier) == 0)
            return orientationInTiff(
                jpeg.subspan(payload + sizeof Identifier, end - payload - sizeof Identifier));
        // Even a length of 0 moves on by two bytes, so the loop comes to an end.
        at += 2 + length;
    }
    return Upright;
}

QImage upright(const QImage &image, int orientation)
{
    // Exif's order: mirrored first, then turned clockwise.
    const bool mirrored =
        orientation == 2 || orientation == 4 || orientation == 5 || orientation == 7;
    // Indexed by orientation, with a filler at 0: 6 is turned by 90 degrees, 5 is mirrored and
    // turned by 270. A value outside 1 to 8 leaves the image as it is.
    const int degrees[] = {0, 0, 0, 180, 180, 270, 90, 90, 270};
    const int turn = orientation >= 1 && orientation <= 8 ? degrees[orientation] : 0;
    const QImage flipped = mirrored ? image.mirrored(true, false) : image;
    return turn == 0 ? flipped : flipped.transformed(QTransform().rotate(turn));
}

} // namespace ExifOrientation
