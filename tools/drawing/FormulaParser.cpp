// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormulaParser.h"

#include "FormulaSymbols.h"

#include <QSet>

#include <array>
#include <vector>

namespace {

using Kind = FormulaNode::Kind;
using Role = FormulaNode::Role;

// Powers, indices and fractions inside one another shrink the text each time; past two levels
// it is too small to read on a tile.
constexpr int MostScriptLevels = 2;
// Brackets and groups inside one another, far beyond any school formula.
constexpr int MostNesting = 12;

struct Token
{
    enum class Kind { End, Number, Letters, Command, Sign, Char };
    Kind kind = Kind::End;
    QString text;
    bool spaceBefore = false;
    NamedSymbol sign{}; // for a Sign
};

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
            if (token.kind == Token::Kind::Command && ignoredCommands().contains(token.text))
                continue;
            tokens.push_back(std::move(token));
            if (tokens.back().kind == Token::Kind::End)
                return tokens;
        }
    }

private:
    static const QSet<QString> &ignoredCommands()
    {
        static const QSet<QString> names{QStringLiteral("left"), QStringLiteral("right"),
                                         QStringLiteral(","),    QStringLiteral(";"),
                                         QStringLiteral("!"),    QStringLiteral(" "),
                                         QStringLiteral("quad"), QStringLiteral("displaystyle")};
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
        while (true) {
            while (at(end).isLetter())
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
        return token;
    }

    const QString &m_text;
    qsizetype m_at = 0;
};

struct Fault
{
    QString message;
};

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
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

    static std::vector<Token> expandedLetters(std::vector<Token> tokens, bool sentence)
    {
        std::vector<Token> expanded;
        for (Token &token : tokens) {
            const bool split = token.kind == Token::Kind::Letters && !isKnownName(token.text) &&
                               token.text.size() > 1 && (!sentence || isGreek(token.text));
            if (!split) {
                expanded.push_back(std::move(token));
                continue;
            }
            // In a formula, "ab" is a times b.
            for (qsizetype i = 0; i < token.text.size(); ++i) {
                Token letter = token;
                letter.text = token.text.at(i);
                letter.spaceBefore = i == 0 && token.spaceBefore;
                expanded.push_back(std::move(letter));
            }
        }
        return expanded;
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
            fail(QStringLiteral("brackets nested more than %1 deep").arg(MostNesting));
        QList<FormulaNode> atoms;
        QList<bool> spaced;
        while (true) {
            const Token &token = peek();
            if (token.kind == Token::Kind::End) {
                if (closer != End)
                    fail(quoted(opener(closer)) + QStringLiteral(" is not closed"));
                break;
            }
            if (closes(token, closer)) {
                take();
                break;
            }
            if (isStrayCloser(token))
                fail(quoted(token.kind == Token::Kind::Command ? "\\" + token.text : token.text) +
                     QStringLiteral(" closes nothing"));
            if (isChar(token, u'/') && fractionFollows(atoms, spaced)) {
                take();
                FormulaNode numerator = takeNumerator(atoms, spaced);
                atoms.last() = FormulaNode::fraction(std::move(numerator), denominator(nesting));
                continue;
            }
            if (m_sentence && token.spaceBefore && !atoms.isEmpty()) {
                atoms.append(FormulaNode::space());
                spaced.append(false);
            }
            spaced.append(token.spaceBefore);
            atoms.append(withScripts(atom(nesting), nesting));
            if (isDegree()) {
                atoms.append(FormulaNode::symbol(QStringLiteral("°"), Role::Ordinary));
                spaced.append(false);
            }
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

    // A slash set up as a fraction: simple operands written close to it on either side, the
    // left one standing apart from the letters and digits before it, as in "3π/2" or
    // "(a+b)/(a-b)"; any other slash is drawn as it is.
    bool fractionFollows(const QList<FormulaNode> &atoms, const QList<bool> &spaced) const
    {
        if (atoms.isEmpty() || !isOperand(atoms.last()) || peek().spaceBefore ||
            peek(1).spaceBefore)
            return false;
        const Token &after = peek(1);
        const auto named =
            after.kind == Token::Kind::Letters ? wordSymbol(after.text) : commandSymbol(after.text);
        const bool operandAfter =
            after.kind == Token::Kind::Number || isChar(after, u'(') ||
            (after.kind == Token::Kind::Letters && after.text != QLatin1StringView("deg") &&
             (!named || named->role != Role::Function)) ||
            (after.kind == Token::Kind::Command &&
             (isCommand(after, "frac") || isCommand(after, "sqrt") ||
              (named && named->role != Role::Function &&
               isLetter(FormulaNode::symbol(named->text, named->role)))));
        if (!operandAfter)
            return false;
        const qsizetype start = numeratorStart(atoms, spaced);
        return start == 0 || spaced[start] || !isNumberOrLetter(atoms[start - 1]);
    }
    static bool isNumberOrLetter(const FormulaNode &node)
    {
        return isNumber(node) || isLetter(node) ||
               (node.kind == Kind::Symbol && node.role == Role::Word);
    }
    // "3π" before a slash is one numerator.
    static qsizetype numeratorStart(const QList<FormulaNode> &atoms, const QList<bool> &spaced)
    {
        const qsizetype last = atoms.size() - 1;
        if (last > 0 && isLetter(atoms[last]) && !spaced[last] && isNumber(atoms[last - 1]))
            return last - 1;
        return last;
    }
    static FormulaNode takeNumerator(QList<FormulaNode> &atoms, QList<bool> &spaced)
    {
        const qsizetype start = numeratorStart(atoms, spaced);
        if (start == atoms.size() - 1)
            return operand(atoms.last());
        FormulaNode numerator = FormulaNode::row({atoms[start], atoms[start + 1]});
        atoms.remove(start);
        spaced.remove(start);
        return numerator;
    }

    // The part after a slash, with "2π" as one part as before it.
    FormulaNode denominator(int nesting)
    {
        FormulaNode part = operand(withScripts(atom(nesting), nesting));
        if (!isNumber(part) || peek().spaceBefore || peek().kind != Token::Kind::Letters ||
            peek().text.size() != 1)
            return part;
        return FormulaNode::row({part, withScripts(atom(nesting), nesting)});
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
                fail(up ? QStringLiteral("two powers on one base; put them in braces")
                        : QStringLiteral("two indices on one base; put them in braces"));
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
            fail(quoted(mark) + QStringLiteral(" has nothing after it to raise or lower"));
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
            fail(QStringLiteral("the formula ends where something more was expected"));
        case Token::Kind::Number:
            return FormulaNode::symbol(token.text, Role::Ordinary);
        case Token::Kind::Letters:
            return letters(token, nesting);
        case Token::Kind::Command:
            return command(token, nesting);
        case Token::Kind::Sign:
            return FormulaNode::symbol(token.sign.text, token.sign.role);
        case Token::Kind::Char:
            break;
        }
        const QChar c = token.text.front();
        if (c == u'(')
            return FormulaNode::fence(u'(', row(Parenthesis, nesting + 1), u')');
        if (c == u'[')
            return FormulaNode::fence(u'[', row(Bracket, nesting + 1), u']');
        if (c == u'|')
            return FormulaNode::fence(u'|', row(Bar, nesting + 1), u'|');
        if (c == u'{')
            return row(Brace, nesting + 1);
        if (c == u'^' || c == u'_')
            fail(quoted(token.text) + QStringLiteral(" has nothing before it to raise or lower"));
        if (c == u'√')
            return FormulaNode::root(operand(atom(nesting)), FormulaNode::row());
        return FormulaNode::symbol(token.text, roleOfCharacter(c));
    }

    FormulaNode letters(const Token &token, int nesting)
    {
        if (token.text == QLatin1StringView("sqrt"))
            return FormulaNode::root(operand(atom(nesting)), FormulaNode::row());
        if (token.text == QLatin1StringView("root"))
            return nthRoot(nesting);
        if (token.text == QLatin1StringView("deg"))
            return FormulaNode::symbol(QStringLiteral("°"), Role::Ordinary);
        if (const auto named = wordSymbol(token.text))
            return FormulaNode::symbol(named->text, named->role);
        if (token.text.size() == 1)
            return FormulaNode::symbol(token.text, isLatin(token.text) || !m_sentence
                                                       ? roleOfCharacter(token.text.front())
                                                       : Role::Word);
        return FormulaNode::symbol(token.text, Role::Word);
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
        if (name == QLatin1StringView("frac")) {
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
        fail(QStringLiteral("unknown command ") + quoted(QLatin1Char('\\') + name));
    }

    // Powers, indices and fractions shrink what they hold by a level each.
    static void checkLevels(const FormulaNode &node, int level)
    {
        if (level > MostScriptLevels)
            fail(QStringLiteral("powers, indices and fractions nested more than %1 deep "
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
    std::vector<Token> tokens = Tokenizer(text).tokens();
    const bool sentence = std::any_of(tokens.cbegin(), tokens.cend(), [](const Token &token) {
        return token.kind == Token::Kind::Letters && isWord(token.text);
    });
    try {
        return {Parser(std::move(tokens), sentence).formula(), {}};
    } catch (const Fault &fault) {
        return {FormulaNode::row(), fault.message};
    }
}
