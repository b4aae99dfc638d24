// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormulaTree.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

// What one spelling of a symbol stands for: the character drawn and how it is set.
struct NamedSymbol
{
    QString text;
    FormulaNode::Role role;
};

// The Greek letters by name, small then capital, each in the alphabet's order: (name, letter).
const QList<std::pair<QString, QString>> &greekLetterNames();
bool isGreekLetterName(const QString &name);

// A name typed as a whole word, as in "sin alpha": the Greek letters and the functions.
std::optional<NamedSymbol> wordSymbol(const QString &name);

// A symbol command after a backslash, as in "\sin\alpha" or "\le": the names above and the signs.
std::optional<NamedSymbol> commandSymbol(const QString &name);

// A sign typed with ASCII characters at the start of `text`, as "<=" for ≤, with its length.
struct TypedSign
{
    NamedSymbol symbol;
    qsizetype length;
};
std::optional<TypedSign> asciiSign(QStringView text);

// How a single character is set when it is typed as it is: "≤" as a relation, "α" as a variable.
FormulaNode::Role roleOfCharacter(QChar character);

// The one character a sign is drawn with, of those that spell it: "⩽" is "≤", "⋅" is "·".
QChar canonicalCharacter(QChar character);
