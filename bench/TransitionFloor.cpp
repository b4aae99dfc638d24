// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TransitionFloor.h"

#include <QFile>
#include <QPainter>

#include <cstring>
#include <new>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads each picture's file, decodes the part its place shows and copies the rows into a 32-bit
// window image, then paints the texts and gauges over it. The constructor adds up the region all
// of these cover. Buffers and gauge values stay in the object between runs, so later runs reuse
// memory and move the gauges on. An unreadable file ends the run with an exception.
constexpr std::size_t PageSize = 4096;

[[noreturn]] void fail(const QString &fileName, const char *what)
{
    throw std::runtime_error(fileName.toStdString() + ": " + what);
}

} // namespace

// The returned span points into this buffer and holds only until the next read through it.
std::span<const std::uint8_t> TransitionFloor::FileBuffer::readWhole(const QString &fileName)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail(fileName, "cannot open");
    struct stat status
    {};
    // A failed fstat counts as size 0 and so ends in the same error as an empty file.
    const std::size_t size = ::fstat(fd, &status) == 0 ? std::size_t(status.st_size) : 0;
    std::uint8_t *bytes = atLeast(size);
    std::size_t done = 0;
    // One read may return less than was asked for, so the loop continues from where the last one
    // ended. It stops early on an error or if the file has become shorter.
    while (done < size) {
        const ssize_t got = ::read(fd, bytes + done, size - done);
        if (got <= 0)
            break;
        done += std::size_t(got);
    }
    ::close(fd);
    if (size == 0 || done != size)
        fail(fileName, "cannot read");
    return {bytes, size};
}

std::uint8_t *TransitionFloor::FileBuffer::atLeast(std::size_t bytes)
{
    if (bytes > m_capacity) {
        // Rounds up to whole pages, as aligned_alloc wants a multiple of the alignment: 5000 bytes
        // become 9095 / 4096 * 4096 = 8192. Old contents are not carried over.
        const std::size_t capacity = (bytes + PageSize - 1) / PageSize * PageSize;
        m_bytes.reset(static_cast<std::uint8_t *>(std::aligned_alloc(PageSize, capacity)));
        if (!m_bytes)
            throw std::bad_alloc();
        m_capacity = capacity;
    }
    return m_bytes.get();
}

TransitionFloor::TransitionFloor(std::vector<Place> places, std::vector<Text> texts,
                                 std::vector<Gauge> gauges, QSize windowSize)
    : m_pictures(places.size())
    , m_texts(std::move(texts))
    , m_gauges(std::move(gauges))
    , m_window(windowSize, QImage::Format_RGB32)
{
    for (std::size_t index = 0; index < places.size(); ++index) {
        m_pictures[index].place = std::move(places[index]);
        m_written += m_pictures[index].place.rect;
    }
    for (const Text &text : m_texts)
        m_written += text.rect;
    for (const Gauge &gauge : m_gauges)
        m_written += gauge.rect;
    // A new QImage holds undefined pixels, and a run writes only its own places.
    m_window.fill(Qt::white);
}

void TransitionFloor::runInto(QImage &window)
{
    for (Picture &picture : m_pictures)
        show(picture, window);
    write(window);
}

void TransitionFloor::write(QImage &window)
{
    QPainter painter(&window);
    for (const Text &text : m_texts) {
        // Runs may draw into the same image, so the previous text must be covered first.
        painter.fillRect(text.rect, text.background);
        painter.setFont(text.font);
        painter.setPen(text.colour);
        painter.drawText(text.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         text.text);
    }
    for (Gauge &gauge : m_gauges) {
        // Steps through 1 to maximum and round again: with a maximum of 60, 59 gives 60 and 60
        // gives 1. The maximum must not be zero.
        gauge.look.value = gauge.look.value % gauge.look.maximum + 1;
        painter.drawImage(gauge.rect.topLeft(), paintPie(gauge.look));
    }
}

void TransitionFloor::show(Picture &picture, QImage &window)
{
    const std::span<const std::uint8_t> file = picture.file.readWhole(picture.place.fileName);
    const ShownPart part = decodeShownPart(file, picture.place.rect.size(), picture.pixels);
    const std::size_t windowStride = std::size_t(window.bytesPerLine());
    // Four bytes a pixel: with a stride of 3200, top 20 and left 10 start at byte 64040. Nothing
    // clips here, so the place must lie within the window.
    std::uint8_t *to = window.bits() + windowStride * std::size_t(picture.place.rect.top()) +
                       std::size_t(picture.place.rect.left()) * 4;
    const std::size_t rowBytes = std::size_t(part.size.width()) * 4;
    for (int y = 0; y < part.size.height(); ++y)
        std::memcpy(to + windowStride * std::size_t(y), part.bits + part.stride * std::size_t(y),
                    rowBytes);
}
