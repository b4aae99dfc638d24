// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every built-in picture into the asset folder, the desktop icons into the icon folder and
// the sample test's two artwork pictures into the sample folder.

#include "Artwork.h"
#include "DecorativeFrame.h"
#include "FormulaText.h"
#include "JpegWriter.h"
#include "PicturePlaces.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// Renders a fixed set of pictures and stops at the first that cannot be written. Three small
// helpers join folder and file name and turn a failed write into an exception, which main catches
// and reports. The functions for each output folder call them in a fixed order, so files written
// before a failure stay on disk and later ones are not attempted. The helpers do not create
// folders, so all four must exist beforehand.
const QStringList SampleAnswers{
    QStringLiteral("= cos α"),   QStringLiteral("= ∓ sin α"), QStringLiteral("= ± sin α"),
    QStringLiteral("= − cos α"), QStringLiteral("= ± tg α"),  QStringLiteral("= ∓ tg α"),
    QStringLiteral("= sin α"),
};

// Fixes the quality for every JPEG here, so callers choose only the header; any other option keeps
// its default.
JpegOptions jpegWith(JpegOptions::Header header)
{
    JpegOptions options;
    options.quality = 95;
    options.header = header;
    return options;
}

void writeJpegOrThrow(const QDir &folder, const QString &name, const QImage &image,
                      JpegOptions::Header header)
{
    if (!writeJpeg(folder.filePath(name), image, jpegWith(header)))
        throw std::runtime_error("cannot write " + name.toStdString());
}

void writeImageOrThrow(const QDir &folder, const QString &name, const QImage &image,
                       const char *format)
{
    // The format is passed explicitly, so Qt does not derive it from the file suffix; the two must
    // be kept in step by hand.
    if (!image.save(folder.filePath(name), format))
        throw std::runtime_error("cannot write " + name.toStdString());
}

void writeAssets(const QDir &assets)
{
    using Header = JpegOptions::Header;
    writeJpegOrThrow(assets, QStringLiteral("title-banner.jpg"),
                     Artwork::titlePicture(PicturePlaces::UpperTitleBanner.design, 128, 17),
                     Header::Jfif);
    writeJpegOrThrow(assets, QStringLiteral("about.jpg"),
                     Artwork::titlePicture(PicturePlaces::AboutTitle.design, 92, 14), Header::Jfif);
    writeJpegOrThrow(assets, QStringLiteral("sample-question.jpg"),
                     Artwork::formulaPicture(PicturePlaces::QuestionPicture.design,
                                             FrameStyle::Question, QStringLiteral("sin(π/2 ± α) ="),
                                             QuestionFormulaPixels),
                     Header::Exif);
    // The position in SampleAnswers decides the file name, counted from 1: k = 0 writes "= cos α"
    // to sample-answer-1.jpg and k = 6 writes "= sin α" to sample-answer-7.jpg. Reordering the
    // list silently changes which formula each file shows.
    for (int k = 0; k < SampleAnswers.size(); ++k)
        writeJpegOrThrow(assets, QStringLiteral("sample-answer-%1.jpg").arg(k + 1),
                         Artwork::formulaPicture(Artwork::AnswerSize, FrameStyle::Answer,
                                                 SampleAnswers[k], AnswerFormulaPixels),
                         Header::Exif);
    writeJpegOrThrow(assets, QStringLiteral("fixed-tile.jpg"), Artwork::fixedTile(), Header::Jfif);
    writeJpegOrThrow(assets, QStringLiteral("marker.jpg"), Artwork::marker(), Header::Jfif);
    writeImageOrThrow(assets, QStringLiteral("menu-picture.bmp"), Artwork::menuPicture(), "BMP");
}

// The sample test's own artwork, which the build copies beside its question pictures.
void writeSampleArtwork(const QDir &sample)
{
    using Header = JpegOptions::Header;
    // The file name comes from PicturePlaces rather than a literal, so a rename there carries
    // over; it must stay within Latin-1.
    writeJpegOrThrow(sample, QString::fromLatin1(PicturePlaces::LowerTitleBanner.file),
                     Artwork::sampleBanner(), Header::Jfif);
    writeJpegOrThrow(sample, QString::fromLatin1(PicturePlaces::AboutPicture.file),
                     Artwork::sampleAbout(), Header::Jfif);
}

void writeFileOrThrow(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    // Opening for writing empties an existing file. The order matters: write() reports a short
    // count or -1, but QFile buffers, so a full disk may show only at flush(). Closing in the
    // destructor would lose that error.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write " + name.toStdString());
}

// Every size a desktop's menus, panels and window lists ask for, and the drawing itself.
void writeIcons(const QDir &icons)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        writeImageOrThrow(icons, QStringLiteral("zarnivo-%1.png").arg(size), Artwork::icon(size),
                          "PNG");
        // Size 48, for example, gives zarnivo-48.png and zarnivo-editor-48.png.
        writeImageOrThrow(icons, QStringLiteral("zarnivo-editor-%1.png").arg(size),
                          Artwork::editorIcon(size), "PNG");
    }
    writeFileOrThrow(icons, QStringLiteral("zarnivo.svg"), Artwork::scalableIcon());
    writeFileOrThrow(icons, QStringLiteral("zarnivo-editor.svg"), Artwork::scalableEditorIcon());
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before anything is drawn, since Qt's fonts need it.
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program name counts as the first argument, so four folders make five; the indexing below
    // relies on this.
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: zarnivo-artwork ASSET-FOLDER ICON-FOLDER SAMPLE-FOLDER "
                             "DOCS-FOLDER\n");
        return 2;
    }
    try {
        writeAssets(QDir(arguments[1]));
        writeIcons(QDir(arguments[2]));
        writeSampleArtwork(QDir(arguments[3]));
        writeImageOrThrow(QDir(arguments[4]), QStringLiteral("formulas.png"),
                          Artwork::formulaExamples(), "PNG");
    } catch (const std::exception &failure) {
        // The message carries the file name without its folder. Status 1 means a failed write, 2 a
        // wrong call.
        std::fprintf(stderr, "zarnivo-artwork: %s\n", failure.what());
        return 1;
    }
    return 0;
}
