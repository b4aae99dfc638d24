// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Artwork.h"

#include "DecorativeFrame.h"
#include "FormulaParser.h"
#include "FormulaText.h"
#include "StitchedTitle.h"
#include "Version.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSvgGenerator>

#include <algorithm>
#include <cstdlib>

namespace Artwork {
namespace {

using StitchedTitle::NameRed;
using StitchedTitle::NoteBlue;
using StitchedTitle::serif;
using StitchedTitle::textPath;

// A new QImage holds uninitialised pixels, so the fill must come before any painting. The opaque
// 32-bit format is also what lets marker() read the rows as QRgb.
QImage whiteCanvas(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage framedField(QSize size, FrameStyle style)
{
    QImage image = whiteCanvas(size);
    QPainter painter(&image);
    drawFrame(painter, image.rect(), style);
    return image;
}

// framedField() has finished with its own painter by the time it returns, so a second one can open
// on the image here. The style must be the one the frame was drawn in, because frameInterior()
// works out from it where the formula may stand.
QImage framedFormula(QSize size, FrameStyle style, const QString &formula, const QFont &font)
{
    QImage image = framedField(size, style);
    QPainter painter(&image);
    drawFormula(painter, frameInterior(image.rect(), style), formula, font);
    return image;
}

} // namespace

QImage titlePicture(QSize size, int nameHeight, int noteHeight)
{
    QImage image = whiteCanvas(size);
    QPainter painter(&image);
    const QRect bounds(QPoint(0, 0), size);
    drawFrame(painter, bounds, FrameStyle::Title);
    const QRect interior = frameInterior(bounds, FrameStyle::Title);
    // Set after drawFrame(), so this hint smooths the lettering and is not passed to the frame.
    painter.setRenderHint(QPainter::Antialiasing);
    // The letters are filled paths; a pen would outline them and make them heavier.
    painter.setPen(Qt::NoPen);

    // The name stands a little above the middle, leaving the bottom line to the note.
    const QPainterPath name =
        textPath(QStringLiteral("Zarnivo"), serif(nameHeight, QFont::Bold, QFont::StyleItalic));
    // Centred through QRectF, since the centre of a QRect is rounded to whole pixels. Up is minus
    // y: a note 20 high lifts the name by 7.
    const QPointF nameCentre = QRectF(interior).center() - QPointF(0, noteHeight * 0.35);
    painter.setBrush(NameRed);
    // Centres the ink itself, whatever the offset of the path from its baseline origin.
    painter.drawPath(name.translated(nameCentre - name.boundingRect().center()));

    const QString note = QStringLiteral("2012–2026  v") + QStringLiteral(ZARNIVO_VERSION_SHORT);
    const QPainterPath notePath =
        textPath(note, serif(noteHeight, QFont::Normal, QFont::StyleItalic));
    const QRectF noteInk = notePath.boundingRect();
    painter.setBrush(NoteBlue);
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to reach the edge: an
    // interior from 10, 100 wide, has right() 109 and its edge at 110. The note's ink ends exactly
    // there, flush in the corner.
    painter.drawPath(notePath.translated(interior.right() + 1 - noteInk.right(),
                                         interior.bottom() + 1 - noteInk.bottom()));
    return image;
}

// Goes through the same titleBanner() that draws a teacher's words, with the author left empty.
QImage sampleBanner()
{
    return StitchedTitle::titleBanner(
               SampleBannerSize,
               {QStringLiteral("Формули зведення"), QStringLiteral("тригонометрія · 10 клас"), {}})
        .image;
}

// Unlike a teacher's, it names where its questions come from, in two faces on a line.
QImage sampleAbout()
{
    using namespace StitchedTitle;
    // Filled in by stitchedField(), so it holds nothing usable until that call; drawTextBlock()
    // then sets the lines inside it.
    QRect interior;
    QImage image = stitchedField(SampleAboutSize, &interior);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QFont saying = serif(18, QFont::Normal, QFont::StyleItalic);
    const QFont name = serif(18);
    // Each line is a list of runs with their own font and colour. The blank ending each blue run
    // is the only gap before the upright name that follows.
    const QList<TextLine> lines{
        {{{QStringLiteral("Приклад тесту: 30 формул зведення"),
           serif(28, QFont::Bold, QFont::StyleItalic), NameRed}},
         0},
        {{{QStringLiteral("Питання взято з файлу "), saying, NoteBlue},
          {QStringLiteral("examples/reduction-formulas.txt"), name, StitchBlack}},
         38},
        {{{QStringLiteral("і намальовано програмою "), saying, NoteBlue},
          {QStringLiteral("zarnivo-set"), name, StitchBlack}},
         62},
    };
    drawTextBlock(painter, interior, lines);
    return image;
}

QImage formulaPicture(QSize size, FrameStyle style, const QString &formula, int pixelSize)
{
    return framedFormula(size, style, formula, formulaFont(pixelSize));
}

// The words take the same path as a formula, only in a bold serif face instead of formulaFont().
QImage fixedTile()
{
    return framedFormula(AnswerSize, FrameStyle::Answer, QStringLiteral("Інша відповідь"),
                         serif(AnswerFormulaPixels, QFont::Bold));
}

QImage marker()
{
    // Cut from a whole answer field, so that its stitches match those of the tile beneath. The
    // marker must not be larger than the tile: copy() fills whatever lies outside the source with
    // zeros.
    QImage corner = framedField(AnswerSize, FrameStyle::Answer)
                        .copy(QRect(QPoint(0, 0), PicturePlaces::Marker.design));
    // A third of the way to grey: the same corner, quieter than the tile it sits on.
    for (int y = 0; y < corner.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(corner.scanLine(y));
        for (int x = 0; x < corner.width(); ++x) {
            const int grey = qGray(row[x]);
            // Integer division truncates towards zero, so a channel never passes the grey. Pure
            // blue (0, 0, 255) has grey 39 and becomes (13, 13, 183); white and greys stay as they
            // are.
            auto dull = [grey](int c) { return c + (grey - c) / 3; };
            row[x] = qRgb(dull(qRed(row[x])), dull(qGreen(row[x])), dull(qBlue(row[x])));
        }
    }
    return corner;
}

QImage menuPicture()
{
    constexpr int Size = 41;
    // An odd size leaves one centre pixel, number 20, and offsets from 0 to 20 on either side of
    // it.
    constexpr int Middle = Size / 2;
    const QColor border(0, 0, 128);
    const QColor deep(20, 40, 190);
    const QColor light(110, 140, 235);
    QImage image(Size, Size, QImage::Format_RGB888);
    image.fill(Qt::white);

    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Absolute offsets fold the four quadrants into one, so a motif described once appears
            // in all of them.
            const int dx = std::abs(x - Middle);
            const int dy = std::abs(y - Middle);
            // Equal sums of the two offsets lie on a diamond round the centre; the rings at 3, 9
            // and 11 below come from this.
            const int d = dx + dy;
            // Distances from the small motifs: crosses on the diagonals, diamonds on the axes.
            const int crossX = std::abs(dx - 12);
            const int crossY = std::abs(dy - 12);
            // Steps to the nearer of the motif centres (0, 15) and (15, 0). At x 20, y 5 it is 0,
            // a deep dot; at x 20, y 3 it is 2, part of the light ring round it.
            const int diamond = std::min(dx + std::abs(dy - 15), std::abs(dx - 15) + dy);
            QColor colour = Qt::white;
            // Offsets 19 and 20, a border two pixels wide. The motifs reach no further than 17, so
            // they stay clear of it.
            if (std::max(dx, dy) >= Middle - 1)
                colour = border;
            else if (d == 11 || d <= 1 || (crossX == crossY && crossX <= 2) || diamond == 0)
                colour = deep;
            else if (d == 9 || d == 3 || diamond == 2)
                colour = light;
            image.setPixelColor(x, y, colour);
        }
    }
    return image;
}

namespace {

constexpr int PixelIconSize = 32;
// These constants both paint the icons and make up the palette of the 32-pixel rendering. A colour
// added to a drawing must also go into that palette, or the conversion replaces it with the
// nearest one there.
const QColor IconMagenta(255, 0, 255);
const QColor IconPurple(128, 0, 128);
const QColor IconCyan(0, 255, 255);
const QColor IconTeal(0, 128, 128);
const QColor IconGreen(0, 128, 0);
const QColor IconYellow(255, 255, 0);
const QColor IconOlive(128, 128, 0);

// The drawing on a 32 x 32 grid; `smooth` for the larger renderings.
void drawIcon(QPainter &painter, bool smooth)
{
    // Without a pen the shapes cover exactly the grid cells given; an outline would spill past
    // them.
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, 28, 32, 4), IconGreen);

    // The board on two legs, with chalk lines on it.
    painter.setBrush(IconMagenta);
    painter.drawRect(QRectF(13, 3, 18, 16));
    // Inset by 2 on each side, which leaves the magenta beneath showing as the board's frame.
    painter.fillRect(QRectF(15, 5, 14, 12), IconCyan);
    painter.fillRect(QRectF(19, 8, 7, 1), IconTeal);
    painter.fillRect(QRectF(19, 11, 8, 1), IconTeal);
    painter.fillRect(QRectF(19, 14, 5, 1), IconTeal);
    painter.fillRect(QRectF(15, 19, 2, 9), IconMagenta);
    painter.fillRect(QRectF(27, 19, 2, 9), IconMagenta);

    // The teacher: head, dress, legs and the arm raised towards the board.
    if (smooth) {
        painter.drawEllipse(QRectF(3, 6, 5, 5));
    } else {
        // Set pixel by pixel: the unsmoothed ellipse of this size is lopsided.
        painter.fillRect(QRect(4, 6, 3, 1), IconMagenta);
        painter.fillRect(QRect(3, 7, 5, 3), IconMagenta);
        painter.fillRect(QRect(4, 10, 3, 1), IconMagenta);
    }
    // Still filled with the magenta brush set for the board, and without a pen; the pens for the
    // arm and pointer must come after it.
    painter.drawPolygon(
        QPolygonF({QPointF(3, 12), QPointF(8, 12), QPointF(10, 23), QPointF(1, 23)}));
    painter.fillRect(QRectF(3, 23, 2, 5), IconMagenta);
    painter.fillRect(QRectF(6, 23, 2, 5), IconMagenta);
    painter.setPen(QPen(IconMagenta, 2, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(7, 13), QPointF(11, 11));
    painter.setPen(QPen(IconPurple, 1, Qt::SolidLine, Qt::FlatCap));
    // Starts at the end of the arm and is painted after the board, which it crosses from x 13; it
    // stops just short of the chalk lines at 19.
    painter.drawLine(QPointF(11, 11), QPointF(18, 7.5));
}

// The editor's: the board with a question written on it, and a pencil writing the next line.
void drawEditorIcon(QPainter &painter, bool)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(IconMagenta);
    painter.drawRect(QRectF(2, 3, 26, 19));
    painter.fillRect(QRectF(4, 5, 22, 15), IconCyan);
    painter.fillRect(QRectF(7, 8, 13, 1), IconTeal);
    painter.fillRect(QRectF(7, 11, 16, 1), IconTeal);
    painter.fillRect(QRectF(7, 14, 7, 1), IconTeal);
    painter.fillRect(QRectF(5, 22, 2, 8), IconMagenta);
    painter.fillRect(QRectF(23, 22, 2, 8), IconMagenta);

    painter.setBrush(IconYellow);
    // The pencil's body. The olive tip shares its lower edge, and the purple end covers its last
    // 1.5 units, so that one has to be painted later.
    painter.drawPolygon(
        QPolygonF({QPointF(27, 10), QPointF(31, 14), QPointF(20, 25), QPointF(16, 21)}));
    painter.setBrush(IconOlive);
    painter.drawPolygon(QPolygonF({QPointF(16, 21), QPointF(20, 25), QPointF(14, 27)}));
    painter.setBrush(IconPurple);
    painter.drawPolygon(
        QPolygonF({QPointF(27, 10), QPointF(31, 14), QPointF(29.5, 15.5), QPointF(25.5, 11.5)}));
}

// The drawing on a 32 x 32 grid, smoothed at the larger sizes; at 32 in the icon's few colours,
// the common ones and `ownColours`.
QImage renderedIcon(int size, void (*draw)(QPainter &, bool), const QList<QRgb> &ownColours)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        const bool smooth = size != PixelIconSize;
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        // Divided as floating point: 48 pixels give a scale of 1.5, where whole numbers would give
        // 1.
        painter.scale(size / 32.0, size / 32.0);
        // The inner block ends the painter before the image is converted or returned.
        draw(painter, smooth);
    }
    if (size != PixelIconSize)
        return image;
    const QList<QRgb> palette = QList<QRgb>{qRgba(0, 0, 0, 0), IconMagenta.rgb(), IconPurple.rgb(),
                                            IconCyan.rgb(), IconTeal.rgb()} +
                                ownColours;
    // Unsmoothed drawing leaves only palette colours, so each pixel finds its exact entry;
    // threshold dithering maps to the nearest colour and scatters no dots.
    return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

// The smooth drawing as an SVG document on the 32 x 32 grid.
QByteArray scalableIcon(void (*draw)(QPainter &, bool), const QString &title)
{
    QBuffer document;
    QSvgGenerator generator;
    generator.setOutputDevice(&document);
    // Size, view box and title have to be set before a painter opens, as the generator refuses
    // changes while it is drawing.
    generator.setSize(QSize(PixelIconSize, PixelIconSize));
    generator.setViewBox(QRect(0, 0, PixelIconSize, PixelIconSize));
    generator.setTitle(title);
    {
        // The document is written out when the painter ends, so it must be gone before the buffer
        // is read.
        QPainter painter(&generator);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, true);
    }
    return document.data();
}

} // namespace

QImage icon(int size)
{
    return renderedIcon(size, drawIcon, {IconGreen.rgb()});
}

QImage editorIcon(int size)
{
    return renderedIcon(size, drawEditorIcon, {IconYellow.rgb(), IconOlive.rgb()});
}

// The call with arguments picks the helper of the same name above, not this function again.
QByteArray scalableIcon()
{
    return scalableIcon(drawIcon, QStringLiteral("Zarnivo"));
}

QByteArray scalableEditorIcon()
{
    return scalableIcon(drawEditorIcon, QStringLiteral("Zarnivo Test Editor"));
}

QImage formulaExamples()
{
    // Each string serves twice: printed as the caption and parsed for the tile, so the two cannot
    // drift apart.
    const QStringList spellings{
        QStringLiteral("x^2 + x_1^2 - a_{n+1}"),
        QStringLiteral("(a+b)/(a-b)"),
        QStringLiteral("sqrt(b^2 - 4ac)"),
        QStringLiteral("root(3, x) + |x - 1|"),
        QStringLiteral("sin^2 alpha + cos 30deg"),
        QStringLiteral("\\vec{a} \\perp \\overline{AB}"),
        QStringLiteral("x <= y != z ~= pi/2"),
        QStringLiteral("Хто написав поему «Кавказ»?"),
        QStringLiteral("Розв'яжіть рівняння ax + b = 0"),
        QStringLiteral("E_к = mv^2/2, v = 5 \\text{м/с}"),
    };
    constexpr int Margin = 10;
    constexpr int Caption = 20;
    // As in an answer tile zarnivo-set draws: the ink two pixels clear of the frame.
    constexpr int InkMargin = 2;
    const int columns = 2;
    // Rounds up, so an odd number of spellings gets a last half-filled row: 10 and 9 both give 5.
    // The 1 added is right for two columns only.
    const int rows = int(spellings.size() + 1) / columns;
    QImage image = whiteCanvas(QSize(columns * (AnswerSize.width() + Margin) + Margin,
                                     rows * (Caption + AnswerSize.height() + Margin) + Margin));
    QPainter painter(&image);
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setPixelSize(13);
    mono.setHintingPreference(QFont::PreferNoHinting);
    for (qsizetype i = 0; i < spellings.size(); ++i) {
        // Cells fill row by row: number 3 is in the second column of the second row. One extra
        // margin in the canvas size closes the right and bottom sides.
        const QPoint cell(Margin + int(i % columns) * (AnswerSize.width() + Margin),
                          Margin + int(i / columns) * (Caption + AnswerSize.height() + Margin));
        painter.setFont(mono);
        painter.setPen(NoteBlue);
        painter.drawText(QRect(cell, QSize(AnswerSize.width(), Caption)),
                         Qt::AlignLeft | Qt::AlignVCenter, spellings[i]);
        const QRect tile(cell + QPoint(0, Caption), AnswerSize);
        drawFrame(painter, tile, FrameStyle::Answer);
        const QRect interior = frameInterior(tile, FrameStyle::Answer);
        const std::optional<FormulaLayout> layout =
            fitFormula(parseFormula(spellings[i]).tree, interior.size(),
                       formulaFont(AnswerFormulaPixels), AnswerFormulaPixels, 18, InkMargin);
        // A formula that finds no fitting layout leaves its tile framed and empty under the
        // caption. The margin given to baselineIn() must equal the one used for fitting, or the
        // ink could leave the space it was measured for.
        if (layout)
            layout->draw(painter, interior, baselineIn(*layout, interior, InkMargin));
    }
    return image;
}

} // namespace Artwork
