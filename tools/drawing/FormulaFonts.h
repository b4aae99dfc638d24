// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QString>
#include <QStringList>

// The typefaces the pictures are set in, read from their own files and drawn from the outlines
// of their glyphs, so that a picture comes out the same on every machine whatever fonts it has
// and however its platform renders text: Liberation Serif for letters, digits, punctuation and
// words, and TeX Gyre Termes Math, a Times face like it, for the signs of mathematics.
enum class FormulaFace { Upright, Italic, Bold, BoldItalic };

// The files of the faces, and the folders they are looked for in, first found first.
QStringList formulaFontFiles();
QStringList formulaFontFolders();

// Why pictures cannot be set (a font file that is missing or cannot be read), or empty.
QString formulaFontFault();

// A run of characters set in `face` at a character height of `pixels`, on a baseline through the
// origin: its outline and its advance. A mathematical sign (a character of Unicode's maths and
// other symbols) comes from the maths face, anything else from `face`; a character either
// lacks comes from the other. `text` set as a word takes every character from `face`.
struct SetText
{
    QPainterPath outline;
    qreal advance = 0;
};
enum class TextKind { Mathematics, Word };
SetText setText(const QString &text, FormulaFace face, qreal pixels,
                TextKind kind = TextKind::Mathematics);

// Whether a character can be set at all, from one face or the other.
bool canSet(char32_t character);

// The measures of a face at a character height, from its file.
struct FaceMeasures
{
    qreal ascent = 0;
    qreal descent = 0;
    qreal leading = 0;
    qreal xHeight = 0;
    qreal capHeight = 0;
    qreal lineWidth = 0; // of its underline
    qreal space = 0;     // the advance of a word space
};
FaceMeasures faceMeasures(FormulaFace face, qreal pixels);
