// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureCheck.h"

#include "JpegMarkers.h"
#include "PicturePlace.h"
#include "app/ErrorBox.h"
#include "app/Failure.h"
#include "picture/JpegCodec.h"
#include "picture/JpegPicture.h"
#include "picture/LoadPicture.h"
#include "picture/PictureBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Puts one picture through the program's own loading and decoding and tells what would go wrong
// with it. checkPicture() first loads, then decodes; a failure in either ends the check with a
// single finding that joins a cause to the consequence worded in the PicturePlace. Only a picture
// that passes both goes on to checkSize() and checkEncoding(), which append notes about how it
// will look. File names are relative, so the folder being checked must be the current one.
QString quoted(const Failure &failure)
{
    return QLatin1Char('"') + ErrorBox::withPeriod(failure.message()) + QLatin1Char('"');
}

bool isOverLimits(const Failure &failure)
{
    // The code is known only from the message text. The whole message is compared, so that a code
    // which merely begins with the same digits does not match.
    for (const int code : {JpegCodec::TooManyScans, JpegCodec::ImageTooLarge}) {
        if (failure.message() == QStringLiteral("JPEG error #%1").arg(code))
            return true;
    }
    return false;
}

bool startsLikeJpeg(const QString &file)
{
    QFile in(file);
    // FF D8 is the marker that opens a JPEG file. A file that cannot be opened or has fewer than
    // two bytes gives false.
    return in.open(QIODevice::ReadOnly) && in.read(2) == QByteArrayLiteral("\xFF\xD8");
}

// Editors and cameras often write ".JPG"; the program finds only the exact name.
QString missingCause(const QString &file)
{
    // Name filters of entryList() ignore case unless told otherwise, so "ZasPol_Soavtor.JPG" is
    // found for "ZasPol_Soavtor.jpg". Folders are listed too, as one may bear the name.
    const QStringList lookalikes =
        QDir::current().entryList({file}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    if (lookalikes.isEmpty())
        return QStringLiteral("missing");
    // Both names go into one arg() call, so a percent sign in the first is not taken for a place
    // marker.
    return QStringLiteral("missing (there is %1, but the name must be written exactly %2)")
        .arg(lookalikes.first(), file);
}

QString loadFailureCause(const QString &file, const Failure &failure)
{
    // The order matters: each test below relies on the ones before it having ruled out a missing
    // file, then a failure that did not come from the decoder, then a picture over the limits.
    if (!QFileInfo::exists(file))
        return missingCause(file);
    if (!failure.message().startsWith(QLatin1String("JPEG error #")))
        return QStringLiteral("cannot be read");
    if (isOverLimits(failure))
        return QStringLiteral("over the program's picture limits");
    return startsLikeJpeg(file) ? QStringLiteral("a damaged or unsupported JPEG picture")
                                : QStringLiteral("not a JPEG picture");
}

QString drawFailureCause(const JpegPicture &picture, const Failure &failure)
{
    // Tested first, so that a picture without any bytes is called empty and not damaged.
    if (picture.data().empty())
        return QStringLiteral("empty");
    if (isOverLimits(failure))
        return QStringLiteral("over the program's picture limits");
    return QStringLiteral("damaged: its decoding fails");
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

QString edges(bool right, bool bottom)
{
    // Expects at least one of the two to be set; with neither it would still answer "at the
    // bottom", so callers test first.
    return right && bottom ? QStringLiteral("at the right and at the bottom")
           : right         ? QStringLiteral("at the right")
                           : QStringLiteral("at the bottom");
}

// Compares with two sizes: beyond `visible` the picture is cut off, below `made` the background
// shows, and between them nothing is said. An answer picture of 352 × 72 lies between 350 × 70 and
// 353 × 73 and gets no note. A question picture of 600 × 100 against 513 × 121 gets both: cut off
// at the right, background at the bottom.
void checkSize(const PicturePlace &place, QSize size, QList<Finding> &findings)
{
    const bool wider = size.width() > place.visible.width();
    const bool taller = size.height() > place.visible.height();
    if (wider || taller)
        findings.append(
            {place.file, QStringLiteral("%1, larger than its place (%2): cut off %3")
                             .arg(sizeText(size), sizeText(place.visible), edges(wider, taller))});
    const bool narrower = size.width() < place.made.width();
    const bool shorter = size.height() < place.made.height();
    if (narrower || shorter)
        findings.append(
            {place.file, QStringLiteral("%1, smaller than %2: the window's background shows %3")
                             .arg(sizeText(size), sizeText(place.made), edges(narrower, shorter))});
}

// The tests are independent, so one picture can collect several notes. It runs only after decoding
// has succeeded, which is why a truncated file is a note here and not a failure.
void checkEncoding(const PicturePlace &place, const JpegPicture &picture, QList<Finding> &findings)
{
    const JpegMarkers markers = JpegMarkers::scan(picture.data());
    if (picture.isGreyscale())
        findings.append({place.file, QStringLiteral("greyscale: shown in shades of grey")});
    if (markers.components == 4)
        findings.append({place.file, QStringLiteral("CMYK: its colours are converted for the "
                                                    "screen and may differ from an editor's")});
    if (picture.isProgressive())
        findings.append({place.file, QStringLiteral("progressive: shown only once it is read "
                                                    "whole, more slowly than a baseline picture")});
    if (!markers.complete)
        findings.append({place.file, QStringLiteral("cut off before its end (truncated): the "
                                                    "missing part is drawn in grey")});
}

} // namespace

QList<Finding> checkPicture(const PicturePlace &place)
{
    PictureBox control;
    // The size must be set before decoding, which is asked for at the control's size.
    control.resize(place.control);
    try {
        LoadPicture(control, place.file);
    } catch (const Failure &failure) {
        // For a missing banner this reads "missing; a click on a title banner shows" and the
        // quoted error. Outside a test inTest is false, so the finding does not make the folder
        // unready.
        return {{place.file,
                 loadFailureCause(place.file, failure) + QStringLiteral("; ") +
                     place.whenLoadFails.arg(quoted(failure)),
                 place.inTest}};
    }
    // The picture belongs to the control and is there only once loading has not thrown.
    JpegPicture &picture = *control.picture();
    try {
        // The result is not needed, only whether it throws: this brings out damage that loading
        // alone let through.
        picture.decoded(control.size());
    } catch (const Failure &failure) {
        return {{place.file,
                 drawFailureCause(picture, failure) + QStringLiteral("; ") +
                     place.whenDrawFails.arg(quoted(failure)),
                 place.inTest}};
    }
    QList<Finding> findings;
    checkSize(place, QSize(picture.width(), picture.height()), findings);
    checkEncoding(place, picture, findings);
    return findings;
}
