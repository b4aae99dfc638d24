// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileFiles.h"

#include "HostileJpeg.h"
#include "JpegWriter.h"
#include "PicturePlaces.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <stdexcept>

#include <unistd.h>

namespace HostileFiles {
namespace {

// Builds hostile JPEGs in memory and puts them on disk through write(). A File holds only its real
// bytes and an optional total length, so the 2 GB case needs no more memory than its small
// picture. writeQuestionSet() calls write() for every question and answer name, giving each its
// own copy.
QByteArray smallPicture(const JpegOptions &options = {})
{
    QImage image(64, 64, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    return encodeJpeg(image, options);
}

} // namespace

File costlyProgressive()
{
    return {HostileJpeg::costlyProgressive(11000, 11000, 100)};
}

File costlyAtTheCap()
{
    return {HostileJpeg::withComments(HostileJpeg::costlyProgressive(7000, 7000, 100), 110'000)};
}

File padded(qint64 size)
{
    return {smallPicture(), size};
}

std::vector<File> all()
{
    const QByteArray progressive = smallPicture({.progressive = true});
    // The last entry's 91 repeats come on top of the 10 scans the small picture already has, which
    // makes 101.
    return {
        costlyProgressive(),
        {HostileJpeg::costlyProgressive(5000, 5000, 100)},
        costlyAtTheCap(),
        padded(qint64(2) << 30),
        {HostileJpeg::claimingSize(progressive, 65500, 65500)},
        {HostileJpeg::overCodecMemory()},
        {HostileJpeg::withRepeatedLastScan(progressive, 91)},
    };
}

void write(const QString &path, const File &file)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(file.bytes) != file.bytes.size())
        throw std::runtime_error("cannot write a hostile file");
    out.close();
    // The hole is the final length, not an amount to add: for 2 << 30 the file ends at 2147483648
    // bytes. A length below the picture's own would cut it short. The close above has already
    // flushed the bytes, so the length is set on finished contents.
    if (file.hole > 0 && ::truncate(QFile::encodeName(path).constData(), off_t(file.hole)) != 0)
        throw std::runtime_error("cannot make a sparse file");
}

void writeQuestionSet(const QString &folder, const File &file)
{
    const QDir dir(folder);
    for (int n = 1; n <= PicturePlaces::QuestionCount; ++n) {
        write(dir.filePath(PicturePlaces::questionFile(n)), file);
        for (int k = 1; k <= PicturePlaces::AnswerFileCount; ++k)
            write(dir.filePath(PicturePlaces::answerFile(n, k)), file);
    }
}

} // namespace HostileFiles
