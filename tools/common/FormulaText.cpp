// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/FormulaText.h"

#include <QChar>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

constexpr QChar Pi(0x03C0);
constexpr QChar Minus(0x2212);
constexpr QChar MinusPlus(0x2213);
constexpr QChar PlusMinus(0x00B1);

// A stretch of text set in one way: upright, as an italic variable, or turned upside down, as a
// "±" stands for "∓" in faces that lack it.
struct Run
{
    enum class Kind { Upright, Italic, Turned };
    QString text;
    Kind kind = Kind::Upright;
};
using Runs = std::vector<Run>;

struct Fonts
{
    explicit Fonts(const QFont &font)
        : upright(font)
        , italic(font)
    {
        italic.setItalic(true);
    }
    const QFont &of(Run::Kind kind) const { return kind == Run::Kind::Italic ? italic : upright; }

    QFont upright;
    QFont italic;
};

// Splits plain text into runs: a lone letter other than π is a variable and set in italics;
// words such as "sin" or "tg" stay upright, as do digits and signs.
Runs runsOf(const QString &text, const QFont &font)
{
    // Asked of the face itself: the metrics would also count the fallback fonts.
    const bool hasMinusPlus = QRawFont::fromFont(font).supportsCharacter(MinusPlus);
    Runs runs;
    auto append = [&runs](QString piece, Run::Kind kind) {
        if (!runs.empty() && runs.back().kind == kind && kind != Run::Kind::Turned)
            runs.back().text += piece;
        else
            runs.push_back({std::move(piece), kind});
    };
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isLetter()) {
            qsizetype end = i;
            while (end < text.size() && text.at(end).isLetter())
                ++end;
            const QString word = text.mid(i, end - i);
            append(word, word.size() == 1 && c != Pi ? Run::Kind::Italic : Run::Kind::Upright);
            i = end;
        } else if (c == MinusPlus && !hasMinusPlus) {
            append(QString(PlusMinus), Run::Kind::Turned);
            ++i;
        } else {
            append(QString(c == u'-' ? Minus : c), Run::Kind::Upright);
            ++i;
        }
    }
    return runs;
}

// One piece of a formula: text on the baseline, or a fraction when `denominator` is not empty.
struct Piece
{
    Runs text;
    Runs denominator;
};

// A number, with a decimal point or comma between its digits.
bool continuesNumber(const QString &text, qsizetype at)
{
    const QChar c = text.at(at);
    return c.isDigit() || ((c == u'.' || c == u',') && at > 0 && at + 1 < text.size() &&
                           text.at(at - 1).isDigit() && text.at(at + 1).isDigit());
}

// A simple operand is a number, a letter, or a number followed by a letter ("2", "π", "3π"),
// standing apart from the letters and digits around it.
qsizetype numeratorStart(const QString &text, qsizetype slash)
{
    qsizetype start = slash;
    if (start > 0 && text.at(start - 1).isLetter())
        --start;
    while (start > 0 && continuesNumber(text, start - 1))
        --start;
    if (start == slash || (start > 0 && text.at(start - 1).isLetterOrNumber()))
        return -1;
    return start;
}

qsizetype denominatorEnd(const QString &text, qsizetype slash)
{
    qsizetype end = slash + 1;
    while (end < text.size() && continuesNumber(text, end))
        ++end;
    if (end < text.size() && text.at(end).isLetter())
        ++end;
    if (end == slash + 1 || (end < text.size() && text.at(end).isLetterOrNumber()))
        return -1;
    return end;
}

std::vector<Piece> piecesOf(const QString &text, const QFont &font)
{
    std::vector<Piece> pieces;
    qsizetype plainFrom = 0;
    for (qsizetype slash = text.indexOf(u'/'); slash >= 0; slash = text.indexOf(u'/', slash + 1)) {
        const qsizetype start = numeratorStart(text, slash);
        const qsizetype end = denominatorEnd(text, slash);
        if (start < plainFrom || end < 0)
            continue;
        if (start > plainFrom)
            pieces.push_back({runsOf(text.mid(plainFrom, start - plainFrom), font), {}});
        pieces.push_back({runsOf(text.mid(start, slash - start), font),
                          runsOf(text.mid(slash + 1, end - slash - 1), font)});
        plainFrom = end;
        slash = end - 1;
    }
    if (plainFrom < text.size())
        pieces.push_back({runsOf(text.mid(plainFrom), font), {}});
    return pieces;
}

qreal advanceOf(const Runs &runs, const Fonts &fonts)
{
    qreal width = 0;
    for (const Run &run : runs)
        width += QFontMetricsF(fonts.of(run.kind)).horizontalAdvance(run.text);
    return width;
}

// Measured on the outlines: the font engine's tight boxes are only approximations.
QRectF inkOf(const QString &text, const QFont &font)
{
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path.boundingRect();
}

// The ink of the runs drawn from the origin on the baseline.
QRectF inkOf(const Runs &runs, const Fonts &fonts)
{
    QRectF ink;
    qreal x = 0;
    for (const Run &run : runs) {
        const QFont &font = fonts.of(run.kind);
        ink |= inkOf(run.text, font).translated(x, 0);
        x += QFontMetricsF(font).horizontalAdvance(run.text);
    }
    return ink;
}

void drawRuns(QPainter &painter, QPointF origin, const Runs &runs, const Fonts &fonts)
{
    for (const Run &run : runs) {
        const QFont &font = fonts.of(run.kind);
        painter.setFont(font);
        if (run.kind == Run::Kind::Turned) {
            // Mirrored about the middle of its ink, so it keeps its place between the others.
            const qreal middle = origin.y() + inkOf(run.text, font).center().y();
            painter.save();
            painter.translate(0, 2 * middle);
            painter.scale(1, -1);
            painter.drawText(origin, run.text);
            painter.restore();
        } else {
            painter.drawText(origin, run.text);
        }
        origin.rx() += QFontMetricsF(font).horizontalAdvance(run.text);
    }
}

// Every offset is relative to the formula's baseline and whole pixels, so the rule and the
// baselines of numerator and denominator fall on the pixel grid wherever the formula stands.
struct PlacedPiece
{
    qreal x = 0;
    qreal width = 0;
    qreal numeratorX = 0;
    int numeratorBaseline = 0;
    qreal denominatorX = 0;
    int denominatorBaseline = 0;
};

class Layout
{
public:
    Layout(const QString &text, const QFont &font)
        : m_fonts(font)
        , m_small(smaller(font))
        , m_pieces(piecesOf(text, font))
    {
        const QFontMetricsF metrics(font);
        m_above = metrics.ascent();
        m_below = metrics.descent();
        // The rule is as heavy as the face's underline and lies on its maths axis, the height
        // of the bar of a minus sign.
        m_ruleThickness = std::max(1, int(std::lround(metrics.lineWidth())));
        m_ruleTop =
            int(std::lround(inkOf(QString(Minus), font).center().y() - m_ruleThickness / 2.0));
        const qreal em = metrics.height();
        m_gap = std::max(2, int(std::lround(em * 0.07)));
        m_fractionPad = em * 0.06;

        qreal x = 0;
        for (const Piece &piece : m_pieces) {
            PlacedPiece placed =
                piece.denominator.empty() ? placeText(piece) : placeFraction(piece);
            placed.x = x;
            x += placed.width;
            m_placed.push_back(placed);
        }
        m_width = x;
    }

    QSize size() const { return QSize(int(std::ceil(m_width)), int(std::ceil(m_above + m_below))); }

    void draw(QPainter &painter, const QRect &area) const
    {
        const QSize box = size();
        const qreal left = area.left() + (area.width() - m_width) / 2;
        const int baseline =
            area.top() + int(std::lround((area.height() - box.height()) / 2.0 + m_above));
        painter.save();
        painter.setPen(Qt::black);
        for (std::size_t i = 0; i < m_pieces.size(); ++i)
            drawPiece(painter, m_pieces[i], m_placed[i], QPointF(std::round(left), baseline));
        painter.restore();
    }

private:
    static Fonts smaller(const QFont &font)
    {
        QFont small = font;
        if (font.pixelSize() > 0)
            small.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * 0.7))));
        else
            small.setPointSizeF(font.pointSizeF() * 0.7);
        return Fonts(small);
    }

    PlacedPiece placeText(const Piece &piece) const
    {
        PlacedPiece placed;
        placed.width = advanceOf(piece.text, m_fonts);
        return placed;
    }

    PlacedPiece placeFraction(const Piece &piece)
    {
        const QRectF numerator = inkOf(piece.text, m_small);
        const QRectF denominator = inkOf(piece.denominator, m_small);
        const qreal inner = std::max(numerator.width(), denominator.width()) + 2 * m_fractionPad;

        PlacedPiece placed;
        placed.width = inner + 2 * m_fractionPad;
        placed.numeratorX = placed.width / 2 - numerator.center().x();
        placed.denominatorX = placed.width / 2 - denominator.center().x();
        placed.numeratorBaseline = int(std::floor(m_ruleTop - m_gap - numerator.bottom()));
        placed.denominatorBaseline =
            int(std::ceil(m_ruleTop + m_ruleThickness + m_gap - denominator.top()));
        m_above = std::max(m_above, -(placed.numeratorBaseline + numerator.top()));
        m_below = std::max(m_below, placed.denominatorBaseline + denominator.bottom());
        return placed;
    }

    void drawPiece(QPainter &painter, const Piece &piece, const PlacedPiece &placed,
                   QPointF origin) const
    {
        origin.rx() += placed.x;
        if (piece.denominator.empty()) {
            drawRuns(painter, origin, piece.text, m_fonts);
            return;
        }
        drawRuns(painter, origin + QPointF(placed.numeratorX, placed.numeratorBaseline), piece.text,
                 m_small);
        drawRuns(painter, origin + QPointF(placed.denominatorX, placed.denominatorBaseline),
                 piece.denominator, m_small);
        const QRectF rule(origin.x() + m_fractionPad, origin.y() + m_ruleTop,
                          placed.width - 2 * m_fractionPad, m_ruleThickness);
        painter.fillRect(rule, Qt::black);
    }

    Fonts m_fonts;
    Fonts m_small;
    std::vector<Piece> m_pieces;
    std::vector<PlacedPiece> m_placed;
    qreal m_above = 0;
    qreal m_below = 0;
    qreal m_width = 0;
    int m_ruleThickness = 1;
    int m_ruleTop = 0;
    int m_gap = 2;
    qreal m_fractionPad = 0;
};

} // namespace

QSize formulaSize(const QString &text, const QFont &font)
{
    return Layout(text, font).size();
}

void drawFormula(QPainter &painter, const QRect &area, const QString &text, const QFont &font)
{
    Layout(text, font).draw(painter, area);
}

QFont formulaFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
