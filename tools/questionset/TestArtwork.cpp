// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestArtwork.h"

#include "JpegWriter.h"
#include "PicturePlaces.h"
#include "QuestionPictures.h"
#include "ShownText.h"
#include "StitchedTitle.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(TestArtwork)
};

using StitchedTitle::TitleDrawing;
using StitchedTitle::TitlePart;
using StitchedTitle::TitleWords;

const PicturePlaces::Place ArtworkPlaces[]{PicturePlaces::LowerTitleBanner,
                                           PicturePlaces::AboutPicture};

// Far more than any artwork picture of the program's places needs; a larger file is not one
// zarnivo wrote, and is not read.
constexpr qint64 MostArtworkBytes = 4 * 1024 * 1024;

QByteArray sampleArtwork(const PicturePlaces::Place &place)
{
    QFile sample(QStringLiteral(":/artwork/") + QString::fromLatin1(place.file));
    if (!sample.open(QIODevice::ReadOnly))
        qFatal("the sample's artwork %s is not built in", place.file);
    return sample.readAll();
}

// A drawn picture carries, right after its JFIF header, a comment naming a digest of the rest
// of the file: any change to the picture by another program makes it the teacher's own.
const QByteArray DrawnMark = QByteArrayLiteral("Drawn by zarnivo from the artwork lines of a "
                                               "question-set text; data SHA-256 ");

QByteArray digestOf(QByteArrayView data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// The length of the marker segment at `at`, or nothing when there is none.
std::optional<qsizetype> segmentLength(const QByteArray &jpeg, qsizetype at, char marker)
{
    if (jpeg.size() < at + 4 || jpeg[at] != '\xFF' || jpeg[at + 1] != marker)
        return std::nullopt;
    const qsizetype length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
    if (length < 2 || jpeg.size() < at + 2 + length)
        return std::nullopt;
    return length;
}

// Where the JFIF header that follows the start of the image ends.
std::optional<qsizetype> jfifEnd(const QByteArray &jpeg)
{
    if (!jpeg.startsWith("\xFF\xD8"))
        return std::nullopt;
    const auto length = segmentLength(jpeg, 2, '\xE0');
    return length ? std::optional(2 + 2 + *length) : std::nullopt;
}

QByteArray marked(const QByteArray &jpeg)
{
    const qsizetype at = *jfifEnd(jpeg);
    const QByteArray comment = DrawnMark + digestOf(QByteArrayView(jpeg).sliced(at));
    const qsizetype length = comment.size() + 2;
    const char segment[]{'\xFF', '\xFE', char(length >> 8), char(length & 0xFF)};
    return jpeg.left(at) + QByteArray(segment, 4) + comment + jpeg.mid(at);
}

bool isMarked(const QByteArray &jpeg)
{
    const auto at = jfifEnd(jpeg);
    if (!at)
        return false;
    const auto length = segmentLength(jpeg, *at, '\xFE');
    if (!length)
        return false;
    const QByteArrayView comment = QByteArrayView(jpeg).sliced(*at + 4, *length - 2);
    return comment == DrawnMark + digestOf(QByteArrayView(jpeg).sliced(*at + 2 + *length));
}

QByteArray encodedArtwork(const QImage &image)
{
    JpegOptions options;
    options.quality = 95;
    options.header = JpegOptions::Header::Jfif;
    return marked(encodeJpeg(image, options));
}

const ArtworkLine &lineOf(const ArtworkSource &source, TitlePart part)
{
    switch (part) {
    case TitlePart::Title:
        return source.title;
    case TitlePart::Subtitle:
        return source.subtitle;
    case TitlePart::Author:
        break;
    }
    return source.author;
}

QString directiveOf(TitlePart part)
{
    switch (part) {
    case TitlePart::Title:
        return QStringLiteral("title");
    case TitlePart::Subtitle:
        return QStringLiteral("subtitle");
    case TitlePart::Author:
        break;
    }
    return QStringLiteral("author");
}

QString tooWideText(const PicturePlaces::Place &place, TitlePart part, const QString &words)
{
    const QString text =
        &place == &ArtworkPlaces[0]
            ? Texts::tr("\"# %1:\" is too wide for the lower title banner even in smaller "
                        "letters; shorten it: \"%2\"")
            : Texts::tr("\"# %1:\" is too wide for the picture of the about window even in "
                        "smaller letters; shorten it: \"%2\"");
    return text.arg(directiveOf(part), excerpt(words));
}

TitleDrawing drawnFor(const PicturePlaces::Place &place, const TitleWords &words)
{
    return &place == &ArtworkPlaces[0] ? StitchedTitle::titleBanner(place.design, words)
                                       : StitchedTitle::aboutPicture(place.visible, words);
}

// The folder's picture under `name`, when it is a regular file small enough to be artwork
// zarnivo wrote; no link is followed.
std::optional<QByteArray> folderPicture(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() > MostArtworkBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(MostArtworkBytes + 1);
}

} // namespace

TestArtwork testArtwork(const ArtworkSource &source)
{
    TestArtwork artwork;
    if (source.isEmpty()) {
        for (const PicturePlaces::Place &place : ArtworkPlaces)
            artwork.files.append({QString::fromLatin1(place.file), sampleArtwork(place)});
        return artwork;
    }
    artwork.drawn = true;
    const TitleWords words{source.title.text, source.subtitle.text, source.author.text};
    QList<TitlePart> faulty;
    for (const PicturePlaces::Place &place : ArtworkPlaces) {
        const TitleDrawing drawing = drawnFor(place, words);
        // A line too wide for both pictures is told once, for the first.
        for (TitlePart part : drawing.tooWide) {
            if (faulty.contains(part))
                continue;
            faulty.append(part);
            const ArtworkLine &line = lineOf(source, part);
            artwork.errors.append({line.line, tooWideText(place, part, line.text), 0});
        }
        if (drawing.tooWide.isEmpty())
            artwork.files.append({QString::fromLatin1(place.file), encodedArtwork(drawing.image)});
    }
    if (!artwork.errors.isEmpty())
        artwork.files.clear();
    return artwork;
}

bool isZarnivoArtwork(const QByteArray &jpeg)
{
    for (const PicturePlaces::Place &place : ArtworkPlaces)
        if (jpeg == sampleArtwork(place))
            return true;
    return isMarked(jpeg);
}

FolderArtwork artworkFor(const QString &folder, const TestArtwork &artwork)
{
    FolderArtwork chosen;
    for (const PictureFile &file : artwork.files) {
        const QString path = QDir(folder).filePath(file.name);
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink()) {
            chosen.files.append(file);
            continue;
        }
        // Anything else under the name is the teacher's, or refused by the writer as not a file.
        const std::optional<QByteArray> present = folderPicture(path);
        if (present && isZarnivoArtwork(*present)) {
            if (*present != file.jpeg)
                chosen.files.append(file);
        } else if (artwork.drawn) {
            chosen.kept.append(file.name);
        }
    }
    return chosen;
}

QString keptArtworkText(const QString &name)
{
    return Texts::tr("%1 is the folder's own picture and was kept; move it away to have it "
                     "drawn from the text's artwork lines")
        .arg(name);
}
