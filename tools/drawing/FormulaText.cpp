// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormulaText.h"

#include "FormulaParser.h"

namespace {

// The program's own texts are known to read; one that did not would show as written.
FormulaNode treeOf(const QString &text)
{
    ParsedFormula parsed = parseFormula(text);
    if (!parsed.fault.isEmpty())
        return FormulaNode::symbol(text, FormulaNode::Role::Word);
    return std::move(parsed.tree);
}

} // namespace

QFont formulaFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

namespace {

// The layout of `formula` at `pixels` on the fewest lines up to `mostLines` that fit `room`.
std::optional<FormulaLayout> fitAt(const FormulaNode &formula, QSize room, QFont font, int pixels,
                                   int mostLines, int margin)
{
    font.setPixelSize(pixels);
    for (int lines = 1; lines <= mostLines; ++lines) {
        FormulaLayout layout(formula, font, lines);
        if (layout.lineCount() < lines)
            break;
        // The ink with a pixel to spare for the baseline's rounding to whole rows.
        if (layout.size().width() <= room.width() - 2 * margin &&
            layout.ink().height() <= room.height() - 2 * margin - 1)
            return layout;
    }
    return std::nullopt;
}

} // namespace

int baselineIn(const FormulaLayout &layout, const QRect &area, int margin)
{
    const int centred =
        area.top() +
        int(std::lround((area.height() - layout.size().height()) / 2.0 + layout.ascent()));
    // The ink's top and bottom from the first baseline.
    const qreal inkTop = layout.ink().top() - layout.ascent();
    const qreal inkBottom = layout.ink().bottom() - layout.ascent();
    const int highest = int(std::ceil(area.top() + margin - inkTop));
    const int lowest = int(std::floor(area.top() + area.height() - margin - inkBottom));
    return std::clamp(centred, highest, std::max(highest, lowest));
}

bool keepsMargin(const FormulaLayout &layout, const QRect &area, int margin,
                 std::optional<int> baseline)
{
    const QSize size = layout.size();
    const qreal top =
        baseline ? *baseline - layout.ascent() : area.top() + (area.height() - size.height()) / 2.0;
    const QRectF ink =
        layout.ink().translated(area.left() + (area.width() - size.width()) / 2.0, top);
    // Half a pixel for the rounding that puts the baselines on the pixel grid.
    const QRectF allowed =
        QRectF(area).adjusted(margin - 0.5, margin - 0.5, 0.5 - margin, 0.5 - margin);
    return ink.isNull() || allowed.contains(ink);
}

std::optional<FormulaLayout> fitFormula(const FormulaNode &formula, QSize room, const QFont &face,
                                        int largestPixels, int smallestPixels, int margin)
{
    const int mostLines = isSentence(formula) ? MostSentenceLines : 1;
    // What does not fit at the smallest size fits at none; what fits at the largest is set so.
    std::optional<FormulaLayout> fitting =
        fitAt(formula, room, face, smallestPixels, mostLines, margin);
    if (!fitting || largestPixels <= smallestPixels)
        return fitting;
    if (auto largest = fitAt(formula, room, face, largestPixels, mostLines, margin))
        return largest;
    // Between them, a search over the sizes: a text larger in one size is larger in all.
    int fits = smallestPixels;
    int fails = largestPixels;
    while (fails - fits > 1) {
        const int middle = fits + (fails - fits) / 2;
        if (auto layout = fitAt(formula, room, face, middle, mostLines, margin)) {
            fits = middle;
            fitting = std::move(layout);
        } else {
            fails = middle;
        }
    }
    return fitting;
}

QSize formulaSize(const QString &text, const QFont &font)
{
    return FormulaLayout(treeOf(text), font).size();
}

void drawFormula(QPainter &painter, const QRect &area, const QString &text, const QFont &font)
{
    FormulaLayout(treeOf(text), font).draw(painter, area);
}
