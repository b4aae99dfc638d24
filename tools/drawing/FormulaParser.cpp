// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormulaParser.h"

#include "FormulaSymbols.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <array>
#include <vector>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FormulaParser)
};

using Kind = FormulaNode::Kind;
using Role = FormulaNode::Role;

// Powers, indices and fractions inside one another shrink the text each time; past two levels
// it is too small to read on a tile.
constexpr int MostScriptLevels = 2;
// Brackets and groups inside one another, far beyond any school formula.
constexpr int MostNesting = 12;

struct Token
{
    enum class Kind { End, Number, Letters, Command, Sign, Char, Text };
    Kind kind = Kind::End;
    QString text; // of a Text, what the braces of "\text{…}" hold
    bool spaceBefore = false;
    NamedSymbol sign{}; // for a Sign
    bool word = false;  // a word of a sentence, or the punctuation that clings to one
};

// Superscript and subscript characters, typed as they are, and what they raise or lower.
const QHash<QChar, QChar> &scriptCharacters(bool up)
{
    static const QHash<QChar, QChar> superscripts{
        {u'⁰', u'0'}, {u'¹', u'1'}, {u'²', u'2'}, {u'³', u'3'}, {u'⁴', u'4'}, {u'⁵', u'5'},
        {u'⁶', u'6'}, {u'⁷', u'7'}, {u'⁸', u'8'}, {u'⁹', u'9'}, {u'⁺', u'+'}, {u'⁻', u'-'},
        {u'⁼', u'='}, {u'⁽', u'('}, {u'⁾', u')'}, {u'ⁿ', u'n'}, {u'ⁱ', u'i'}};
    static const QHash<QChar, QChar> subscripts{
        {u'₀', u'0'}, {u'₁', u'1'}, {u'₂', u'2'}, {u'₃', u'3'}, {u'₄', u'4'}, {u'₅', u'5'},
        {u'₆', u'6'}, {u'₇', u'7'}, {u'₈', u'8'}, {u'₉', u'9'}, {u'₊', u'+'}, {u'₋', u'-'},
        {u'₌', u'='}, {u'₍', u'('}, {u'₎', u')'}, {u'ₐ', u'a'}, {u'ₑ', u'e'}, {u'ₒ', u'o'},
        {u'ₓ', u'x'}, {u'ₙ', u'n'}, {u'ᵢ', u'i'}, {u'ⱼ', u'j'}, {u'ₖ', u'k'}, {u'ₘ', u'm'}};
    return up ? superscripts : subscripts;
}

// "x²" as "x^{2}" and "a₁" as "a_{1}", so that typed scripts read as written ones.
QString withScriptsSpelledOut(const QString &text)
{
    QString spelled;
    spelled.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const bool up = scriptCharacters(true).contains(text.at(i));
        const QHash<QChar, QChar> &script = scriptCharacters(up);
        if (!script.contains(text.at(i))) {
            spelled += text.at(i++);
            continue;
        }
        spelled += up ? QStringLiteral("^{") : QStringLiteral("_{");
        while (i < text.size() && script.contains(text.at(i)))
            spelled += script.value(text.at(i++));
        spelled += QLatin1Char('}');
    }
    return spelled;
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'’' || c == u'ʼ';
}

bool isLatin(const QString &letters)
{
    return std::all_of(letters.cbegin(), letters.cend(),
                       [](QChar c) { return c.script() == QChar::Script_Latin; });
}

bool isGreek(const QString &letters)
{
    return std::all_of(letters.cbegin(), letters.cend(),
                       [](QChar c) { return c.script() == QChar::Script_Greek; });
}

bool isKnownName(const QString &letters)
{
    return isConstructName(letters) || wordSymbol(letters).has_value();
}

// A run of letters that makes its text a sentence.
bool isWord(const QString &letters)
{
    if (isKnownName(letters) || isGreek(letters))
        return false;
    return !isLatin(letters) || letters.size() >= 4;
}

// The text cut into numbers, runs of letters, commands, signs and single characters. The
// brackets' size commands are left out: every bracket grows with what it holds.
class Tokenizer
{
public:
    explicit Tokenizer(const QString &text)
        : m_text(text)
    {}

    std::vector<Token> tokens()
    {
        std::vector<Token> tokens;
        while (true) {
            const bool spaced = skipSpaces();
            Token token = next();
            token.spaceBefore = spaced;
            if (token.kind == Token::Kind::Command && ignoredCommands().contains(token.text)) {
                // "\left." and "\right." stand for no bracket at all.
                if ((token.text == QLatin1StringView("left") ||
                     token.text == QLatin1StringView("right")) &&
                    at(m_at) == u'.')
                    ++m_at;
                continue;
            }
            tokens.push_back(std::move(token));
            if (tokens.back().kind == Token::Kind::End)
                return tokens;
        }
    }

private:
    static const QSet<QString> &ignoredCommands()
    {
        static const QSet<QString> names{
            QStringLiteral("left"), QStringLiteral("right"),        QStringLiteral("!"),
            QStringLiteral("big"),  QStringLiteral("Big"),          QStringLiteral("bigg"),
            QStringLiteral("Bigg"), QStringLiteral("displaystyle"), QStringLiteral("textstyle")};
        return names;
    }

    bool skipSpaces()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_text.at(m_at).isSpace())
            ++m_at;
        return m_at > start;
    }

    QChar at(qsizetype i) const { return i < m_text.size() ? m_text.at(i) : QChar(); }

    Token next()
    {
        if (m_at >= m_text.size())
            return {};
        const QChar c = m_text.at(m_at);
        if (c.isDigit())
            return take(Token::Kind::Number, numberLength());
        if (c.isLetter())
            return take(Token::Kind::Letters, lettersLength());
        if (c == u'\\')
            return command();
        if (const auto sign = asciiSign(QStringView(m_text).mid(m_at))) {
            Token token = take(Token::Kind::Sign, sign->length);
            token.sign = sign->symbol;
            return token;
        }
        return take(Token::Kind::Char, 1);
    }

    Token take(Token::Kind kind, qsizetype length)
    {
        Token token;
        token.kind = kind;
        token.text = m_text.mid(m_at, length);
        m_at += length;
        return token;
    }

    // Digits, with a decimal point or comma between two of them.
    qsizetype numberLength() const
    {
        qsizetype end = m_at;
        while (at(end).isDigit() || ((at(end) == u'.' || at(end) == u',') && at(end + 1).isDigit()))
            ++end;
        return end - m_at;
    }

    // Letters, with the apostrophes and hyphens inside a word of a sentence ("п'ять",
    // "будь-який"); a hyphen between Latin letters stays a minus.
    qsizetype lettersLength() const
    {
        qsizetype end = m_at;
        const QChar::Script script = at(m_at).script();
        while (true) {
            while (at(end).isLetter() && at(end).script() == script)
                ++end;
            const bool joins = (isApostrophe(at(end)) ||
                                (at(end) == u'-' && at(end - 1).script() != QChar::Script_Latin)) &&
                               at(end + 1).isLetter() &&
                               at(end + 1).script() != QChar::Script_Latin;
            if (!joins)
                return end - m_at;
            ++end;
        }
    }

    Token command()
    {
        ++m_at;
        qsizetype end = m_at;
        while (at(end).isLetter() && at(end).script() == QChar::Script_Latin)
            ++end;
        if (end == m_at && m_at < m_text.size())
            ++end;
        Token token = take(Token::Kind::Command, end - m_at);
        static const QSet<QString> textCommands{QStringLiteral("text"), QStringLiteral("textrm"),
                                                QStringLiteral("mathrm"), QStringLiteral("mbox")};
        if (textCommands.contains(token.text) && at(m_at) == u'{')
            return text();
        return token;
    }

    // What the braces after "\text" hold, as it is written, up to the brace that closes them.
    Token text()
    {
        const qsizetype start = ++m_at;
        int depth = 1;
        for (; m_at < m_text.size(); ++m_at) {
            depth += m_text.at(m_at) == u'{' ? 1 : m_text.at(m_at) == u'}' ? -1 : 0;
            if (depth == 0)
                break;
        }
        Token token;
        token.kind = Token::Kind::Text;
        token.text = m_text.mid(start, m_at - start).simplified();
        if (m_at < m_text.size())
            ++m_at;
        else
            token.kind = Token::Kind::Char, token.text = QStringLiteral("{");
        return token;
    }

    const QString &m_text;
    qsizetype m_at = 0;
};

bool isCharToken(const Token &token, char16_t c)
{
    return token.kind == Token::Kind::Char && token.text == QChar(c);
}

// A "^" or "_" stands before it, or "^{" or "_{": the letters are an index or a power.
bool isScriptArgument(const std::vector<Token> &tokens, std::size_t i)
{
    auto scriptMark = [&](std::size_t at) {
        return isCharToken(tokens[at], u'^') || isCharToken(tokens[at], u'_');
    };
    return (i >= 1 && scriptMark(i - 1)) ||
           (i >= 2 && isCharToken(tokens[i - 1], u'{') && scriptMark(i - 2));
}

Role roleOfToken(const Token &token)
{
    switch (token.kind) {
    case Token::Kind::Sign:
        return token.sign.role;
    case Token::Kind::Char:
        return roleOfCharacter(token.text.front());
    case Token::Kind::Command:
        if (const auto named = commandSymbol(token.text))
            return named->role;
        break;
    case Token::Kind::Letters:
        if (const auto named = wordSymbol(token.text))
            return named->role;
        break;
    default:
        break;
    }
    return Role::Ordinary;
}

// A sign that binds what stands on either side of it into one formula, spaces or none.
bool isJoiningSign(const Token &token)
{
    const Role role = roleOfToken(token);
    return role == Role::Binary || role == Role::Relation ||
           (token.kind == Token::Kind::Char && QStringLiteral("^_/").contains(token.text));
}

// What marks a run of two or three Latin letters beside it as mathematics, not a word.
bool isMathematical(const Token &token)
{
    return token.kind == Token::Kind::Number || token.kind == Token::Kind::Command ||
           token.kind == Token::Kind::Text || isJoiningSign(token) ||
           (token.kind == Token::Kind::Char && QStringLiteral("()[]{}|√").contains(token.text));
}

// The words of a sentence, by the rules of its mathematics: letters of another alphabet than
// the Latin and Greek, or four Latin letters or more that are no name the reader knows, or two
// or three that stand apart from any sign, digit or bracket ("it" in "Who wrote it?", not "ax"
// in "ax + b = 0"); never the letters of an index or a power (the "к" of "E_к"). The
// punctuation written close to a word is the word's.
void markWords(std::vector<Token> &tokens)
{
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token &token = tokens[i];
        if (token.kind != Token::Kind::Letters || isScriptArgument(tokens, i) ||
            isKnownName(token.text) || isGreek(token.text))
            continue;
        const bool shortLatin = isLatin(token.text) && token.text.size() < 4;
        if (!shortLatin) {
            token.word = true;
            continue;
        }
        const bool besideMathematics = (i > 0 && isMathematical(tokens[i - 1])) ||
                                       (i + 1 < tokens.size() && isMathematical(tokens[i + 1]));
        token.word = token.text.size() > 1 && !besideMathematics;
    }
    static const QString after = QStringLiteral(",.;:!?…»“”\"");
    static const QString before = QStringLiteral("«„“\"");
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        Token &token = tokens[i];
        if (token.kind == Token::Kind::Char && after.contains(token.text) && !token.spaceBefore &&
            tokens[i - 1].word)
            token.word = true;
    }
    for (std::size_t i = tokens.size() - 1; i-- > 0;) {
        Token &token = tokens[i];
        if (token.kind == Token::Kind::Char && before.contains(token.text) && tokens[i + 1].word &&
            !tokens[i + 1].spaceBefore)
            token.word = true;
    }
}

// Whether a typed space between two tokens of a sentence stays a space between its words, where
// the line may break, or falls inside a formula, which the layout spaces itself: beside a word
// it stays; inside brackets, beside a sign, or after a function's name it falls.
bool keepsSpace(const Token &before, const Token &after, int nesting)
{
    if (before.word || after.word)
        return true;
    const bool function = roleOfToken(before) == Role::Function;
    return nesting == 0 && !isJoiningSign(before) && !isJoiningSign(after) && !function;
}

struct Fault
{
    QString message;
};

QString quoted(const QString &text)
{
    // In the quotation marks of the teacher's language.
    return Texts::tr("\"%1\"").arg(text);
}

// Recursive descent over the tokens; the first fault ends the reading.
class Parser
{
public:
    Parser(std::vector<Token> tokens, bool sentence)
        : m_tokens(expandedLetters(std::move(tokens), sentence))
        , m_sentence(sentence)
    {}

    FormulaNode formula()
    {
        FormulaNode tree = row(End, 0);
        checkLevels(tree, 0);
        return tree;
    }

private:
    // What ends a row besides the end of the text.
    enum Closer { End, Parenthesis, Bracket, Brace, Bar, LiteralBrace, Comma };

    // Letters that are mathematics, one symbol each: in a formula, "ab" is a times b, and a
    // function's name with nothing after it to act on is letters too, as in "sqrt(lg)".
    static std::vector<Token> expandedLetters(std::vector<Token> tokens, bool sentence)
    {
        if (sentence)
            markWords(tokens);
        std::vector<Token> expanded;
        for (std::size_t at = 0; at < tokens.size(); ++at) {
            Token &token = tokens[at];
            const bool function = roleOfToken(token) == Role::Function;
            const bool split =
                token.kind == Token::Kind::Letters && !token.word && token.text.size() > 1 &&
                (isLatin(token.text) || isGreek(token.text)) &&
                (function ? !startsArgument(tokens[at + 1]) : !isKnownName(token.text));
            if (!split) {
                expanded.push_back(std::move(token));
                continue;
            }
            for (qsizetype i = 0; i < token.text.size(); ++i) {
                Token letter = token;
                letter.text = token.text.at(i);
                letter.spaceBefore = i == 0 && token.spaceBefore;
                expanded.push_back(std::move(letter));
            }
        }
        return expanded;
    }

    // Whether `next` can begin what a function before it acts on.
    static bool startsArgument(const Token &next)
    {
        switch (next.kind) {
        case Token::Kind::End:
            return false;
        case Token::Kind::Char:
            if (QStringLiteral("^_([{|√").contains(next.text))
                return true;
            if (QStringLiteral(")]},;/.").contains(next.text))
                return false;
            break;
        case Token::Kind::Sign:
            return next.sign.text == QStringLiteral("−");
        case Token::Kind::Command:
            if (next.text == QLatin1StringView("}"))
                return false;
            break;
        default:
            return true;
        }
        const Role role = roleOfToken(next);
        return role != Role::Relation && role != Role::Binary && role != Role::Punctuation;
    }

    const Token &peek(int ahead = 0) const
    {
        return m_tokens[std::min(m_at + ahead, m_tokens.size() - 1)];
    }
    Token take()
    {
        Token token = peek();
        if (m_at < m_tokens.size() - 1)
            ++m_at;
        return token;
    }
    bool isChar(const Token &token, char16_t c) const
    {
        return token.kind == Token::Kind::Char && token.text == QChar(c);
    }
    bool isCommand(const Token &token, const char *name) const
    {
        return token.kind == Token::Kind::Command && token.text == QLatin1StringView(name);
    }

    [[noreturn]] static void fail(const QString &message) { throw Fault{message}; }

    // How each kind of row is opened and closed; a literal brace is closed by the command "\}".
    struct Bracketing
    {
        const char *opening;
        const char *closing;
        Token::Kind closedBy;
    };
    static const Bracketing &bracketing(Closer closer)
    {
        static const std::array<Bracketing, 6> kinds{{
            {"(", ")", Token::Kind::Char},
            {"[", "]", Token::Kind::Char},
            {"{", "}", Token::Kind::Char},
            {"|", "|", Token::Kind::Char},
            {"\\{", "}", Token::Kind::Command},
            {"root(", ",", Token::Kind::Char},
        }};
        return kinds[std::size_t(closer) - 1];
    }

    bool closes(const Token &token, Closer closer) const
    {
        return closer != End && token.kind == bracketing(closer).closedBy &&
               token.text == QLatin1StringView(bracketing(closer).closing);
    }

    static QString opener(Closer closer) { return QString::fromLatin1(bracketing(closer).opening); }

    // A closing bracket that closes nothing open here.
    bool isStrayCloser(const Token &token) const
    {
        return isChar(token, u')') || isChar(token, u']') || isChar(token, u'}') ||
               isCommand(token, "}");
    }

    // The atoms up to `closer`, which is taken too.
    FormulaNode row(Closer closer, int nesting)
    {
        if (nesting > MostNesting)
            fail(Texts::tr("brackets nested more than %1 deep").arg(MostNesting));
        QList<FormulaNode> atoms;
        while (true) {
            const Token &token = peek();
            if (token.kind == Token::Kind::End) {
                if (closer != End)
                    fail(Texts::tr("%1 is not closed").arg(quoted(opener(closer))));
                break;
            }
            if (closes(token, closer)) {
                take();
                break;
            }
            if (isStrayCloser(token))
                fail(Texts::tr("%1 closes nothing")
                         .arg(quoted(token.kind == Token::Kind::Command ? "\\" + token.text
                                                                        : token.text)));
            if (isChar(token, u'/') && fractionFollows(atoms)) {
                take();
                FormulaNode numerator = takeNumerator(atoms);
                atoms.last() = FormulaNode::fraction(std::move(numerator), denominator(nesting));
                continue;
            }
            if (m_sentence && token.spaceBefore && !atoms.isEmpty() &&
                keepsSpace(m_tokens[m_at - 1], token, nesting))
                atoms.append(FormulaNode::space());
            atoms.append(withScripts(atom(nesting), nesting));
            if (isDegree())
                atoms.append(FormulaNode::symbol(QStringLiteral("°"), Role::Ordinary));
        }
        return FormulaNode::row(atoms);
    }

    // "deg" or "^\circ" after an atom, which both make a degree sign.
    bool isDegree()
    {
        if (peek().kind == Token::Kind::Letters && peek().text == QLatin1StringView("deg")) {
            take();
            return true;
        }
        if (isChar(peek(), u'^') && isCommand(peek(1), "circ")) {
            take(), take();
            return true;
        }
        if (isChar(peek(), u'^') && isChar(peek(1), u'{') && isCommand(peek(2), "circ") &&
            isChar(peek(3), u'}')) {
            m_at += 4;
            return true;
        }
        return false;
    }

    static bool isNumber(const FormulaNode &node)
    {
        return node.kind == Kind::Symbol && node.role == Role::Ordinary &&
               node.text.front().isDigit();
    }
    static bool isLetter(const FormulaNode &node)
    {
        return node.kind == Kind::Symbol &&
               (node.role == Role::Variable ||
                (node.role == Role::Ordinary && node.text.front().isLetter()));
    }
    static bool isParenthesised(const FormulaNode &node)
    {
        return node.kind == Kind::Fence && node.text == QLatin1StringView("()");
    }
    // What may stand on either side of a slash to make a built-up fraction.
    static bool isOperand(const FormulaNode &node)
    {
        if (node.kind == Kind::Scripts)
            return isOperand(node.children.front());
        return isNumber(node) || isLetter(node) || isParenthesised(node) ||
               node.kind == Kind::Root || node.kind == Kind::Fraction;
    }
    // Parentheses around a fraction's part or a power only group it.
    static FormulaNode operand(FormulaNode node)
    {
        return isParenthesised(node) ? node.children.front() : node;
    }

    // A slash set up as a fraction: simple operands written close to it on either side, as in
    // "3π/2", "mg/V" or "(a+b)/(a-b)"; any other slash is drawn as it is.
    bool fractionFollows(const QList<FormulaNode> &atoms) const
    {
        if (atoms.isEmpty() || !isOperand(atoms.last()) || peek().spaceBefore ||
            peek(1).spaceBefore)
            return false;
        const Token &after = peek(1);
        const auto named =
            after.kind == Token::Kind::Letters ? wordSymbol(after.text) : commandSymbol(after.text);
        const bool operandAfter =
            after.kind == Token::Kind::Number || isChar(after, u'(') ||
            (after.kind == Token::Kind::Letters && !after.word &&
             after.text != QLatin1StringView("deg") && (!named || named->role != Role::Function)) ||
            (after.kind == Token::Kind::Command &&
             (isCommand(after, "frac") || isCommand(after, "sqrt") ||
              (named && named->role != Role::Function &&
               isLetter(FormulaNode::symbol(named->text, named->role)))));
        if (!operandAfter)
            return false;
        // A word written close to it keeps the slash as it is: "км/год".
        const qsizetype start = numeratorStart(atoms);
        return start == 0 || !isWordSymbol(atoms[start - 1]);
    }
    static bool isWordSymbol(const FormulaNode &node)
    {
        return node.kind == Kind::Symbol && node.role == Role::Word;
    }
    // A letter or number, with its power or index: one factor of a product.
    static bool isFactor(const FormulaNode &node)
    {
        if (node.kind == Kind::Scripts)
            return isFactor(node.children.front());
        return isNumber(node) || isLetter(node);
    }
    static bool isFunction(const FormulaNode &node)
    {
        if (node.kind == Kind::Scripts)
            return isFunction(node.children.front());
        return node.kind == Kind::Symbol && node.role == Role::Function;
    }
    // The numerator is the whole product before the slash ("3π", "mv^2"), with the function
    // that acts on it: "sin α/a" is (sin α)/a; sin(α/a) is written so.
    static qsizetype numeratorStart(const QList<FormulaNode> &atoms)
    {
        qsizetype start = atoms.size() - 1;
        if (!isFactor(atoms[start]))
            return start;
        while (start > 0 && isFactor(atoms[start - 1]))
            --start;
        if (start > 0 && isFunction(atoms[start - 1]))
            --start;
        return start;
    }
    static FormulaNode takeNumerator(QList<FormulaNode> &atoms)
    {
        const qsizetype start = numeratorStart(atoms);
        if (start == atoms.size() - 1)
            return operand(atoms.last());
        FormulaNode numerator = FormulaNode::row(atoms.mid(start));
        atoms.remove(start, atoms.size() - 1 - start);
        return numerator;
    }

    // Whether the next token is one more factor of a product written close: "2πr", "bc".
    bool factorFollows() const
    {
        const Token &next = peek();
        if (next.spaceBefore || next.word)
            return false;
        if (next.kind == Token::Kind::Number)
            return true;
        const auto named = next.kind == Token::Kind::Letters   ? wordSymbol(next.text)
                           : next.kind == Token::Kind::Command ? commandSymbol(next.text)
                                                               : std::nullopt;
        if (next.kind == Token::Kind::Letters && !named)
            return next.text.size() == 1 && roleOfCharacter(next.text.front()) == Role::Variable;
        return named && isLetter(FormulaNode::symbol(named->text, named->role));
    }

    // The part after a slash: the whole product written close to it, as before it.
    FormulaNode denominator(int nesting)
    {
        FormulaNode part = operand(withScripts(atom(nesting), nesting));
        if (!isFactor(part) || !factorFollows())
            return part;
        QList<FormulaNode> factors{part};
        while (factorFollows())
            factors.append(withScripts(atom(nesting), nesting));
        return FormulaNode::row(factors);
    }

    FormulaNode withScripts(FormulaNode base, int nesting)
    {
        FormulaNode superscript = FormulaNode::row();
        FormulaNode subscript = FormulaNode::row();
        while (true) {
            const bool up = isChar(peek(), u'^') && !isCommand(peek(1), "circ") &&
                            !(isChar(peek(1), u'{') && isCommand(peek(2), "circ"));
            const bool down = isChar(peek(), u'_');
            if (!up && !down)
                break;
            FormulaNode &script = up ? superscript : subscript;
            if (!script.isEmptyRow())
                fail(up ? Texts::tr("two powers on one base; put them in braces")
                        : Texts::tr("two indices on one base; put them in braces"));
            const QString mark = take().text;
            script = scriptArgument(mark, nesting);
        }
        if (superscript.isEmptyRow() && subscript.isEmptyRow())
            return base;
        return FormulaNode::scripts(std::move(base), std::move(superscript), std::move(subscript));
    }

    // What a "^" or "_" raises or lowers: a group, or one atom with its sign ("x^-1").
    FormulaNode scriptArgument(const QString &mark, int nesting)
    {
        const Token &token = peek();
        if (token.kind == Token::Kind::End || closes(token, Parenthesis) || closes(token, Brace) ||
            closes(token, Bracket))
            fail(Texts::tr("%1 has nothing after it to raise or lower").arg(quoted(mark)));
        if (token.kind == Token::Kind::Sign && (token.sign.role == Role::Binary)) {
            FormulaNode sign = FormulaNode::symbol(take().sign.text, Role::Binary);
            return FormulaNode::row({sign, operand(atom(nesting))});
        }
        if (isChar(token, u'+')) {
            take();
            return FormulaNode::row(
                {FormulaNode::symbol(QStringLiteral("+"), Role::Binary), operand(atom(nesting))});
        }
        return operand(atom(nesting));
    }

    // One atom: a number, a letter or name, a sign, a bracketed group or a construct.
    FormulaNode atom(int nesting)
    {
        const Token token = take();
        switch (token.kind) {
        case Token::Kind::End:
            fail(Texts::tr("the formula ends where something more was expected"));
        case Token::Kind::Number:
            return FormulaNode::symbol(token.text, Role::Ordinary);
        case Token::Kind::Letters:
            return letters(token, nesting);
        case Token::Kind::Command:
            return command(token, nesting);
        case Token::Kind::Sign:
            return FormulaNode::symbol(token.sign.text, token.sign.role);
        case Token::Kind::Text:
            return token.text.isEmpty() ? FormulaNode::row()
                                        : FormulaNode::symbol(token.text, Role::Text);
        case Token::Kind::Char:
            break;
        }
        if (token.word)
            return FormulaNode::symbol(token.text, Role::Word);
        const QChar c = canonicalCharacter(token.text.front());
        if (c == u'(')
            return FormulaNode::fence(u'(', row(Parenthesis, nesting + 1), u')');
        if (c == u'[')
            return FormulaNode::fence(u'[', row(Bracket, nesting + 1), u']');
        if (c == u'|')
            return FormulaNode::fence(u'|', row(Bar, nesting + 1), u'|');
        if (c == u'{')
            return row(Brace, nesting + 1);
        if (c == u'^' || c == u'_')
            fail(Texts::tr("%1 has nothing before it to raise or lower").arg(quoted(token.text)));
        if (c == u'√')
            return FormulaNode::root(operand(atom(nesting)), FormulaNode::row());
        return FormulaNode::symbol(QString(c), roleOfCharacter(c));
    }

    FormulaNode letters(const Token &token, int nesting)
    {
        if (token.text == QLatin1StringView("sqrt"))
            return FormulaNode::root(operand(atom(nesting)), FormulaNode::row());
        if (token.text == QLatin1StringView("root"))
            return nthRoot(nesting);
        if (token.text == QLatin1StringView("deg"))
            return FormulaNode::symbol(QStringLiteral("°"), Role::Ordinary);
        if (token.word)
            return FormulaNode::symbol(token.text, Role::Word);
        if (const auto named = wordSymbol(token.text))
            return FormulaNode::symbol(named->text, named->role);
        // Letters of another alphabet in a formula are an index or a power: text, as "E_к".
        if (token.text.size() > 1 || !(isLatin(token.text) || isGreek(token.text)))
            return FormulaNode::symbol(token.text, Role::Text);
        return FormulaNode::symbol(token.text, roleOfCharacter(token.text.front()));
    }

    // "root(3, x)": the index, a comma, the radicand.
    FormulaNode nthRoot(int nesting)
    {
        if (!isChar(peek(), u'('))
            fail(QStringLiteral("\"root\" takes its index and radicand in brackets, as in "
                                "root(3, x)"));
        take();
        FormulaNode index = row(Comma, nesting + 1);
        FormulaNode radicand = row(Parenthesis, nesting + 1);
        return FormulaNode::root(std::move(radicand), std::move(index));
    }

    // A command's argument: a group in braces or a single atom, as after "\frac" or "\sqrt";
    // of a number, one digit, so "\frac12" is a half.
    FormulaNode argument(int nesting)
    {
        Token &next = m_tokens[std::min(m_at, m_tokens.size() - 1)];
        if (next.kind == Token::Kind::Number && next.text.size() > 1) {
            const QString digit = next.text.left(1);
            next.text.remove(0, 1);
            next.spaceBefore = false;
            return FormulaNode::symbol(digit, Role::Ordinary);
        }
        return operand(atom(nesting));
    }

    FormulaNode command(const Token &token, int nesting)
    {
        const QString &name = token.text;
        static const QHash<QString, QString> spaces{
            {QStringLiteral(","), QStringLiteral(",")},
            {QStringLiteral(":"), QStringLiteral(":")},
            {QStringLiteral(">"), QStringLiteral(":")},
            {QStringLiteral(";"), QStringLiteral(";")},
            {QStringLiteral(" "), QStringLiteral(" ")},
            {QStringLiteral("quad"), QStringLiteral("quad")},
            {QStringLiteral("qquad"), QStringLiteral("qquad")}};
        if (const auto space = spaces.constFind(name); space != spaces.cend())
            return FormulaNode::space(*space);
        if (name == QLatin1StringView("frac") || name == QLatin1StringView("dfrac") ||
            name == QLatin1StringView("tfrac")) {
            FormulaNode numerator = argument(nesting);
            return FormulaNode::fraction(std::move(numerator), argument(nesting));
        }
        if (name == QLatin1StringView("sqrt")) {
            FormulaNode index = FormulaNode::row();
            if (isChar(peek(), u'[')) {
                take();
                index = row(Bracket, nesting + 1);
            }
            return FormulaNode::root(argument(nesting), std::move(index));
        }
        if (name == QLatin1StringView("vec") || name == QLatin1StringView("overrightarrow"))
            return FormulaNode::accent(QStringLiteral("vec"), argument(nesting));
        if (name == QLatin1StringView("overline") || name == QLatin1StringView("bar"))
            return FormulaNode::accent(QStringLiteral("overline"), argument(nesting));
        if (name == QLatin1StringView("{"))
            return FormulaNode::fence(u'{', row(LiteralBrace, nesting + 1), u'}');
        if (name == QLatin1StringView("|"))
            return FormulaNode::fence(u'‖', row(Bar, nesting + 1), u'‖');
        if (const auto named = commandSymbol(name))
            return FormulaNode::symbol(named->text, named->role);
        fail(Texts::tr("unknown command %1").arg(quoted(QLatin1Char('\\') + name)));
    }

    // Powers, indices and fractions shrink what they hold by a level each.
    static void checkLevels(const FormulaNode &node, int level)
    {
        if (level > MostScriptLevels)
            fail(Texts::tr("powers, indices and fractions nested more than %1 deep "
                           "cannot be read on a picture")
                     .arg(MostScriptLevels));
        for (qsizetype i = 0; i < node.children.size(); ++i) {
            const bool shrinks =
                (node.kind == Kind::Scripts && i > 0) || node.kind == Kind::Fraction;
            // A root's index is set small whatever it holds.
            if (node.kind == Kind::Root && i == 1)
                continue;
            checkLevels(node.children[i], level + (shrinks ? 1 : 0));
        }
    }

    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
    bool m_sentence = false;
};

} // namespace

bool isConstructName(const QString &letters)
{
    static const QSet<QString> names{QStringLiteral("sqrt"), QStringLiteral("root"),
                                     QStringLiteral("deg")};
    return names.contains(letters);
}

ParsedFormula parseFormula(const QString &text)
{
    const QString spelled = withScriptsSpelledOut(text);
    std::vector<Token> tokens = Tokenizer(spelled).tokens();
    bool sentence = false;
    for (std::size_t i = 0; i < tokens.size() && !sentence; ++i)
        sentence = tokens[i].kind == Token::Kind::Letters && isWord(tokens[i].text) &&
                   !isScriptArgument(tokens, i);
    try {
        return {Parser(std::move(tokens), sentence).formula(), {}};
    } catch (const Fault &fault) {
        return {FormulaNode::row(), fault.message};
    }
}
