// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderFix.h"

#include "JpegCodec.h"
#include "JpegPicture.h"
#include "PictureFailure.h"
#include "PictureFile.h"
#include "PictureFolder.h"
#include "PicturePlace.h"
#include "QuestionPictures.h"
#include "WorkingFolder.h"

#include <QCoreApplication>
#include <QList>
#include <QSize>

#include <optional>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FolderFix)
};

// Past the largest iMCU of any file: a picture no larger than this beyond its control gains
// nothing from a crop.
constexpr int LargestIMcu = 32;

QString sizeText(QSize size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

QString byteSize(qsizetype bytes)
{
    constexpr double KiloByte = 1024;
    // Kilobytes are rounded to whole ones, so 1536 bytes read "2 KB"; from 1024 × 1024 bytes on,
    // megabytes are given to one decimal.
    if (bytes < 1024 * 1024)
        return Texts::tr("%1 KB").arg(qRound(double(bytes) / KiloByte));
    return Texts::tr("%1 MB").arg(double(bytes) / (KiloByte * KiloByte), 0, 'f', 1);
}

// Any one reason is enough. For a control 200 wide, a baseline picture 232 wide is left alone and
// one 233 wide is worth a rewrite, even if its height fits.
bool worthRewriting(const JpegPicture &picture, QSize control)
{
    return picture.isProgressive() || picture.isArithmetic() ||
           picture.width() > control.width() + LargestIMcu ||
           picture.height() > control.height() + LargestIMcu;
}

JpegPicture pictureOf(const QByteArray &bytes)
{
    return JpegPicture(JpegPicture::Bytes(bytes.cbegin(), bytes.cend()));
}

// What the picture's control shows of `bytes`, or a null image when it cannot be decoded.
QImage shownBy(JpegPicture picture, QSize control)
{
    try {
        return picture.decoded(control);
    } catch (const PictureFailure &) {
        return {};
    }
}

// Ends in a space when there is anything to say, because the size follows it directly, as in
// "progressive 800 × 600"; otherwise it is empty and the size stands alone.
QString kindText(const JpegPicture &picture)
{
    QStringList kinds;
    if (picture.isProgressive())
        kinds << Texts::tr("progressive");
    if (picture.isArithmetic())
        kinds << Texts::tr("arithmetic-coded");
    return kinds.isEmpty() ? QString() : kinds.join(QStringLiteral(", ")) + QLatin1Char(' ');
}

// The file of `place` rewritten, or nothing when it is fine as it is or cannot be rewritten;
// `report` says which.
std::optional<PictureFile> rewritten(const PicturePlace &place, QStringList &report)
{
    // Optional because it is filled inside the try block but needed after it.
    std::optional<JpegPicture> original;
    QByteArray bytes;
    try {
        const JpegPicture::Bytes data = readPictureBytes(place.file);
        // The bytes are kept beside the parsed picture: their count goes into the report, and the
        // comparison below decodes a new picture from them.
        bytes = QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size()));
        original.emplace(pictureOf(bytes));
    } catch (const PictureFailure &) {
        return std::nullopt; // the check names what is wrong with it
    }
    // No line is added to the report here, unlike the two refusals further down.
    if (!worthRewriting(*original, place.control))
        return std::nullopt;
    const QString was =
        QStringLiteral("%1%2, %3")
            .arg(kindText(*original), sizeText({original->width(), original->height()}),
                 byteSize(bytes.size()));
    QByteArray copy;
    // A file can pass the reading above and still fail here, when the whole of it is decoded for
    // the copy; it then stays untouched and the report gives the reason.
    try {
        copy = JpegCodec::baselineCopy(original->data(), place.control);
    } catch (const PictureFailure &failure) {
        report << Texts::tr("%1: left as it is (%2): it cannot be read whole (%3)")
                      .arg(place.file, was, failure.message());
        return std::nullopt;
    }
    const JpegPicture fixed = pictureOf(copy);
    const QSize fixedSize(fixed.width(), fixed.height());
    // Old and new are both decoded for the same control and compared pixel by pixel, so a rewrite
    // that changes what is shown is dropped.
    const QImage before = shownBy(pictureOf(bytes), place.control);
    // The null test has to stay: if neither version could be decoded, two null images would
    // compare equal and the copy would be accepted.
    if (before.isNull() || shownBy(pictureOf(copy), place.control) != before) {
        report << Texts::tr("%1: left as it is (%2): rewritten, it would not show the same "
                            "pixels")
                      .arg(place.file, was);
        return std::nullopt;
    }
    report << Texts::tr("%1: rewritten as a baseline picture of %2, %3 (was %4); every "
                        "pixel shown is the same")
                  .arg(place.file, sizeText(fixedSize), byteSize(copy.size()), was);
    // Nothing is on disk yet; the constructor writes the collected files.
    return PictureFile{place.file, copy};
}

} // namespace

QStringList FolderFix::picturesToRewrite(const QString &folder)
{
    // The places' file names are relative, so the folder has to be entered before any of them is
    // read.
    const WorkingFolder directory(folder);
    // An empty list therefore means either that nothing needs rewriting or that the folder could
    // not be entered.
    if (!directory.failure().isEmpty())
        return {};
    QStringList names;
    for (const PicturePlace &place : picturePlaces()) {
        // Only kind and size are judged here, without making a copy, so a file named in this list
        // may still be left as it is by the constructor. A file that cannot be read is passed over
        // and the loop goes on.
        try {
            if (worthRewriting(readPictureFile(place.file), place.control))
                names << place.file;
        } catch (const PictureFailure &) {
        }
    }
    return names;
}

FolderFix::FolderFix(const QString &folder)
{
    const WorkingFolder directory(folder);
    if (!directory.failure().isEmpty()) {
        m_failure = Texts::tr("cannot enter %1: %2").arg(folder, directory.failure());
        return;
    }
    // All the copies are made in memory before the first write, and a place without one adds
    // nothing to the list.
    QList<PictureFile> files;
    for (const PicturePlace &place : picturePlaces()) {
        // m_report grows here as well, so it can already hold lines about files left alone when
        // the list stays empty.
        if (std::optional<PictureFile> file = rewritten(place, m_report))
            files.append(std::move(*file));
    }
    if (files.isEmpty()) {
        m_report << Texts::tr("Nothing to rewrite: every picture is a baseline file no "
                              "larger than its place.");
        return;
    }
    // The copies carry the names of the files they replace, so the write needs permission to
    // overwrite. It goes to ".", the folder entered above.
    const FolderWrite write = writePictureFiles(QStringLiteral("."), files, /*overwrite=*/true);
    // Added before the failure is looked at, so these lines reach the report even when the write
    // fails.
    m_report << write.recovered;
    if (write.failure) {
        m_failure =
            Texts::tr("nothing rewritten, every file left as it was: %1").arg(*write.failure);
        return;
    }
    m_report << Texts::tr("Rewrote %n picture(s); the pupil sees every pixel as before.", nullptr,
                          int(files.size()));
}
