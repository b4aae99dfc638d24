// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegCodec.h"

#include "JpegErrorManager.h"
#include "PictureFailure.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

extern "C" {
#include <jerror.h>
}

namespace JpegCodec {
namespace {

// The codec's progress monitor, which counts the work of reading the scans against the
// allowance their data earns.
struct WorkCounter : jpeg_progress_mgr
{
    long long done;
    long long clearing;
    // The bytes of scan data read, which earn the allowance.
    long long scanBytes;
    // Where the codec stood at the last call: the bytes it had read, its scan and iMCU row.
    long long consumed;
    int scan;
    JDIMENSION row;
    std::size_t dataSize;
    bool arithmetic;
    // True only while the scans are read; the output pass is bounded by the rows shown.
    bool readingScans;
};

// Everything one codec call needs, kept together so the codec's pointers into it stay valid.
struct Session
{
    JpegErrorManager errors;
    WorkCounter work;
    jpeg_decompress_struct codec;
};

// Never shown (the user sees only the number); there so the codec can format every code.
constexpr const char *AddonMessages[] = {
    "Progressive file has more than %d scans",
    "Image too large to decode",
    "Decoding would take more work than the file's size allows",
};
static_assert(std::size(AddonMessages) == OverWorkBudget - TooManyScans + 1);
static_assert(int(TooManyScans) > int(JMSG_LASTMSGCODE));
static_assert(OverMemoryCode == JERR_NO_BACKING_STORE);

PictureFailure::Kind kindOf(int code)
{
    // Every code of the program's own is one of its limits, and so is the codec's memory.
    if (code >= TooManyScans || code == OverMemoryCode)
        return PictureFailure::Kind::OverLimits;
    switch (code) {
    case JERR_NO_SOI:
        return PictureFailure::Kind::NotJpeg;
    case JERR_INPUT_EMPTY:
        return PictureFailure::Kind::EmptyFile;
    default:
        return PictureFailure::Kind::Damaged;
    }
}

[[noreturn]] void fail(int code)
{
    throw PictureFailure::codec(kindOf(code), code);
}

[[noreturn]] void raiseFromCodec(j_common_ptr common, int code)
{
    common->err->msg_code = code;
    common->err->error_exit(common);
    std::abort(); // error_exit never returns
}

long long blocksOfAllComponents(const jpeg_decompress_struct *codec)
{
    long long blocks = 0;
    for (int c = 0; c < codec->num_components; ++c)
        blocks += static_cast<long long>(codec->comp_info[c].width_in_blocks) *
                  codec->comp_info[c].height_in_blocks;
    return blocks;
}

// The blocks of one row of the current scan, which the codec reads next: each component's rows
// of blocks in one row of MCUs.
long long blocksOfScanRow(const jpeg_decompress_struct *codec)
{
    long long blocks = 0;
    for (int c = 0; c < codec->comps_in_scan; ++c)
        blocks += static_cast<long long>(codec->cur_comp_info[c]->width_in_blocks) *
                  codec->cur_comp_info[c]->v_samp_factor;
    return blocks;
}

long long bytesRead(const jpeg_decompress_struct *codec, const WorkCounter *work)
{
    return static_cast<long long>(work->dataSize - codec->src->bytes_in_buffer);
}

// The bytes read since the last call are scan data when the codec has read one more row of the
// same scan since; otherwise it read markers, which earn nothing.
void countScanData(const jpeg_decompress_struct *codec, WorkCounter *work)
{
    const long long consumed = bytesRead(codec, work);
    if (codec->input_scan_number == work->scan && codec->input_iMCU_row == work->row + 1) {
        const long long bytes = consumed - work->consumed;
        work->scanBytes += bytes;
        work->done += bytes * (work->arithmetic ? ArithmeticByteWork : HuffmanByteWork);
    }
    work->consumed = consumed;
    work->scan = codec->input_scan_number;
    work->row = codec->input_iMCU_row;
}

// Called before each row of a scan is read (and once a scan, before its markers).
void countWork(j_common_ptr common)
{
    const auto *codec = reinterpret_cast<j_decompress_ptr>(common);
    if (codec->input_scan_number > MaxScans) {
        common->err->msg_parm.i[0] = MaxScans;
        raiseFromCodec(common, TooManyScans);
    }
    auto *work = static_cast<WorkCounter *>(codec->progress);
    if (!work->readingScans)
        return;
    countScanData(codec, work);
    const long long row = PassWork * blocksOfScanRow(codec);
    if (work->done + row > workAllowance(work->clearing, work->scanBytes, work->arithmetic))
        raiseFromCodec(common, OverWorkBudget);
    work->done += row;
}

// A file of several scans is cleared and read whole before its first row: the clearing and one
// pass over every block are work no such file can avoid, refused before any memory is set
// aside when all the data left in the file could not earn them.
void startCountingScans(j_decompress_ptr codec, WorkCounter *work)
{
    if (!jpeg_has_multiple_scans(codec))
        return;
    work->clearing = PassWork * blocksOfAllComponents(codec);
    work->consumed = bytesRead(codec, work);
    work->arithmetic = codec->arith_code;
    const long long dataLeft = static_cast<long long>(work->dataSize) - work->consumed;
    if (2 * work->clearing > workAllowance(work->clearing, dataLeft, work->arithmetic))
        raiseFromCodec(reinterpret_cast<j_common_ptr>(codec), OverWorkBudget);
    work->done = work->clearing;
    work->scanBytes = 0;
    work->scan = codec->input_scan_number;
    work->row = codec->input_iMCU_row;
    work->readingScans = true;
}

// Where decoded rows go; plain data, since it crosses the codec's longjmp.
struct RowTarget
{
    int scaleDenominator;
    std::uint8_t *bits;
    qsizetype stride;
    int width;
    int height;
    int rows;
};

void open(Session *session, const std::uint8_t *data, std::size_t size)
{
    jpeg_decompress_struct *codec = &session->codec;
    jpeg_create_decompress(codec);
    codec->mem->max_memory_to_use = MaxMemory;
    session->work.dataSize = size;
    codec->progress = &session->work;
    jpeg_mem_src(codec, data, static_cast<unsigned long>(size));
}

// QImage::Format_RGB32 is one 0xffRRGGBB word a pixel, whose bytes lie in the machine's order.
constexpr J_COLOR_SPACE NativeLayout =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

bool hasInks(const jpeg_decompress_struct *codec)
{
    return codec->jpeg_color_space == JCS_CMYK || codec->jpeg_color_space == JCS_YCCK;
}

void chooseOutput(jpeg_decompress_struct *codec, int scaleDenominator)
{
    codec->scale_num = 1;
    codec->scale_denom = unsigned(scaleDenominator);
    codec->dct_method = JDCT_ISLOW;
    codec->do_fancy_upsampling = TRUE;
    codec->do_block_smoothing = TRUE;
    // The codec writes the screen's own pixel layout, so a paint blits without converting.
    codec->out_color_space = hasInks(codec) ? JCS_CMYK : NativeLayout;
}

// Column 0 is always iMCU-aligned, so the kept columns start the cropped rows. One iMCU column
// past them lets smooth upsampling at the cut see what a full decode sees: identical pixels.
void cropTo(jpeg_decompress_struct *codec, int width)
{
    const JDIMENSION wanted = JDIMENSION(width) + JDIMENSION(codec->max_h_samp_factor * DCTSIZE);
    if (wanted >= codec->output_width)
        return;
    JDIMENSION xoffset = 0;
    JDIMENSION cropWidth = wanted;
    jpeg_crop_scanline(codec, &xoffset, &cropWidth);
}

void storeRow(const JSAMPLE *in, bool inks, std::uint8_t *out, int width)
{
    if (!inks) {
        std::memcpy(out, in, std::size_t(width) * sizeof(QRgb));
        return;
    }
    // Photo tools write CMYK inverted, as Adobe's files are: each value is already 255 - ink.
    auto *pixel = reinterpret_cast<QRgb *>(out);
    for (int x = 0; x < width; ++x, in += 4) {
        const auto shade = [&](int c) { return (in[c] * in[3] + 127) / 255; };
        pixel[x] = qRgb(shade(0), shade(1), shade(2));
    }
}

// Rows as wide as the image go straight into its scanlines, with no copy between.
void readRowsInPlace(jpeg_decompress_struct *codec, RowTarget *target, int rows)
{
    while (target->rows < rows) {
        JSAMPROW row = target->bits + target->rows * target->stride;
        if (jpeg_read_scanlines(codec, &row, 1) != 1)
            return;
        ++target->rows;
    }
}

// Cropped rows are wider than the image and ink rows need converting, so they pass a buffer.
void readRowsThroughBuffer(jpeg_decompress_struct *codec, RowTarget *target, int rows)
{
    JSAMPARRAY row = codec->mem->alloc_sarray(reinterpret_cast<j_common_ptr>(codec), JPOOL_IMAGE,
                                              codec->output_width * codec->output_components, 1);
    const bool inks = hasInks(codec);
    while (target->rows < rows && jpeg_read_scanlines(codec, row, 1) == 1) {
        storeRow(row[0], inks, target->bits + target->rows * target->stride, target->width);
        ++target->rows;
    }
}

// The two codec calls below hold no C++ object with a destructor: a fatal codec error longjmps
// back to their setjmp and would skip it. They return the codec's message code, 0 on success.

int readHeaderInto(Session *session, const std::uint8_t *data, std::size_t size, Header *header)
{
    if (setjmp(session->errors.jump))
        return session->errors.msg_code;
    open(session, data, size);
    jpeg_decompress_struct *codec = &session->codec;
    jpeg_read_header(codec, TRUE);
    header->width = int(codec->image_width);
    header->height = int(codec->image_height);
    header->greyscale = codec->jpeg_color_space == JCS_GRAYSCALE;
    header->progressive = jpeg_has_multiple_scans(codec);
    header->arithmetic = codec->arith_code;
    return 0;
}

int decodeInto(Session *session, RowTarget *target)
{
    if (setjmp(session->errors.jump))
        return session->errors.msg_code;
    jpeg_decompress_struct *codec = &session->codec;
    chooseOutput(codec, target->scaleDenominator);
    startCountingScans(codec, &session->work);
    // A file of several scans is read whole here, so it is never shown coarse.
    jpeg_start_decompress(codec);
    session->work.readingScans = false;
    cropTo(codec, target->width);
    // Rows below the kept ones are never read: the decompressor is destroyed without finishing.
    const int rows = std::min(target->height, int(codec->output_height));
    if (!hasInks(codec) && int(codec->output_width) == target->width)
        readRowsInPlace(codec, target, rows);
    else
        readRowsThroughBuffer(codec, target, rows);
    return 0;
}

QImage allocate(QSize size)
{
    // Checked before allocating, so no product of a forged header can wrap around.
    constexpr qint64 limit = std::numeric_limits<int>::max();
    if (qint64(size.width()) * size.height() * qint64(sizeof(QRgb)) > limit)
        fail(ImageTooLarge);
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        fail(ImageTooLarge);
    return image;
}

void keepRows(QImage &image, int rows)
{
    image = rows > 0 ? image.copy(0, 0, image.width(), rows) : QImage();
}

} // namespace

// Owns one session and destroys its decompressor on every path, created or not. Kept in one
// place, as the codec holds pointers into the session.
class Decompressor
{
public:
    Decompressor()
    {
        m_session.codec.err = &m_session.errors;
        m_session.errors.addon_message_table = AddonMessages;
        m_session.errors.first_addon_message = TooManyScans;
        m_session.errors.last_addon_message = OverWorkBudget;
        m_session.work.progress_monitor = countWork;
    }
    ~Decompressor() { jpeg_destroy_decompress(&m_session.codec); }
    Decompressor(const Decompressor &) = delete;
    Decompressor &operator=(const Decompressor &) = delete;

    Session *session() { return &m_session; }

private:
    Session m_session{};
};

Reader::Reader(std::span<const std::uint8_t> data)
    : m_data(data)
    , m_decompressor(std::make_unique<Decompressor>())
{
    if (m_data.empty())
        return;
    if (const int code =
            readHeaderInto(m_decompressor->session(), m_data.data(), m_data.size(), &m_header))
        fail(code);
}

Reader::~Reader() = default;
Reader::Reader(Reader &&) noexcept = default;
Reader &Reader::operator=(Reader &&) noexcept = default;

QSize Reader::scaledSize(int scaleDenominator) const
{
    // As the codec rounds: up.
    const auto scaled = [&](int length) {
        return int((qint64(length) + scaleDenominator - 1) / scaleDenominator);
    };
    return QSize(scaled(m_header.width), scaled(m_header.height));
}

void Reader::decode(QSize visible, QImage &image, int scaleDenominator)
{
    Q_ASSERT(m_decompressor);
    const std::unique_ptr<Decompressor> decompressor = std::move(m_decompressor);
    // The data may go once this returns: the codec is spent.
    const std::span<const std::uint8_t> data = std::exchange(m_data, {});
    if (data.empty()) {
        Header none;
        fail(readHeaderInto(decompressor->session(), data.data(), 0, &none));
    }
    const QSize shown = visible.boundedTo(scaledSize(scaleDenominator));
    if (shown.isEmpty())
        return;
    image = allocate(shown);
    RowTarget target{scaleDenominator, image.bits(),   image.bytesPerLine(),
                     image.width(),    image.height(), 0};
    const int code = decodeInto(decompressor->session(), &target);
    m_work = decompressor->session()->work.done;
    if (target.rows < image.height())
        keepRows(image, target.rows);
    if (code != 0)
        fail(code);
}

namespace {

// The compressor of a baseline copy and the bytes it writes, let go on every path.
class Compressor
{
public:
    explicit Compressor(JpegErrorManager *errors)
    {
        m_codec.err = errors;
        jpeg_create_compress(&m_codec);
    }
    ~Compressor()
    {
        jpeg_destroy_compress(&m_codec);
        std::free(m_out);
    }
    Compressor(const Compressor &) = delete;
    Compressor &operator=(const Compressor &) = delete;

    jpeg_compress_struct *codec() { return &m_codec; }
    unsigned char **out() { return &m_out; }
    unsigned long *outSize() { return &m_outSize; }
    QByteArray bytes() const
    {
        return QByteArray(reinterpret_cast<const char *>(m_out), qsizetype(m_outSize));
    }

private:
    jpeg_compress_struct m_codec{};
    unsigned char *m_out = nullptr;
    unsigned long m_outSize = 0;
};

// The length kept of a side of `full` pixels of which `shown` show: one iMCU past them, at an
// iMCU boundary so that every kept block is whole, and never more than the picture has.
JDIMENSION keptLength(JDIMENSION full, int shown, int iMcu)
{
    const JDIMENSION wanted = JDIMENSION(shown) + JDIMENSION(iMcu);
    const JDIMENSION whole = (wanted + JDIMENSION(iMcu) - 1) / JDIMENSION(iMcu) * JDIMENSION(iMcu);
    return std::min(full, whole);
}

// Holds no C++ object with a destructor, as the codec calls above.
int copyCoefficients(Session *session, jpeg_compress_struct *target, unsigned char **out,
                     unsigned long *outSize, const std::uint8_t *data, std::size_t size, int width,
                     int height)
{
    if (setjmp(session->errors.jump))
        return session->errors.msg_code;
    open(session, data, size);
    jpeg_decompress_struct *codec = &session->codec;
    jpeg_read_header(codec, TRUE);
    startCountingScans(codec, &session->work);
    jvirt_barray_ptr *coefficients = jpeg_read_coefficients(codec);
    session->work.readingScans = false;
    jpeg_copy_critical_parameters(codec, target);
    // Cropped from the top-left corner, the file's own blocks serve as they are, as jpegtran's
    // crop does.
    target->image_width = keptLength(codec->image_width, width, codec->max_h_samp_factor * DCTSIZE);
    target->image_height =
        keptLength(codec->image_height, height, codec->max_v_samp_factor * DCTSIZE);
    target->optimize_coding = TRUE;
    jpeg_mem_dest(target, out, outSize);
    jpeg_write_coefficients(target, coefficients);
    jpeg_finish_compress(target);
    return 0;
}

} // namespace

QByteArray baselineCopy(std::span<const std::uint8_t> data, QSize shown)
{
    Decompressor decompressor;
    Session *session = decompressor.session();
    Compressor compressor(&session->errors);
    if (const int code =
            copyCoefficients(session, compressor.codec(), compressor.out(), compressor.outSize(),
                             data.data(), data.size(), shown.width(), shown.height()))
        fail(code);
    return compressor.bytes();
}

} // namespace JpegCodec
