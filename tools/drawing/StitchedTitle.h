// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The look of the program's title pictures: serif lines in red and blue, centred inside the
// cross-stitch border. The built-in artwork and a test's own artwork are drawn with it alike.
namespace StitchedTitle {

inline const QColor NameRed(206, 14, 20);
inline const QColor NoteBlue(26, 58, 178);
// The thread colours of the cross-stitch border.
inline const QColor StitchBlue(22, 58, 170);
inline const QColor StitchBlack(24, 24, 30);

// The formula face at `pixelSize` in the given weight and style.
QFont serif(int pixelSize, QFont::Weight weight = QFont::Normal,
            QFont::Style style = QFont::StyleNormal);

// Glyph outlines rather than rasterised text, so the letters come out the same on any screen.
QPainterPath textPath(const QString &text, const QFont &font);

// A piece of a line set in one face and colour.
struct TextRun
{
    QString text;
    QFont font;
    QColor colour;
};

// A line of runs centred across the picture, its baseline measured within the text block.
struct TextLine
{
    QList<TextRun> runs;
    qreal baseline;
};

// Sets the lines centred across `area`, with the block from the first line's capitals down to
// the last line's baseline in the middle of it, so descenders do not push the text upwards.
// Returns where the block's baselines are counted from.
qreal drawTextBlock(QPainter &painter, const QRectF &area, const QList<TextLine> &lines);

// A stitched rule between two blocks of text: a blue line with a black stitch at each end and
// a small diamond in the middle, `reach` cells each side of the middle cell at `centre`.
void drawStitchedRule(QPainter &painter, QPoint centre, int reach);

// A white field of `size` inside the cross-stitch border, and the room inside it.
QImage stitchedField(QSize size, QRect *interior);

// What a test's own artwork says: its title, a line under it (the topic, the class) and who
// made it (the teacher, the school). Only the title is needed.
struct TitleWords
{
    QString title;
    QString subtitle;
    QString author;
};

enum class TitlePart { Title, Subtitle, Author };

// A drawn title picture, or the parts of its words too wide for it even in the smallest
// letters allowed; the picture is not to be used then.
struct TitleDrawing
{
    QImage image;
    QList<TitlePart> tooWide;
};

// The lower title banner: the title in large red letters, the subtitle and the author under
// it in blue and black, a stitched rule and the two keys a pupil needs, F2 and F1. A line that
// is too wide at its own size is set smaller, down to three fifths of it.
TitleDrawing titleBanner(QSize size, const TitleWords &words);

// The lower picture of the about window: the title, then the subtitle and the author.
TitleDrawing aboutPicture(QSize size, const TitleWords &words);

} // namespace StitchedTitle
