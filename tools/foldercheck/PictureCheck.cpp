// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureCheck.h"

#include "FolderEntries.h"
#include "JpegCodec.h"
#include "JpegMarkers.h"
#include "JpegPicture.h"
#include "PeriodRule.h"
#include "PictureFailure.h"
#include "PictureFile.h"
#include "PicturePlace.h"
#include "ReadableFile.h"
#include "ThreadCpuClock.h"

#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QSize>

#include <optional>
#include <utility>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    // Makes tr() look texts up under the context FolderCheck, not under the name Texts.
    // Translations are found by context and source text, so changing either here leaves a message
    // untranslated.
    Q_DECLARE_TR_FUNCTIONS(FolderCheck)
};

using Kind = PictureFailure::Kind;

QString quoted(const PictureFailure &failure)
{
    // The program's own message, in the quotation marks of the teacher's language.
    return Texts::tr("\"%1\"").arg(PeriodRule::withPeriod(failure.message()));
}

// Editors and cameras often write ".JPG"; the program finds only the exact name.
QString missingCause(const QString &file, const FolderEntries &entries)
{
    const std::optional<QString> lookAlike = entries.lookAlike(file);
    if (!lookAlike)
        return Texts::tr("missing");
    // Both names go in with one arg call, so a file name that itself holds "%2" is not taken for a
    // placeholder.
    return Texts::tr("missing (there is %1, but the name must be written exactly %2)")
        .arg(*lookAlike, file);
}

// Which of the program's picture limits the file goes over.
QString limitExceeded(const PictureFailure &failure)
{
    constexpr long long Megabyte = 1024 * 1024;
    if (failure.kind() == Kind::FileTooLarge)
        return Texts::tr("larger than %1 MB, the largest file the program reads")
            .arg(MaxPictureFileBytes / Megabyte);
    switch (failure.codecCode()) {
    case JpegCodec::TooManyScans:
        return Texts::tr("more than %1 scans").arg(JpegCodec::MaxScans);
    case JpegCodec::OverWorkBudget:
        return Texts::tr("its scans claim far more decoding work than their data holds, as "
                         "only a damaged or forged file's do");
    case JpegCodec::OverMemoryCode:
        return Texts::tr("as a progressive picture its decoding needs more than %1 MB, more "
                         "than a photograph of 51 megapixels; save it smaller, or as a "
                         "baseline JPEG, which needs almost none")
            .arg(JpegCodec::MaxMemory / Megabyte);
    default:
        return Texts::tr("too large a picture to hold");
    }
}

QString overLimits(const PictureFailure &failure)
{
    return Texts::tr("over the program's picture limits (%1)").arg(limitExceeded(failure));
}

// A regular file the program cannot open, most often for its permissions: the system says why.
QString unreadableCause(const QString &file)
{
    // The file is opened once more to learn the system's reason. Its state may have changed since
    // the failed load, so when it now turns out Regular or Other no reason is quoted.
    const ReadableFile opened(file);
    if (opened.state() == ReadableFile::State::Regular ||
        opened.state() == ReadableFile::State::Other)
        return Texts::tr("cannot be read");
    return Texts::tr("cannot be read (%1)").arg(opened.reason());
}

QString loadFailureCause(const QString &file, const PictureFailure &failure,
                         const FolderEntries &entries)
{
    // Asked first: when there is an oddity to report, the failure's kind is not looked at.
    if (const std::optional<QString> oddity = FolderEntries::oddity(file))
        return *oddity;
    switch (failure.kind()) {
    case Kind::Missing:
        return missingCause(file, entries);
    case Kind::NotJpeg:
        return Texts::tr("not a JPEG picture");
    case Kind::OverLimits:
    case Kind::FileTooLarge:
        return overLimits(failure);
    case Kind::Damaged:
    case Kind::EmptyFile:
        return Texts::tr("a damaged or unsupported JPEG picture");
    case Kind::CannotOpen:
        return unreadableCause(file);
    // These kinds are listed rather than left to a default, so that a compiler warning about
    // unhandled enumerators can point out a Kind added later. They share the general text after
    // the switch.
    case Kind::UnknownExtension:
    case Kind::OutOfMemory:
    case Kind::ReadError:
        break;
    }
    return Texts::tr("cannot be read");
}

// The counterpart of loadFailureCause for a picture that loaded but whose decoding threw; the
// default takes all the remaining kinds as damage.
QString drawFailureCause(const QString &file, const PictureFailure &failure)
{
    if (const std::optional<QString> oddity = FolderEntries::oddity(file))
        return *oddity;
    switch (failure.kind()) {
    case Kind::EmptyFile:
        return Texts::tr("empty");
    case Kind::OverLimits:
        return overLimits(failure);
    default:
        return Texts::tr("damaged: its decoding fails");
    }
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

// At least one of the two must be true: with both false the last branch would still answer "at the
// bottom". checkSize keeps to this by calling it only inside its two conditions.
QString edges(bool right, bool bottom)
{
    return right && bottom ? Texts::tr("at the right and at the bottom")
           : right         ? Texts::tr("at the right")
                           : Texts::tr("at the bottom");
}

// Compares the picture with two sizes, and each comparison can add a finding. If visible and made
// are both 400 × 300, a 500 × 200 picture is reported twice: cut off at the right, and leaving
// background at the bottom. A 400 × 300 picture gives no finding.
void checkSize(const PicturePlace &place, QSize size, QList<Finding> &findings)
{
    const bool wider = size.width() > place.visible.width();
    const bool taller = size.height() > place.visible.height();
    if (wider || taller)
        findings.append(
            {place.file, Texts::tr("%1, larger than its place (%2): cut off %3")
                             .arg(sizeText(size), sizeText(place.visible), edges(wider, taller))});
    // Measured against made, not visible: a picture of the size such pictures are made in is no
    // finding, even where the visible part is larger.
    const bool narrower = size.width() < place.made.width();
    const bool shorter = size.height() < place.made.height();
    if (narrower || shorter)
        findings.append(
            {place.file, Texts::tr("%1, smaller than %2: the window's background shows %3")
                             .arg(sizeText(size), sizeText(place.made), edges(narrower, shorter))});
}

void checkEncoding(const PicturePlace &place, const JpegPicture &picture,
                   const JpegMarkers &markers, QList<Finding> &findings)
{
    if (picture.isGreyscale())
        findings.append({place.file, Texts::tr("greyscale: shown in shades of grey")});
    if (markers.components == 4)
        findings.append({place.file, Texts::tr("CMYK: its colours are converted for the "
                                               "screen and may differ from an editor's")});
    if (picture.isProgressive())
        findings.append({place.file, Texts::tr("progressive: shown only once it is read "
                                               "whole, more slowly than a baseline picture")});
    // Also true when the marker scan met no scan header, because complete is set only after one.
    if (!markers.complete)
        findings.append({place.file, Texts::tr("cut off before its end (truncated): the "
                                               "missing part is drawn in grey")});
}

} // namespace

// Loads, inspects, then decodes. A failure to load or to decode returns a single finding with
// stopsTest set, in place of whatever was collected before it; otherwise the list holds only
// remarks and may be empty.
QList<Finding> checkPicture(const PicturePlace &place, const FolderEntries &entries,
                            PictureLook &look)
{
    // Started before the read, so the time covers reading, the marker scan and the decode, but not
    // the time spent waiting for the disk or for other processes.
    const ThreadCpuClock clock;
    std::optional<JpegPicture> picture;
    JpegMarkers markers;
    try {
        // The markers are read from the file's bytes before the picture takes them to decode.
        JpegPicture::Bytes bytes = readPictureBytes(place.file);
        markers = JpegMarkers::scan(bytes);
        picture.emplace(std::move(bytes));
    } catch (const PictureFailure &failure) {
        // Here look is left as the caller passed it. Only the place's text goes through this arg;
        // the cause, which may hold a file name, is joined on in front of it as it stands.
        return {{place.file,
                 loadFailureCause(place.file, failure, entries) + QStringLiteral("; ") +
                     place.whenLoadFails.arg(quoted(failure)),
                 true}};
    }
    QList<Finding> findings;
    checkSize(place, QSize(picture->width(), picture->height()), findings);
    checkEncoding(place, *picture, markers, findings);
    try {
        // When decoded throws, neither field of look is written, so a time is stored only for a
        // picture that can be shown.
        look.shown = picture->decoded(place.control);
        look.cpuNanoseconds = clock.elapsed();
    } catch (const PictureFailure &failure) {
        return {{place.file,
                 drawFailureCause(place.file, failure) + QStringLiteral("; ") +
                     place.whenDrawFails.arg(quoted(failure)),
                 true}};
    }
    return findings;
}
