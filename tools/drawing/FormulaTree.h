// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <vector>

// One node of a formula as the parser reads it from any of its spellings and the layout sets it.
// A row lines its children up on one baseline; the other kinds build a box from their parts.
struct FormulaNode
{
    enum class Kind {
        Row,      // children side by side
        Symbol,   // a letter, number, name or sign: `text`, set after its `role`
        Space,    // a space a sentence's writer typed, kept between its words (`text` empty), or
                  // one of TeX's spacing commands: `text` "," ":" ";" "quad" "qquad"
        Scripts,  // children: base, superscript, subscript (an empty row where there is none)
        Fraction, // children: numerator, denominator
        Root,     // children: radicand, index (an empty row for a square root)
        Fence,    // children: body; `text`: the opening and the closing bracket
        Accent,   // children: body; `text`: "vec" (an arrow) or "overline" (a bar)
        Picture,  // `image`, shown as it is
    };
    // How a symbol is set and spaced, after the classes of mathematical typesetting.
    enum class Role {
        Variable,    // a letter standing for a number: italic
        Ordinary,    // digits, π, ∞, °, …: upright, no space of its own
        Function,    // sin, log, …: upright, a space to its argument
        Binary,      // + − ± · ×: a space on each side, none when it is a sign
        Relation,    // = < ≤ ∈ → …: a space on each side
        Punctuation, // a comma: a thin space after it
        Word,        // a word of a sentence: upright, as written
        Text,        // text inside mathematics, as a Cyrillic index or \text{м/с}: upright
    };

    Kind kind = Kind::Row;
    Role role = Role::Ordinary;
    QString text;
    QList<FormulaNode> children;
    QImage image;

    static FormulaNode row(QList<FormulaNode> children = {});
    static FormulaNode symbol(const QString &text, Role role);
    static FormulaNode space(const QString &command = {});
    static FormulaNode scripts(FormulaNode base, FormulaNode superscript, FormulaNode subscript);
    static FormulaNode fraction(FormulaNode numerator, FormulaNode denominator);
    static FormulaNode root(FormulaNode radicand, FormulaNode index);
    static FormulaNode fence(QChar open, FormulaNode body, QChar close);
    static FormulaNode accent(const QString &mark, FormulaNode body);
    static FormulaNode picture(QImage image);

    bool isEmptyRow() const { return kind == Kind::Row && children.isEmpty(); }
};

// One text for the whole tree's shape and symbols, equal for trees that draw alike: two
// spellings of one formula give the same key, so a set can tell answers that only look
// different in its source.
QString formulaKey(const FormulaNode &node);

// The same tree written out on one line in Unicode, as "sin(π/2 + α)" or "(a + b)/(a − b)",
// for quoting it to the teacher.
QString formulaText(const FormulaNode &node);

// True when the tree holds a word: a sentence rather than a formula.
bool isSentence(const FormulaNode &node);

// True when a relation (=, <, ≤, ∈, ⇒, …) stands at the top of the formula, not inside a part.
bool statesRelation(const FormulaNode &node);

// The space set before each child of a row, after the classes of the symbols on either side: a
// word space around a relation or a binary sign (none in a power or index, `tight`), after a
// comma and between a function and its argument, none after a sign that stands for itself
// ("−x", "= −1"), and none next to a typed space.
enum class FormulaSpace { None, Half, Whole };
std::vector<FormulaSpace> spacesInRow(const QList<FormulaNode> &children, bool tight);
