// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TeacherPicture.h"

#include "ExifOrientation.h"
#include "JpegCodec.h"
#include "PathTarget.h"
#include "PictureFailure.h"
#include "PictureFile.h"
#include "SvgDrawing.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(TeacherPicture)
};

constexpr qint64 MegaByte = 1024 * 1024;

// Drawing stands for SVG, plain or compressed. PNG, GIF and BMP share one path, through
// rasterFault() and decodeRaster().
enum class Kind { Jpeg, Png, Gif, Bmp, Drawing, Unknown };

bool startsWith(QByteArrayView bytes, QByteArrayView magic)
{
    return bytes.startsWith(magic);
}

// Goes by the contents, never by the file's name. The bitmap signatures come first, so a PNG or
// JPEG that happens to hold "<svg" in its metadata is still taken as a bitmap.
Kind kindOf(QByteArrayView bytes)
{
    if (startsWith(bytes, "\xFF\xD8"))
        return Kind::Jpeg;
    if (startsWith(bytes, "\x89PNG\r\n\x1A\n"))
        return Kind::Png;
    if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a"))
        return Kind::Gif;
    if (startsWith(bytes, "BM"))
        return Kind::Bmp;
    // SVG has no fixed first bytes: an XML declaration, comments or a DOCTYPE may come before the
    // element, so it is searched for near the start. Any gzip data counts as a drawing for now;
    // what it holds is found out once it is inflated and vetted.
    const qsizetype opening = std::min<qsizetype>(bytes.size(), 4096);
    if (SvgDrawing::isCompressed(bytes) ||
        QByteArray::fromRawData(bytes.data(), opening).contains("<svg"))
        return Kind::Drawing;
    return Kind::Unknown;
}

const char *qtFormat(Kind kind)
{
    switch (kind) {
    case Kind::Png:
        return "png";
    case Kind::Gif:
        return "gif";
    // The one caller, decodeRaster(), is reached only with PNG, GIF or BMP, so this stands for
    // BMP.
    default:
        return "bmp";
    }
}

// Starts from the last byte, which is the most significant. The bytes 40 01 (hexadecimal) give
// 0x0140, or 320. The caller must have checked that the bytes reach that far.
quint32 littleEndian(QByteArrayView bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

quint32 bigEndian(QByteArrayView bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

// The size a PNG, GIF or BMP header gives, or nothing when the header is cut off.
std::optional<QSize> headerSize(QByteArrayView bytes, Kind kind)
{
    switch (kind) {
    case Kind::Png:
        // The 8-byte signature, the chunk's length and its type come first, so width and height
        // lie in bytes 16 to 23, and 24 bytes are needed.
        if (bytes.size() < 24 || bytes.sliced(12, 4) != "IHDR")
            return std::nullopt;
        // PNG sides are read as unsigned; without the limit a huge one would turn negative as an
        // int and pass for a picture with no pixels.
        return QSize(int(std::min<quint32>(bigEndian(bytes, 16), INT_MAX)),
                     int(std::min<quint32>(bigEndian(bytes, 20), INT_MAX)));
    case Kind::Gif:
        if (bytes.size() < 10)
            return std::nullopt;
        return QSize(int(littleEndian(bytes, 6, 2)), int(littleEndian(bytes, 8, 2)));
    case Kind::Bmp: {
        // Enough for the longer header, whose two sides take bytes 18 to 25.
        if (bytes.size() < 26)
            return std::nullopt;
        // The old OS/2 header has 16-bit sides; the others 32-bit ones, the height negative for
        // a picture stored top row first.
        if (littleEndian(bytes, 14, 4) == 12)
            return QSize(int(littleEndian(bytes, 18, 2)), int(littleEndian(bytes, 20, 2)));
        // Read as signed, then widened before the sign is dropped: the lowest 32-bit value,
        // -2147483648, has no positive counterpart in 32 bits. It becomes 2147483648 and is then
        // limited to INT_MAX.
        const auto side = [&](qsizetype at) {
            const qint64 value = qint32(littleEndian(bytes, at, 4));
            return int(std::min<qint64>(std::abs(value), INT_MAX));
        };
        return QSize(side(18), side(22));
    }
    default:
        return std::nullopt;
    }
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

// Judges a bitmap by its header alone, so an oversized one is refused before memory is set aside
// for its pixels. Damage further in shows only when it is decoded.
std::optional<QString> rasterFault(QByteArrayView bytes, Kind kind)
{
    const std::optional<QSize> size = headerSize(bytes, kind);
    if (!size)
        return Texts::tr("a damaged picture: its header is cut off");
    if (size->isEmpty())
        return Texts::tr("a picture with no pixels");
    // Multiplied in 64 bits, since 60,000 × 60,000 is 3,600,000,000, more than an int holds.
    if (qint64(size->width()) * size->height() > MaxTeacherPicturePixels)
        return Texts::tr("%1 pixels, more than the %2 megapixels a picture may have; save "
                         "it smaller (it is shown at most a few hundred pixels wide)")
            .arg(sizeText(*size))
            .arg(MaxTeacherPicturePixels / 1'000'000);
    return std::nullopt;
}

QString jpegFault(const PictureFailure &failure)
{
    // The codec's limits each get advice of their own; any other failure is passed on in the
    // codec's words.
    switch (failure.codecCode()) {
    case JpegCodec::OverWorkBudget:
        return Texts::tr("a JPEG picture whose scans claim far more decoding work than their "
                         "data holds (JPEG error #1002), as only a damaged or forged file's "
                         "do; save it again as a new JPEG or PNG file");
    case JpegCodec::TooManyScans:
        return Texts::tr("a JPEG picture of more than %1 scans (JPEG error #1000); save it "
                         "again as a new JPEG or PNG file")
            .arg(JpegCodec::MaxScans);
    case JpegCodec::OverMemoryCode:
        return Texts::tr("a progressive JPEG picture whose decoding needs more than %1 MB "
                         "(JPEG error #49); save it smaller, or as a baseline JPEG")
            .arg(JpegCodec::MaxMemory / MegaByte);
    default:
        return Texts::tr("a damaged or unsupported JPEG picture (%1); save it again")
            .arg(failure.message());
    }
}

// Why a name does not lead to a regular file that can be read, in the system's terms.
QString unreadable(const QString &path, const PictureFailure &failure)
{
    // The path is looked at again after reading it has failed, to find a reason the teacher can
    // act on. Faults of the name or link come first, so the size limit and the plain system
    // message are left for regular files.
    const PathTarget target = lookAtPath(path);
    if (!target.exists)
        return Texts::tr("there is no such file; check the name, which is read beside the "
                         "text");
    if (target.link == PathTarget::Link::Loops)
        return Texts::tr("a symbolic link that leads round in a loop; point it at the "
                         "picture");
    if (target.link == PathTarget::Link::Dangling)
        return Texts::tr("a symbolic link to a file that does not exist");
    if (!target.regular)
        return Texts::tr("%1, not a picture file; name a picture file").arg(target.typeName);
    if (failure.kind() == PictureFailure::Kind::FileTooLarge)
        return Texts::tr("larger than %1 MB, the largest picture file read; save it smaller")
            .arg(MaxPictureFileBytes / MegaByte);
    return Texts::tr("cannot be read (%1)").arg(failure.message());
}

// A file's bytes, read within the program's file cap, with what they are.
struct PictureBytes
{
    JpegPicture::Bytes data;
    Kind kind = Kind::Unknown;
    QString fault;

    // Points into `data` without copying it, so it holds only while this object lives and its data
    // is unchanged.
    QByteArrayView view() const
    {
        return QByteArrayView(reinterpret_cast<const char *>(data.data()), qsizetype(data.size()));
    }
};

// Turns a failed reading into a fault text, so callers have no exception to catch. They must look
// at `fault` before using the data or the kind.
PictureBytes readBytes(const QString &path)
{
    PictureBytes bytes;
    try {
        bytes.data = readRegularFile(path);
    } catch (const PictureFailure &failure) {
        bytes.fault = unreadable(path, failure);
        return bytes;
    }
    bytes.kind = kindOf(bytes.view());
    // Tested ahead of the kind, because an empty file is of unknown kind too and would get the
    // less helpful message.
    if (bytes.data.empty())
        bytes.fault = Texts::tr("an empty file");
    else if (bytes.kind == Kind::Unknown)
        bytes.fault = Texts::tr("not a picture of a kind that can be read; save it as PNG, "
                                "JPEG, GIF, BMP or SVG");
    return bytes;
}

// The smallest a JPEG picture may be decoded at and still fill `room` as its own size would.
int scaleDenominatorFor(const JpegCodec::Reader &reader, QSize room)
{
    const QSize own = reader.scaledSize(1);
    // Neither side is asked to be larger than the picture's own, so full size always satisfies it
    // and the loop can end at 1 without a test.
    const QSize needed = own.boundedTo(room);
    int denominator = 8;
    // Tries an eighth, a quarter, then a half. For 4000 × 3000 in a room of 500 × 500, an eighth
    // gives 500 × 375, which is too low, and a quarter gives 1000 × 750, so the answer is 4.
    while (denominator > 1) {
        const QSize scaled = reader.scaledSize(denominator);
        if (scaled.width() >= needed.width() && scaled.height() >= needed.height())
            break;
        denominator /= 2;
    }
    return denominator;
}

TeacherPicture decodeJpeg(std::span<const std::uint8_t> data, QSize room)
{
    try {
        JpegCodec::Reader reader(data);
        const int orientation = ExifOrientation::of(data);
        // The scale is chosen on the sides as stored. If the orientation swaps them, the room is
        // turned to match: 300 × 200 becomes 200 × 300.
        const QSize upright = ExifOrientation::swapsSides(orientation) ? room.transposed() : room;
        const int denominator = scaleDenominatorFor(reader, upright);
        QImage image;
        reader.decode(reader.scaledSize(denominator), image, denominator);
        // Turned upright only after decoding, when the image is already reduced. It may still be
        // larger than the room; readPicture() does the exact fitting.
        return {ExifOrientation::upright(image, orientation), {}};
    } catch (const PictureFailure &failure) {
        return {{}, jpegFault(failure)};
    }
}

// The pictures a drawing carries are judged as pictures of their own; a drawing may not carry
// another drawing, whose own references nothing would look through.
std::optional<QString> embeddedFault(QByteArrayView bytes)
{
    const Kind kind = kindOf(bytes);
    if (kind == Kind::Unknown || kind == Kind::Drawing)
        return Texts::tr("an SVG drawing that carries a picture of a kind that cannot be "
                         "read; embed PNG, JPEG, GIF or BMP pictures only");
    if (kind == Kind::Jpeg) {
        const auto data = std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()),
                                    std::size_t(bytes.size()));
        // A JPEG is really decoded here, so that faults in its data are found and not just those
        // in its header. The tiny room asks for the smallest scale, which keeps the image thrown
        // away afterwards small.
        if (const QString fault = decodeJpeg(data, QSize(1, 1)).fault; !fault.isEmpty())
            return Texts::tr("an SVG drawing that carries %1").arg(fault);
        return std::nullopt;
    }
    if (const std::optional<QString> fault = rasterFault(bytes, kind))
        return Texts::tr("an SVG drawing that carries %1").arg(*fault);
    return std::nullopt;
}

std::optional<QString> drawingFault(const QByteArray &xml)
{
    const SvgDrawing::Vetting vetting = SvgDrawing::vet(xml);
    if (!vetting.fault.isEmpty())
        return vetting.fault;
    // Reached only when the drawing was read to its end without a fault, so the list is complete.
    // The first bad picture decides.
    for (const QByteArray &picture : vetting.embedded) {
        if (std::optional<QString> fault = embeddedFault(picture))
            return fault;
    }
    return std::nullopt;
}

// Qt's readers refuse to allocate more than the largest picture allowed, also for a picture
// inside a drawing.
void limitQtAllocations()
{
    // A static initializer runs just once, even with several threads, so both public functions can
    // call this first at little cost.
    static const bool limited = [] {
        // Qt takes the limit in megabytes, and a pixel is counted as 4 bytes. Rounding up keeps
        // the largest allowed picture within it: a cap of 10 million pixels would give 38.1, hence
        // 39.
        QImageReader::setAllocationLimit(
            int(std::ceil(double(MaxTeacherPicturePixels) * 4 / MegaByte)));
        return true;
    }();
    Q_UNUSED(limited);
}

TeacherPicture decodeRaster(const PictureBytes &bytes, QSize room)
{
    // Wraps the bytes without copying them; `bytes` belongs to the caller and outlives the reader.
    QByteArray data = QByteArray::fromRawData(bytes.view().data(), bytes.view().size());
    QBuffer buffer(&data);
    QImageReader reader(&buffer, qtFormat(bytes.kind));
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    // Set before reading, so the reader delivers the smaller image itself: 1200 × 800 in a room of
    // 300 × 300 comes out as 300 × 200. A picture that fits already, or whose size the reader
    // cannot tell, is read at its own size.
    if (size.isValid() && (size.width() > room.width() || size.height() > room.height()))
        reader.setScaledSize(size.scaled(room, Qt::KeepAspectRatio));
    // Reads one image, so an animated GIF gives its first frame.
    QImage image = reader.read();
    if (image.isNull())
        return {
            {},
            Texts::tr("a damaged picture that cannot be decoded (%1)").arg(reader.errorString())};
    return {image, {}};
}

TeacherPicture decoded(const PictureBytes &bytes, QSize room)
{
    switch (bytes.kind) {
    case Kind::Jpeg:
        return decodeJpeg(bytes.data, room);
    case Kind::Drawing: {
        const SvgDrawing::Text text = SvgDrawing::textOf(bytes.view());
        if (!text.fault.isEmpty())
            return {{}, text.fault};
        // Has to come before draw(), which does no looking through of its own.
        if (const std::optional<QString> fault = drawingFault(text.xml))
            return {{}, *fault};
        const SvgDrawing::Drawn drawn = SvgDrawing::draw(text.xml, room);
        return {drawn.image, drawn.fault};
    }
    // Unknown files were refused by readBytes(), so only PNG, GIF and BMP arrive here.
    default:
        if (const std::optional<QString> fault = rasterFault(bytes.view(), bytes.kind))
            return {{}, *fault};
        return decodeRaster(bytes, room);
    }
}

} // namespace

// Makes the same early checks as readPicture() but leaves out the final decoding or drawing. A
// picture can therefore pass here and still fail there, for instance when its pixel data is
// damaged or a drawing has no size.
std::optional<QString> pictureFault(const QString &path)
{
    limitQtAllocations();
    const PictureBytes bytes = readBytes(path);
    if (!bytes.fault.isEmpty())
        return bytes.fault;
    switch (bytes.kind) {
    case Kind::Jpeg:
        try {
            // Constructing the reader is the whole check: it throws if it cannot accept the
            // picture, and nothing is decoded.
            JpegCodec::Reader reader(bytes.data);
        } catch (const PictureFailure &failure) {
            return jpegFault(failure);
        }
        return std::nullopt;
    case Kind::Drawing: {
        const SvgDrawing::Text text = SvgDrawing::textOf(bytes.view());
        if (!text.fault.isEmpty())
            return text.fault;
        return drawingFault(text.xml);
    }
    default:
        return rasterFault(bytes.view(), bytes.kind);
    }
}

namespace {

// The size a picture of `size` is shown at in `room`, its proportions kept: a drawing fills it,
// a bitmap is made smaller to fit or larger, smoothly, by at most MostPictureEnlargement.
QSize shownSize(QSize size, QSize room, bool vector)
{
    const QSize filling = size.scaled(room, Qt::KeepAspectRatio);
    // Comparing widths is enough, since both sizes have the same proportions. A bitmap that has to
    // shrink or keep its size simply takes the filling size.
    if (vector || filling.width() <= size.width())
        return filling;
    // If the largest enlargement were 2, a 100 × 50 bitmap in a room of 600 × 600 would be shown
    // at 200 × 100 and not at the filling 600 × 300.
    const QSize enlarged = (QSizeF(size) * MostPictureEnlargement).toSize();
    return filling.width() <= enlarged.width() ? filling : enlarged;
}

} // namespace

// Reads, decodes, fits and flattens a picture in that order; a fault at any step is returned with
// no image.
TeacherPicture readPicture(const QString &path, QSize room)
{
    limitQtAllocations();
    const PictureBytes bytes = readBytes(path);
    if (!bytes.fault.isEmpty())
        return {{}, bytes.fault};
    TeacherPicture picture = decoded(bytes, room);
    if (!picture.fault.isEmpty())
        return picture;
    QImage image = std::move(picture.image);
    // Works from the decoded size, which may already be reduced. A reduced JPEG still covers the
    // size needed, so it is not enlarged again by mistake.
    const QSize shown = shownSize(image.size(), room, bytes.kind == Kind::Drawing);
    // An image that came out at the right size is not resampled, which would cost time and
    // sharpness.
    if (image.size() != shown)
        image = image.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // On the picture's white, as a transparent drawing is meant to be seen.
    QImage onWhite(image.size(), QImage::Format_RGB32);
    // The format has no transparency and a new image has undefined pixels, so the white must be
    // laid down before the picture goes over it.
    onWhite.fill(Qt::white);
    // The temporary painter ends with this statement, so nothing is still painting on the image
    // when it is returned.
    QPainter(&onWhite).drawImage(0, 0, image);
    return {onWhite, {}};
}
