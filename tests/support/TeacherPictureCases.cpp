// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TeacherPictureCases.h"

#include "HostileJpeg.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace TeacherPictureCases {

// Compresses in a single deflate() call, which can finish because the output buffer is sized for
// the worst case beforehand and cut to the real length afterwards.
QByteArray gzipped(const QByteArray &bytes)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // Asked after deflateInit2(), since the bound depends on the stream's settings and wrapper.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    // The cast only suits zlib's non-const field; deflate() reads its input without changing it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// The preamble goes before the root element, where XML wants its declaration and DOCTYPE. Neither
// argument is escaped, so callers pass finished markup; the xlink prefix is declared here for the
// cases that use xlink:href.
QByteArray drawing(const QByteArray &inside, const QByteArray &preamble)
{
    return preamble +
           "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "width='200' height='50'>" +
           inside + "</svg>";
}

// The address lands unescaped between single quotes, so it must not hold an apostrophe, an
// ampersand or a less-than sign.
QByteArray imageNaming(const QByteArray &address)
{
    return drawing("<image width='10' height='10' xlink:href='" + address + "'/>");
}

QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so without this the bytes could differ from run to
    // run.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

namespace {

// A PNG whose header claims `width` x `height`: never decoded, so its checksum does not matter.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray bytes = pngOf({8, 8});
    // The 8-byte signature and the header chunk's length and type take 16 bytes, so the width sits
    // at 16 and the height at 20, both big-endian: 30000 is 0x7530 and becomes 00 00 75 30.
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = char(width >> (24 - 8 * i));
        bytes[20 + i] = char(height >> (24 - 8 * i));
    }
    return bytes;
}

// Copies that <use> makes of copies: ten levels of ten, ten billion elements from a few lines.
QByteArray copiesOfCopies()
{
    QByteArray defs = "<defs><rect id='l0' width='1' height='1'/>";
    // Each group refers ten times to the one before it, so l1 stands for 10 rectangles, l2 for 100
    // and l10 for 10 to the tenth power.
    for (int level = 1; level <= 10; ++level) {
        defs += "<g id='l" + QByteArray::number(level) + "'>";
        for (int copy = 0; copy < 10; ++copy)
            defs += "<use xlink:href='#l" + QByteArray::number(level - 1) + "'/>";
        defs += "</g>";
    }
    // Groups inside <defs> are not drawn by themselves; this one <use> sets off the whole
    // expansion.
    return drawing(defs + "</defs><use xlink:href='#l10'/>");
}

// A drawing whose elements nest `depth` + 1 deep, its <svg> counted.
QByteArray nested(int depth)
{
    // For a depth of 2 this gives <g><g></g></g> inside the <svg>, 3 deep.
    return drawing(QByteArray("<g>").repeated(depth) + QByteArray("</g>").repeated(depth));
}

// One short entity, used once, expands to very little: the declaration itself is what the case is
// about, as its message says.
QByteArray entities()
{
    return drawing("<text>&a;</text>", "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY a "
                                       "'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'>]>");
}

// Builds the message shared by the cases that reach outside the drawing; `what` appears in it
// exactly as the drawing writes it, not resolved to a full path.
QString outside(const QString &what)
{
    return QStringLiteral("an SVG drawing that refers to \"%1\" outside itself, which is never "
                          "read; put that picture into the drawing itself (embedded), or give it "
                          "as a picture of its own")
        .arg(what);
}

} // namespace

// Pairs each picture to be made with the text saying why it is refused; make() then turns a case's
// name, setup and bytes into something on disk. The list is built anew on each call, including the
// compression of 64 MB of spaces, so a caller does well to keep the result. Limits quoted in the
// texts tie in with the inputs: nested(64) counts 65 with its <svg>, one past 64, and 30000 ×
// 30000 is 900 megapixels against 25.
QList<Case> hostile()
{
    return {
        {"svgz bomb", QStringLiteral("bomb.svgz"), Setup::File,
         gzipped(drawing(QByteArray(64 * 1024 * 1024, ' '))),
         "a compressed SVG drawing that unpacks to more than 4 MB; "
         "simplify it, or save it as PNG"},
        {"image naming /dev/zero", QStringLiteral("zero.svg"), Setup::File,
         imageNaming("/dev/zero"), outside("/dev/zero")},
        {"image naming a pipe", QStringLiteral("pipe.svg"), Setup::File, imageNaming("fifo"),
         outside("fifo")},
        {"image naming the drawing itself", QStringLiteral("self.svg"), Setup::File,
         imageNaming("self.svg"), outside("self.svg")},
        {"image naming a web address", QStringLiteral("web.svg"), Setup::File,
         imageNaming("https://example.org/a.png"), outside("https://example.org/a.png")},
        {"fill from another file", QStringLiteral("fill.svg"), Setup::File,
         drawing("<rect width='9' height='9' fill='url(other.svg#g)'/>"), outside("other.svg#g")},
        {"style sheet imported", QStringLiteral("style.svg"), Setup::File,
         drawing("<style>@import 'a.css';</style>"), outside("@import")},
        {"copies of copies", QStringLiteral("copies.svg"), Setup::File, copiesOfCopies(),
         "an SVG drawing of more than 20000 elements (each copy that <use> makes counted); "
         "simplify it, or save it as PNG"},
        {"copies in a loop", QStringLiteral("loop.svg"), Setup::File,
         drawing("<g id='a'><use xlink:href='#b'/></g>"
                 "<g id='b'><use xlink:href='#a'/></g>"),
         "an SVG drawing whose <use> elements copy each other in a loop, or through more than "
         "256 steps"},
        {"nested 65 deep", QStringLiteral("deep.svg"), Setup::File, nested(64),
         QStringLiteral("an SVG drawing whose elements nest more than 64 deep; simplify it, or "
                        "save it as PNG")},
        {"XML entities", QStringLiteral("entities.svg"), Setup::File, entities(),
         "an SVG drawing that declares XML entities, which can make a small file vast; save it "
         "without its DOCTYPE"},
        {"embedded PNG over the pixel limit", QStringLiteral("embedded.svg"), Setup::File,
         imageNaming("data:image/png;base64," + pngClaiming(30000, 30000).toBase64()),
         "an SVG drawing that carries 30000 × 30000 pixels, more than the 25 megapixels a "
         "picture may have; save it smaller (it is shown at most a few hundred pixels wide)"},
        {"costly progressive JPEG", QStringLiteral("costly.jpg"), Setup::File,
         HostileJpeg::costlyProgressive(11000, 11000, 100),
         "a JPEG picture whose scans claim far more decoding work than their data holds (JPEG "
         "error #1002), as only a damaged or forged file's do; save it again as a new JPEG or "
         "PNG file"},
        {"PNG over the pixel limit", QStringLiteral("huge.png"), Setup::File,
         pngClaiming(30000, 30000),
         "30000 × 30000 pixels, more than the 25 megapixels a picture may have; save it smaller "
         "(it is shown at most a few hundred pixels wide)"},
        {"the picture a pipe",
         QStringLiteral("pipe.png"),
         Setup::Pipe,
         {},
         "a named pipe, not a picture file; name a "
         "picture file"},
        {"link loop",
         QStringLiteral("loop.png"),
         Setup::LinkLoop,
         {},
         "a symbolic link that leads round in a loop; point it at the "
         "picture"},
        {"a device",
         QStringLiteral("/dev/zero"),
         Setup::File,
         {},
         QStringLiteral("a device, not a picture file; name a picture file")},
    };
}

// Puts the case's picture into `folder`, which must already exist, and returns whether that
// worked. An ordinary file is overwritten, but mkfifo() and symlink() fail on a name already
// taken, so a second run in the same folder returns false for those cases.
bool make(const QString &folder, const Case &picture)
{
    // An absolute name such as /dev/zero stands for something the system already has; going on
    // would open the device itself for writing.
    if (QDir::isAbsolutePath(picture.name))
        return true;
    // The system calls below need the name as bytes in the file system's encoding.
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(picture.name));
    switch (picture.setup) {
    case Setup::File: {
        QFile file(QString::fromLocal8Bit(path));
        // A write that takes fewer bytes than the case holds counts as a failure.
        return file.open(QIODevice::WriteOnly) && file.write(picture.bytes) == picture.bytes.size();
    }
    case Setup::Pipe:
        // Only the pipe is made, with no writer: a plain blocking open for reading would wait
        // until one came.
        return ::mkfifo(path.constData(), 0600) == 0;
    case Setup::LinkLoop: {
        // The two links name each other, loop.png to other.png and back. symlink() does not ask
        // for its target to exist, so the first can be made before the second. The name other.png
        // must be free in the folder.
        const QByteArray other =
            QFile::encodeName(QDir(folder).filePath(QStringLiteral("other.png")));
        return ::symlink(other.constData(), path.constData()) == 0 &&
               ::symlink(path.constData(), other.constData()) == 0;
    }
    }
    return false;
}

} // namespace TeacherPictureCases
