// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StitchedTitle.h"

#include "DecorativeFrame.h"
#include "FormulaText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>

#include <cstdlib>
#include <optional>
#include <utility>

namespace StitchedTitle {
namespace {

// The stitched rule advances by this cell and Clearance is two of them, so both follow the size of
// a cross stitch.
constexpr int StitchCell = CrossStitchSize;
// What a line of words keeps clear of the border on each side.
constexpr int Clearance = 2 * StitchCell;

// This is how far the pen moves, trailing spaces included, not the extent of the ink. The spaces
// that end a run in the banner's key line therefore keep the next run away from it.
qreal advance(const TextRun &run)
{
    return QFontMetricsF(run.font).horizontalAdvance(run.text);
}

// It sums the same advances by which drawTextBlock steps from run to run, so a line centred by
// this width ends where it was reckoned to.
qreal width(const TextLine &line)
{
    qreal sum = 0;
    for (const TextRun &run : line.runs)
        sum += advance(run);
    return sum;
}

// How one part of the words is set: its largest size, face and colour.
struct PartStyle
{
    int pixels;
    QFont::Weight weight;
    QFont::Style style;
    QColor colour;
};

// The styles of a picture's parts, and the room between their baselines.
struct WordsLayout
{
    PartStyle title;
    PartStyle subtitle;
    PartStyle author;
    qreal gapUnderTitle;
    qreal gap;
};

// `text` at the largest size from its style's down to three fifths of it at which it is no
// wider than `room`; nothing when it is wider even then.
std::optional<TextRun> fittedRun(const QString &text, const PartStyle &style, qreal room)
{
    // Three fifths rounded up, so a line never goes below that share: 62 gives (186 + 4) / 5 = 38,
    // and 27 gives 85 / 5 = 17.
    const int smallest = (style.pixels * 3 + 4) / 5;
    // Sizes are tried from the largest down, one pixel at a time, so the first that fits is the
    // largest that does.
    for (int pixels = style.pixels; pixels >= smallest; --pixels) {
        TextRun run{text, serif(pixels, style.weight, style.style), style.colour};
        if (advance(run) <= room)
            return run;
    }
    return std::nullopt;
}

// The words set as lines one under another, or the parts that do not fit across `room`.
struct SetWords
{
    QList<TextLine> lines;
    QList<TitlePart> tooWide;
};

// Baselines count from 0 at the first part that is not empty. With the banner's gaps three parts
// stand at 0, 40 and 70; without a subtitle the author moves up to 40. Each part is tried even
// after one has failed, so the caller learns of all that are too wide at once.
SetWords setWords(const TitleWords &words, const WordsLayout &layout, qreal room)
{
    const std::pair<TitlePart, std::pair<QString, PartStyle>> parts[]{
        {TitlePart::Title, {words.title, layout.title}},
        {TitlePart::Subtitle, {words.subtitle, layout.subtitle}},
        {TitlePart::Author, {words.author, layout.author}},
    };
    SetWords set;
    qreal baseline = 0;
    int placed = 0;
    for (const auto &[part, text] : parts) {
        if (text.first.isEmpty())
            continue;
        // The wider gap follows whichever part comes first, and the first part itself has no gap
        // above it.
        if (placed > 0)
            baseline += placed == 1 ? layout.gapUnderTitle : layout.gap;
        ++placed;
        if (const std::optional<TextRun> run = fittedRun(text.first, text.second, room))
            set.lines.append({{*run}, baseline});
        else
            set.tooWide.append(part);
    }
    return set;
}

} // namespace

QFont serif(int pixelSize, QFont::Weight weight, QFont::Style style)
{
    QFont font = formulaFont(pixelSize);
    font.setWeight(weight);
    font.setStyle(style);
    return font;
}

QPainterPath textPath(const QString &text, const QFont &font)
{
    // The outline starts at x = 0 with its baseline at y = 0, so the caller only has to translate
    // it to the pen position.
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path;
}

qreal drawTextBlock(QPainter &painter, const QRectF &area, const QList<TextLine> &lines)
{
    // Needs at least one line, and at least one run in the first: first() and last() may not be
    // called on an empty list.
    const TextLine &first = lines.first();
    // y grows downwards, so the capitals' top lies above the baseline at a smaller y. With a first
    // baseline of 0, capitals 40 high, a last baseline of 122 and the area's centre at 200, capTop
    // is -40 and the shift is 200 - 41 = 159; the block then runs from 119 to 281.
    const qreal capTop = first.baseline - QFontMetricsF(first.runs.first().font).capHeight();
    const qreal shift = area.center().y() - (capTop + lines.last().baseline) / 2;
    // Glyphs are filled only; a pen would stroke their outlines and thicken the letters. The
    // painter keeps this pen and the last brush afterwards.
    painter.setPen(Qt::NoPen);
    for (const TextLine &line : lines) {
        qreal x = area.center().x() - width(line) / 2;
        for (const TextRun &run : line.runs) {
            painter.setBrush(run.colour);
            painter.drawPath(textPath(run.text, run.font).translated(x, line.baseline + shift));
            x += advance(run);
        }
    }
    return shift;
}

void drawStitchedRule(QPainter &painter, QPoint centre, int reach)
{
    // Half a cell up and to the left, so that the middle cell lies around `centre` instead of
    // starting at it.
    const QPoint middle = centre - QPoint(StitchCell / 2, StitchCell / 2);
    auto stitch = [&](int dx, int dy, const QColor &colour) {
        drawCrossStitch(painter, middle + QPoint(dx, dy) * StitchCell, colour);
    };
    // The diamond reaches two cells out, so starting at 4 leaves the third cell empty on each
    // side. A reach of 30 gives 27 stitches a side, the last one black; a reach below 4 leaves the
    // diamond alone.
    for (int dx = 4; dx <= reach; ++dx) {
        const QColor &colour = dx == reach ? StitchBlack : StitchBlue;
        stitch(-dx, 0, colour);
        stitch(dx, 0, colour);
    }
    // Cells whose distances add up to 2 form a ring of eight; the four cells next to the black
    // middle stitch stay empty.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (std::abs(dx) + std::abs(dy) == 2)
                stitch(dx, dy, StitchBlue);
    stitch(0, 0, StitchBlack);
}

QImage stitchedField(QSize size, QRect *interior)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the field must be filled before the frame is drawn
    // over it.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The frame and the interior are taken from the same rectangle and style; change one without
    // the other and the text is centred in the wrong room.
    drawFrame(painter, image.rect(), FrameStyle::Title);
    *interior = frameInterior(image.rect(), FrameStyle::Title);
    return image;
}

TitleDrawing titleBanner(QSize size, const TitleWords &words)
{
    // The values follow the order of WordsLayout: title, subtitle, author, the gap under the first
    // line, then the other gap. The smallest sizes that come out of these are 38, 17 and 14
    // pixels.
    static const WordsLayout layout{
        {62, QFont::Bold, QFont::StyleItalic, NameRed},
        {27, QFont::Normal, QFont::StyleItalic, NoteBlue},
        {23, QFont::Normal, QFont::StyleItalic, StitchBlack},
        40,
        30,
    };
    QRect interior;
    QImage image = stitchedField(size, &interior);
    SetWords set = setWords(words, layout, interior.width() - 2 * Clearance);
    if (!set.tooWide.isEmpty())
        return {{}, set.tooWide};

    // Under the words, a rule and the keys that start the test and open the help.
    const QFont keyFont = serif(23, QFont::Bold);
    const QFont saying = serif(23, QFont::Normal, QFont::StyleItalic);
    const QColor ink(30, 30, 36);
    // Read before the key line is appended, since last() would then give the keys' baseline and
    // the rule would be placed under them.
    const qreal lastBaseline = set.lines.last().baseline;
    set.lines.append({{{QStringLiteral("F2"), keyFont, ink},
                       {QStringLiteral(" — почати тестування,   "), saying, ink},
                       {QStringLiteral("F1"), keyFont, ink},
                       {QStringLiteral(" — довідка"), saying, ink}},
                      lastBaseline + 52});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The key line is part of the block, so words and keys are centred together. The returned
    // shift turns a baseline within the block into a y of the picture.
    const qreal origin = drawTextBlock(painter, interior, set.lines);
    // The rule's centre is 22 below the last words and so 30 above the keys' baseline, which is 52
    // below them.
    drawStitchedRule(painter, QPoint(interior.center().x(), int(origin + lastBaseline + 22)), 30);
    return {image, {}};
}

TitleDrawing aboutPicture(QSize size, const TitleWords &words)
{
    // The same order of values as in the banner; here the smallest sizes are 17, 11 and 11 pixels,
    // and the author is upright.
    static const WordsLayout layout{
        {28, QFont::Bold, QFont::StyleItalic, NameRed},
        {18, QFont::Normal, QFont::StyleItalic, NoteBlue},
        {18, QFont::Normal, QFont::StyleNormal, StitchBlack},
        38,
        24,
    };
    QRect interior;
    QImage image = stitchedField(size, &interior);
    const SetWords set = setWords(words, layout, interior.width() - 2 * Clearance);
    if (!set.tooWide.isEmpty())
        return {{}, set.tooWide};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawTextBlock(painter, interior, set.lines);
    return {image, {}};
}

} // namespace StitchedTitle
