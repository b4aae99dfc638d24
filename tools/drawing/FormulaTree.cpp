// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormulaTree.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {

using Kind = FormulaNode::Kind;
using Role = FormulaNode::Role;

// How a part meets its neighbours, for the spaces between them.
enum class Side {
    // Also the side of fractions, roots, accents, pictures and nested rows, whatever they hold.
    Ordinary,
    Function,
    Binary,
    Relation,
    Punctuation,
    // Only fences give Open and Close; spacesInRow() also uses Open for the start of a row.
    Open,
    Close,
    Space,
    Word,
    Text, // text inside mathematics: "м/с" of "5 \text{м/с}"
    Sign, // a binary sign standing for itself: "−x"
};

// Open, Close, Space and Sign never come from a role: the first three follow from the kind of
// node, and Sign from the neighbour before it.
Side sideOf(Role role)
{
    switch (role) {
    case Role::Function:
        return Side::Function;
    case Role::Binary:
        return Side::Binary;
    case Role::Relation:
        return Side::Relation;
    case Role::Punctuation:
        return Side::Punctuation;
    case Role::Word:
        return Side::Word;
    case Role::Text:
        return Side::Text;
    case Role::Variable:
    case Role::Ordinary:
        break;
    }
    return Side::Ordinary;
}

// Scripts are judged by their base, so "sin^2 x" is spaced like "sin x". That needs the base to be
// the first child, as scripts() stores it.
Side leftSide(const FormulaNode &node)
{
    switch (node.kind) {
    case Kind::Symbol:
        return sideOf(node.role);
    case Kind::Space:
        return Side::Space;
    case Kind::Fence:
        return Side::Open;
    case Kind::Scripts:
        return leftSide(node.children.front());
    default:
        return Side::Ordinary;
    }
}

// Differs from the left side only for a fence, bare or under scripts: after "(a+b)^2" the next
// part meets a closing bracket.
Side rightSide(const FormulaNode &node)
{
    if (node.kind == Kind::Fence)
        return Side::Close;
    if (node.kind == Kind::Scripts)
        return rightSide(node.children.front());
    return leftSide(node);
}

// A sign with nothing before it to act on stands for itself and takes no spaces.
bool isUnary(Side before)
{
    // After an ordinary part, a closing bracket or a text the sign is left binary: the minus of "a
    // − b" has something to act on.
    return before == Side::Binary || before == Side::Relation || before == Side::Punctuation ||
           before == Side::Open || before == Side::Function || before == Side::Space ||
           before == Side::Word;
}

// The first rule that matches decides, so their order matters. `tight` closes most gaps but keeps
// the one after punctuation.
FormulaSpace spaceBetween(Side a, Side b, bool tight)
{
    // A space node is the gap itself. A sign closes up only to what follows it; the gap before it
    // is still decided below, so "a = −b" keeps the space after "=".
    if (a == Side::Space || b == Side::Space || a == Side::Sign)
        return FormulaSpace::None;
    if (a == Side::Binary || b == Side::Binary || a == Side::Relation || b == Side::Relation)
        return tight ? FormulaSpace::None : FormulaSpace::Whole;
    if (a == Side::Punctuation)
        return FormulaSpace::Whole;
    // A unit after its number stands a thin space apart; an index is set close.
    if (b == Side::Text && (a == Side::Ordinary || a == Side::Close))
        return tight ? FormulaSpace::None : FormulaSpace::Half;
    // "sin x" and "2 sin x" get a gap beside the name, "sin(x)" none before its bracket.
    const bool function =
        (a == Side::Function && b != Side::Open) ||
        (b == Side::Function && (a == Side::Ordinary || a == Side::Close || a == Side::Function));
    // Even when tight, half a space stays, or the name would run into its argument.
    if (function)
        return tight ? FormulaSpace::Half : FormulaSpace::Whole;
    return FormulaSpace::None;
}

// A part written out for formulaText(): bare when it is one symbol or holds no sign, else in
// brackets, so "a/b" and "(a + b)/2" read as they are drawn.
QString grouped(const FormulaNode &node)
{
    const QString text = formulaText(node);
    // Only the row's own children are looked at, so "2ab" stays bare and a fence gets no second
    // pair of brackets. A leading sign counts too: the power −1 is written "x^(−1)".
    const bool bare =
        node.kind != Kind::Row ||
        std::none_of(node.children.cbegin(), node.children.cend(), [](const FormulaNode &child) {
            return child.kind == Kind::Symbol &&
                   (child.role == Role::Binary || child.role == Role::Relation);
        });
    return bare ? text : QLatin1Char('(') + text + QLatin1Char(')');
}

FormulaNode withChildren(FormulaNode::Kind kind, QList<FormulaNode> children,
                         const QString &text = {})
{
    FormulaNode node;
    node.kind = kind;
    node.text = text;
    node.children = std::move(children);
    return node;
}

} // namespace

FormulaNode FormulaNode::row(QList<FormulaNode> children)
{
    // A row of one is that one, so "{2}" and "2" make one tree.
    if (children.size() == 1)
        return children.takeFirst();
    // An empty list stays an empty row, which formulaText() reads as an absent power, index or
    // root index.
    return withChildren(Kind::Row, std::move(children));
}

// Text and role are stored as given, so the caller must already have settled on one character and
// its role for equal spellings to make equal trees.
FormulaNode FormulaNode::symbol(const QString &text, Role role)
{
    FormulaNode node;
    node.kind = Kind::Symbol;
    node.role = role;
    node.text = text;
    return node;
}

// The command is kept in the text and so is part of formulaKey(), though formulaText() writes one
// plain space for any of them.
FormulaNode FormulaNode::space(const QString &command)
{
    FormulaNode node;
    node.kind = Kind::Space;
    node.text = command;
    return node;
}

// The order is fixed, as readers go by position: base 0, superscript 1, subscript 2. An absent
// script is passed as an empty row, not left out.
FormulaNode FormulaNode::scripts(FormulaNode base, FormulaNode superscript, FormulaNode subscript)
{
    return withChildren(Kind::Scripts,
                        {std::move(base), std::move(superscript), std::move(subscript)});
}

FormulaNode FormulaNode::fraction(FormulaNode numerator, FormulaNode denominator)
{
    return withChildren(Kind::Fraction, {std::move(numerator), std::move(denominator)});
}

// The radicand comes first and the index second; an empty row as index means a square root.
FormulaNode FormulaNode::root(FormulaNode radicand, FormulaNode index)
{
    return withChildren(Kind::Root, {std::move(radicand), std::move(index)});
}

// The text is exactly two characters, opening then closing, which formulaText() reads with at(0)
// and at(1).
FormulaNode FormulaNode::fence(QChar open, FormulaNode body, QChar close)
{
    return withChildren(Kind::Fence, {std::move(body)}, QString(open) + close);
}

FormulaNode FormulaNode::accent(const QString &mark, FormulaNode body)
{
    return withChildren(Kind::Accent, {std::move(body)}, mark);
}

FormulaNode FormulaNode::picture(QImage image)
{
    FormulaNode node;
    node.kind = Kind::Picture;
    node.image = std::move(image);
    return node;
}

// Built recursively from kind, text and children in order. An empty script keeps its place among
// the children, so "x^2" and "x_2" get different keys. The kind goes in as its enum number, so
// reordering Kind changes the keys.
QString formulaKey(const FormulaNode &node)
{
    QString key = QString::number(int(node.kind)) + QLatin1Char(':') + node.text;
    // A picture has no text to tell it apart, so a hash of its pixel bytes is added, which keeps
    // the key short whatever the image size.
    if (node.kind == Kind::Picture)
        key +=
            QString::fromLatin1(QCryptographicHash::hash(QByteArrayView(node.image.constBits(),
                                                                        node.image.sizeInBytes()),
                                                         QCryptographicHash::Sha256)
                                    .toHex());
    key += QLatin1Char('{');
    for (const FormulaNode &child : node.children)
        key += formulaKey(child) + QLatin1Char(';');
    return key + QLatin1Char('}');
}

// Gives one entry per child, the gap before it. For "a = −b" that is None, Whole, Whole, None: the
// minus follows a relation, so it becomes a Sign and b closes up to it.
std::vector<FormulaSpace> spacesInRow(const QList<FormulaNode> &children, bool tight)
{
    std::vector<FormulaSpace> spaces;
    // Starting as if after an opening bracket makes a leading minus unary.
    Side before = Side::Open;
    bool first = true;
    for (const FormulaNode &child : children) {
        Side left = leftSide(child);
        Side right = rightSide(child);
        if (left == Side::Binary && isUnary(before))
            left = right = Side::Sign;
        // The first child needs its own case, as a row that begins with a relation would otherwise
        // get a gap at its edge.
        spaces.push_back(first ? FormulaSpace::None : spaceBetween(before, left, tight));
        before = right;
        first = false;
    }
    return spaces;
}

// Writes the tree on one line of plain text, recursing through the parts; a + b over 2 becomes "(a
// + b)/2".
QString formulaText(const FormulaNode &node)
{
    switch (node.kind) {
    case Kind::Row: {
        QString text;
        const std::vector<FormulaSpace> spaces = spacesInRow(node.children, false);
        for (qsizetype i = 0; i < node.children.size(); ++i) {
            // Half and whole gaps both become one space, as plain text has no narrower one.
            if (spaces[std::size_t(i)] != FormulaSpace::None)
                text += QLatin1Char(' ');
            text += formulaText(node.children[i]);
        }
        return text;
    }
    case Kind::Symbol:
        return node.text;
    case Kind::Space:
        return QStringLiteral(" ");
    case Kind::Scripts: {
        QString text = formulaText(node.children[0]);
        // The subscript is written first although it is stored last, giving "x_1^2".
        if (!node.children[2].isEmptyRow())
            text += QLatin1Char('_') + grouped(node.children[2]);
        if (!node.children[1].isEmptyRow())
            text += QLatin1Char('^') + grouped(node.children[1]);
        return text;
    }
    case Kind::Fraction:
        return grouped(node.children[0]) + QLatin1Char('/') + grouped(node.children[1]);
    case Kind::Root:
        if (node.children[1].isEmptyRow())
            return QStringLiteral("√") + grouped(node.children[0]);
        // Both texts go into a single arg() call, because with chained calls a "%1" within the
        // first text would be taken for a marker.
        return QStringLiteral("root(%1, %2)")
            .arg(formulaText(node.children[1]), formulaText(node.children[0]));
    case Kind::Fence:
        return node.text.at(0) + formulaText(node.children[0]) + node.text.at(1);
    case Kind::Accent:
        return node.text + QLatin1Char('(') + formulaText(node.children[0]) + QLatin1Char(')');
    case Kind::Picture:
        return QStringLiteral("[picture]");
    }
    return {};
}

// Looks through rows only: "a = b" counts, but a relation inside a fence, a fraction or a script
// does not.
bool statesRelation(const FormulaNode &node)
{
    if (node.kind == Kind::Symbol)
        return node.role == Role::Relation;
    return node.kind == Kind::Row &&
           std::any_of(node.children.cbegin(), node.children.cend(),
                       [](const FormulaNode &child) { return statesRelation(child); });
}

// Unlike statesRelation(), searches children of every kind, so one word in a numerator makes the
// whole a sentence, which fitFormula() may then wrap. The Text role does not count, so a unit such
// as "м/с" leaves a formula on one line.
bool isSentence(const FormulaNode &node)
{
    if (node.kind == FormulaNode::Kind::Symbol)
        return node.role == FormulaNode::Role::Word;
    return std::any_of(node.children.cbegin(), node.children.cend(),
                       [](const FormulaNode &child) { return isSentence(child); });
}
