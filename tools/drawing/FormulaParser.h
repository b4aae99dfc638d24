// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormulaTree.h"

#include <QString>

// A text read into a formula tree, or the fault that stops it being read.
struct ParsedFormula
{
    FormulaNode tree;
    QString fault; // empty when the text was read
};

// Reads mathematics typed in plain ASCII ("sqrt(b^2 - 4ac)", "x^(n+1)", "(a+b)/(a-b)",
// "sin^2 alpha", "30deg", "<="), in LaTeX ("\sqrt{b^2-4ac}", "x^{n+1}", "\frac{a+b}{a-b}",
// "\sin^2\alpha", "30^\circ", "\le") or in Unicode ("√", "α", "≤"), in any mixture, into one tree:
// every spelling of a construct gives the same tree.
//
// A text with a word in it (four Latin letters or more that are no name the reader knows, or
// letters of another alphabet, such as Cyrillic) is a sentence: its words are kept upright with
// the spaces between them, where it may be wrapped. Anywhere else spaces are not significant
// and the layout spaces the symbols itself.
//
// Faults: a bracket or brace that is not closed or closes nothing, an unknown command, a power,
// index or fraction nested more than two deep, or brackets nested too deep.
ParsedFormula parseFormula(const QString &text);

// Whether a whole word typed in ASCII is the name of a construct: "sqrt", "root" or "deg".
bool isConstructName(const QString &letters);
