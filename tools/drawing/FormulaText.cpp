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
    // Qt's FreeType font engines keep the glyphs they have rendered and hand one rendered for an
    // earlier text to a later one, so a picture's pixels would depend on what the process drew
    // before it, and the editor's preview could differ from the file zarnivo-set writes. Each
    // engine reads this when it is made; the faces of the pictures are made after it is set.
    static const bool freshGlyphs = qputenv("QT_NO_FT_CACHE", "1");
    Q_UNUSED(freshGlyphs);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

std::optional<FormulaLayout> fitFormula(const FormulaNode &formula, QSize room, const QFont &face,
                                        int largestPixels, int smallestPixels)
{
    const int mostLines = isSentence(formula) ? MostSentenceLines : 1;
    QFont font = face;
    for (int pixels = largestPixels; pixels >= smallestPixels; --pixels) {
        font.setPixelSize(pixels);
        for (int lines = 1; lines <= mostLines; ++lines) {
            FormulaLayout layout(formula, font, lines);
            if (layout.lineCount() < lines)
                break;
            const QSize needed = layout.size();
            if (needed.width() <= room.width() && needed.height() <= room.height())
                return layout;
        }
    }
    return std::nullopt;
}

QSize formulaSize(const QString &text, const QFont &font)
{
    return FormulaLayout(treeOf(text), font).size();
}

void drawFormula(QPainter &painter, const QRect &area, const QString &text, const QFont &font)
{
    FormulaLayout(treeOf(text), font).draw(painter, area);
}
