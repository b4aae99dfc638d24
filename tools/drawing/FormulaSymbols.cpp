// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormulaSymbols.h"

#include <QHash>

#include <array>

namespace {

using Role = FormulaNode::Role;

} // namespace

// The one source of the Greek names: greekLetters() fills its lookup table from this list, so a
// letter added here is also found by wordSymbol() and commandSymbol(). It is built at the first
// call and handed out by reference after that.
const QList<std::pair<QString, QString>> &greekLetterNames()
{
    static const QList<std::pair<QString, QString>> names = [] {
        // The 35 entries are 24 small letters and 11 capitals. The number must match: one entry
        // too many does not compile, and one too few leaves a pair of null pointers, whose empty
        // letter greekLetters() would then ask for its front().
        const std::array<std::pair<const char *, const char *>, 35> letters{{
            {"alpha", "α"},  {"beta", "β"},    {"gamma", "γ"},  {"delta", "δ"}, {"epsilon", "ε"},
            {"zeta", "ζ"},   {"eta", "η"},     {"theta", "θ"},  {"iota", "ι"},  {"kappa", "κ"},
            {"lambda", "λ"}, {"mu", "μ"},      {"nu", "ν"},     {"xi", "ξ"},    {"omicron", "ο"},
            {"pi", "π"},     {"rho", "ρ"},     {"sigma", "σ"},  {"tau", "τ"},   {"upsilon", "υ"},
            {"phi", "φ"},    {"chi", "χ"},     {"psi", "ψ"},    {"omega", "ω"}, {"Gamma", "Γ"},
            {"Delta", "Δ"},  {"Theta", "Θ"},   {"Lambda", "Λ"}, {"Xi", "Ξ"},    {"Pi", "Π"},
            {"Sigma", "Σ"},  {"Upsilon", "Υ"}, {"Phi", "Φ"},    {"Psi", "Ψ"},   {"Omega", "Ω"},
        }};
        QList<std::pair<QString, QString>> list;
        for (const auto &[name, letter] : letters)
            list.append({QString::fromLatin1(name), QString::fromUtf8(letter)});
        return list;
    }();
    return names;
}

namespace {

// Greek letters: the small ones stand for numbers and are italic, except π, a constant; the
// capitals are upright. TeX's variant forms are read as the plain ones.
const QHash<QString, NamedSymbol> &greekLetters()
{
    // The keys are case-sensitive, which is what tells "gamma" (γ) from "Gamma" (Γ).
    static const QHash<QString, NamedSymbol> letters = [] {
        QHash<QString, NamedSymbol> table;
        // Taking the role from the character itself sets "alpha" given by name just like a typed
        // "α". front() is the whole letter, since each one in the list is a single UTF-16 unit.
        for (const auto &[name, letter] : greekLetterNames())
            table.insert(name, {letter, roleOfCharacter(letter.front())});
        // This has to follow the loop above: value() for a name not yet in the table would store
        // an empty symbol.
        for (const auto &[variant, plain] :
             {std::pair{"varepsilon", "epsilon"}, {"varphi", "phi"}, {"vartheta", "theta"}})
            table.insert(QString::fromLatin1(variant), table.value(QString::fromLatin1(plain)));
        return table;
    }();
    return letters;
}

// The functions of a school course, in both the Ukrainian (tg, ctg) and the English names.
const QHash<QString, NamedSymbol> &functions()
{
    static const QHash<QString, NamedSymbol> table = [] {
        QHash<QString, NamedSymbol> names;
        // Each name is both the key and the text drawn, so "tg" stays "tg" and is not turned into
        // "tan".
        for (const char *name :
             {"sin",  "cos",    "tg",     "ctg",   "tan",    "cot",    "sec",    "cosec",
              "csc",  "arcsin", "arccos", "arctg", "arcctg", "arctan", "arccot", "sinh",
              "cosh", "tanh",   "log",    "ln",    "lg",     "exp",    "lim",    "max",
              "min",  "sgn",    "gcd",    "det",   "mod"})
            names.insert(QString::fromLatin1(name), {QString::fromLatin1(name), Role::Function});
        return names;
    }();
    return table;
}

// Several names may share one character, as "le", "leq" and "leqslant" share "≤". They must agree
// in text and role, and the role must be the one roleOfCharacter() gives that character, or a
// command and the typed sign would be spaced differently.
const QHash<QString, NamedSymbol> &signCommands()
{
    static const QHash<QString, NamedSymbol> table{
        {"le", {"≤", Role::Relation}},
        {"leq", {"≤", Role::Relation}},
        {"ge", {"≥", Role::Relation}},
        {"geq", {"≥", Role::Relation}},
        {"ne", {"≠", Role::Relation}},
        {"neq", {"≠", Role::Relation}},
        {"approx", {"≈", Role::Relation}},
        {"equiv", {"≡", Role::Relation}},
        {"sim", {"∼", Role::Relation}},
        {"in", {"∈", Role::Relation}},
        {"notin", {"∉", Role::Relation}},
        {"subset", {"⊂", Role::Relation}},
        {"subseteq", {"⊆", Role::Relation}},
        {"supset", {"⊃", Role::Relation}},
        {"perp", {"⊥", Role::Relation}},
        {"parallel", {"∥", Role::Relation}},
        {"to", {"→", Role::Relation}},
        {"rightarrow", {"→", Role::Relation}},
        {"Rightarrow", {"⇒", Role::Relation}},
        {"Leftrightarrow", {"⇔", Role::Relation}},
        {"iff", {"⇔", Role::Relation}},
        {"cdot", {"·", Role::Binary}},
        {"leqslant", {"≤", Role::Relation}},
        {"geqslant", {"≥", Role::Relation}},
        {"lt", {"<", Role::Relation}},
        {"gt", {">", Role::Relation}},
        {"implies", {"⇒", Role::Relation}},
        {"Longrightarrow", {"⇒", Role::Relation}},
        {"longrightarrow", {"→", Role::Relation}},
        {"Longleftrightarrow", {"⇔", Role::Relation}},
        {"colon", {":", Role::Binary}},
        {"ast", {"·", Role::Binary}},
        {"times", {"×", Role::Binary}},
        {"div", {"÷", Role::Binary}},
        {"pm", {"±", Role::Binary}},
        {"mp", {"∓", Role::Binary}},
        {"cup", {"∪", Role::Binary}},
        {"cap", {"∩", Role::Binary}},
        {"setminus", {"∖", Role::Binary}},
        {"circ", {"∘", Role::Binary}},
        {"infty", {"∞", Role::Ordinary}},
        {"angle", {"∠", Role::Ordinary}},
        {"triangle", {"△", Role::Ordinary}},
        {"emptyset", {"∅", Role::Ordinary}},
        {"varnothing", {"∅", Role::Ordinary}},
        {"forall", {"∀", Role::Ordinary}},
        {"exists", {"∃", Role::Ordinary}},
        {"degree", {"°", Role::Ordinary}},
        {"ldots", {"…", Role::Ordinary}},
        {"dots", {"…", Role::Ordinary}},
        {"%", {"%", Role::Ordinary}},
    };
    return table;
}

// Tells a missing name from a found one, which value() could not do, as it returns an empty symbol
// for both a gap and a blank entry. The result is a copy, so the caller holds nothing of the
// table.
std::optional<NamedSymbol> lookUp(const QHash<QString, NamedSymbol> &table, const QString &name)
{
    const auto found = table.constFind(name);
    return found == table.cend() ? std::nullopt : std::optional<NamedSymbol>(*found);
}

} // namespace

// Also true of the three variant names, such as "varphi", which greekLetterNames() does not list.
bool isGreekLetterName(const QString &name)
{
    return greekLetters().contains(name);
}

// No name is in both tables, so the order of the two searches does not change the result. Sign
// names are left out: "in" or "to" typed without a backslash finds nothing here.
std::optional<NamedSymbol> wordSymbol(const QString &name)
{
    if (auto letter = lookUp(greekLetters(), name))
        return letter;
    return lookUp(functions(), name);
}

// Nothing is returned for a name in none of the three tables. That includes commands that build a
// structure, such as "frac" or "sqrt", which the caller has to recognise itself.
std::optional<NamedSymbol> commandSymbol(const QString &name)
{
    if (auto named = wordSymbol(name))
        return named;
    return lookUp(signCommands(), name);
}

// Matches only at the start of the text and reports how many characters to skip: "<=5" gives "≤"
// and 2. A lone "=", "<", ">" or "+" gives nothing, as it is already the character drawn and
// roleOfCharacter() knows it.
std::optional<TypedSign> asciiSign(QStringView text)
{
    // Longest first, so "<=>" is not read as "<=" and ">".
    static const std::array<std::pair<const char *, NamedSymbol>, 10> signs{{
        {"<=>", {"⇔", Role::Relation}},
        {"<=", {"≤", Role::Relation}},
        {">=", {"≥", Role::Relation}},
        {"!=", {"≠", Role::Relation}},
        {"~=", {"≈", Role::Relation}},
        {"=>", {"⇒", Role::Relation}},
        {"->", {"→", Role::Relation}},
        {"+-", {"±", Role::Binary}},
        {"-+", {"∓", Role::Binary}},
        {"*", {"·", Role::Binary}},
    }};
    for (const auto &[spelling, symbol] : signs) {
        const QLatin1StringView typed(spelling);
        if (text.startsWith(typed))
            return TypedSign{symbol, typed.size()};
    }
    // Tested after the table, so that "->" and "-+" are not cut to a minus. The hyphen becomes the
    // true minus sign here; roleOfCharacter() lists only that one as binary and would call a
    // hyphen ordinary.
    if (text.startsWith(u'-'))
        return TypedSign{{QStringLiteral("−"), Role::Binary}, 1};
    return std::nullopt;
}

// Expects a character already passed through canonicalCharacter(): "⩽" itself is in neither list
// below and would come out as ordinary.
Role roleOfCharacter(QChar c)
{
    static const QString relations = QStringLiteral("=<>≤≥≠≈≡∼∈∉⊂⊆⊃⊥∥→⇒⇔");
    static const QString binaries = QStringLiteral("+−±∓·×÷∪∩∖∘:");
    if (relations.contains(c))
        return Role::Relation;
    if (binaries.contains(c))
        return Role::Binary;
    if (c == u',' || c == u';')
        return Role::Punctuation;
    // Small Greek letters are variables, all but π; Latin letters are handled as words.
    if (c.isLower() && c.script() == QChar::Script_Greek && c != u'π')
        return Role::Variable;
    // Letters of other alphabets, such as Cyrillic, are not variables and fall through to the
    // ordinary role.
    if (c.isLetter() && c.script() == QChar::Script_Latin)
        return Role::Variable;
    // What is left includes digits, the full stop, π, the Greek capitals and signs such as "∞".
    return Role::Ordinary;
}

// A character without a twin comes back unchanged. No result is itself a key, so applying this
// twice does no harm. A new twin should lead to a character that roleOfCharacter() already knows.
QChar canonicalCharacter(QChar c)
{
    static const QHash<QChar, QChar> twins{{u'⩽', u'≤'}, {u'⩾', u'≥'}, {u'⋅', u'·'}, {u'∙', u'·'},
                                           {u'∶', u':'}, {u'≦', u'≤'}, {u'≧', u'≥'}, {u'∗', u'·'},
                                           {u'⟹', u'⇒'}, {u'⟺', u'⇔'}, {u'⟶', u'→'}};
    return twins.value(c, c);
}
