// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSize>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

class QImage;

// The program's only door to libjpeg's decoder. Every fatal codec error comes out as a
// PictureFailure "JPEG error #%d" with the codec's own message code; warnings and messages are
// discarded.
namespace JpegCodec {

// Codes of the program's own limits, numbered above every code of the library's table.
enum AddonCode : int {
    TooManyScans = 1000,
    ImageTooLarge = 1001,
    OverWorkBudget = 1002,
};
// The library's own code for a file whose coefficient store would exceed MaxMemory.
constexpr int OverMemoryCode = 49;

// A progressive file needs far fewer; more only make a forged file decode for a long time.
constexpr int MaxScans = 100;
// The codec's working memory, which a progressive file's coefficient store would exceed: a
// photograph of 51 Mpx in 4:4:4 needs 306 MB of it.
constexpr long MaxMemory = 320L * 1024 * 1024;

// The work of decoding a file of several scans, in units that follow its time: its coefficient
// store is cleared once and each scan passes over every 8 x 8 block of the components it
// carries, while the entropy decoder reads each byte of the scans' data, about four times as
// slowly for arithmetic coding as for Huffman coding. Measured on 51 Mpx photographs in every
// standard script, a block pass takes about 18 ns, a Huffman-coded byte 27 ns and an
// arithmetic-coded byte 100 ns: one unit is about 9 ns.
constexpr long long PassWork = 2;
constexpr long long HuffmanByteWork = 3;
constexpr long long ArithmeticByteWork = 11;

// Real pictures carry their work in their bytes: photographs take at most 6 block passes a byte
// of scan data, a flat colour 28, while a forged file's empty scans claim passes its bytes cannot
// hold. So the work allowed grows with the scan data read so far, as a zip tool's ratio limit
// does, beyond the clearing of the file's coefficient store: bytes that only fill a file
// (comments, repeated tables) earn nothing.
constexpr long long PassesPerByte = 64;
// The smaller budget of the fuzzing build, where no input may cost more than a few milliseconds.
#ifdef ZARNIVO_FUZZ_BUDGET
constexpr long long BudgetScale = 1000;
#else
constexpr long long BudgetScale = 1;
#endif
// The work any file may take before its data earns more: about 10 ms.
constexpr long long WorkForAnyFile = 1'000'000 / BudgetScale;
// The largest photograph the program reads: the codec's memory full of blocks, each passed over
// at most seven times by a standard script (4:2:0 colour, ten scans, takes 6.3 a block with the
// clearing), and a whole file of the largest size, 28 MB, of arithmetic-coded scan data.
constexpr long long LargestFileBytes = 28LL * 1024 * 1024;
constexpr long long LargestPictureBlocks = MaxMemory / (64 * 2);
constexpr long long MaxWork =
    (PassWork * 7 * LargestPictureBlocks + ArithmeticByteWork * LargestFileBytes) / BudgetScale;

// The work a file whose coefficient store takes `clearing` to clear may have taken once its
// scans have given `scanBytes` bytes of data.
constexpr long long workAllowance(long long clearing, long long scanBytes, bool arithmetic)
{
    const long long perByte =
        PassWork * PassesPerByte + (arithmetic ? ArithmeticByteWork : HuffmanByteWork);
    // Clamped first, so that no count can overflow the product.
    const long long bytes = std::min(scanBytes, MaxWork);
    return std::min(MaxWork, clearing + WorkForAnyFile + perByte * bytes);
}

struct Header
{
    int width = 0;
    int height = 0;
    bool greyscale = false;
    bool progressive = false;
    bool arithmetic = false;
};

class Decompressor;

// A file's codec: it reads the header at once, so the header is parsed once, and keeps the codec
// until the one decode. The data must outlive the reader and stay where it is.
class Reader
{
public:
    // Reads the header of non-empty data up to the first scan, requiring an image; raises a
    // PictureFailure on a fatal codec error. Empty data is taken unread, as 0 x 0: the codec
    // refuses it outright, and decode() reports that.
    explicit Reader(std::span<const std::uint8_t> data);
    ~Reader();
    Reader(Reader &&) noexcept;
    Reader &operator=(Reader &&) noexcept;

    const Header &header() const { return m_header; }

    // The picture's size when decoded at 1 / `scaleDenominator` of its own.
    QSize scaledSize(int scaleDenominator) const;

    // Decodes the top-left part of the picture that `visible` shows into `image`, as
    // QImage::Format_RGB32, the screen's own format, at 1 / `scaleDenominator` (1, 2, 4 or 8) of
    // its size. On a fatal codec error `image` keeps the rows decoded before it, then a
    // PictureFailure is raised. Called once: the codec is let go whatever the outcome.
    void decode(QSize visible, QImage &image, int scaleDenominator = 1);

    // The work the decode counted, at most MaxWork: 0 before it, and for a file of one scan,
    // which is decoded only down to its last shown row.
    long long work() const { return m_work; }

private:
    std::span<const std::uint8_t> m_data;
    std::unique_ptr<Decompressor> m_decompressor;
    Header m_header;
    long long m_work = 0;
};

// `data`, a JPEG file, rewritten without decoding it: its coefficients copied as they are into
// a baseline Huffman-coded file that holds only the top-left `shown` pixels and the iMCU past
// them that smooth upsampling reads, so that `shown` decodes to the same pixels. Read within
// the decoding budget; raises a PictureFailure on a fatal codec error.
QByteArray baselineCopy(std::span<const std::uint8_t> data, QSize shown);

} // namespace JpegCodec
