// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormulaFonts.h"
#include "FormulaLayout.h"
#include "FormulaParser.h"
#include "FormulaSymbols.h"
#include "FormulaText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

#include <random>

namespace {

// Tests the reading and setting of typed mathematics and sentences. A text goes through
// parseFormula() to a tree, and the tree is then compared as a key or as plain text, laid out by
// FormulaLayout so that the place, face and line of its marks can be measured, or painted into an
// image. Many tests are tables: a slot ending in _data fills the rows, and Qt Test runs its
// namesake once for each row. The helpers here hold no state between calls, so the tests do not
// depend on each other's order. This helper serves texts that must be readable; the tests of
// refusals call parseFormula() themselves.
FormulaNode treeOf(const QString &text)
{
    const ParsedFormula parsed = parseFormula(text);
    // The checking macros of Qt Test leave a function with a bare return, which a function that
    // returns a tree cannot do. An unreadable text therefore ends the whole run here, with the
    // text and its fault in the message.
    if (!parsed.fault.isEmpty())
        qFatal("cannot read %s: %s", qPrintable(text), qPrintable(parsed.fault));
    return parsed.tree;
}

QImage drawn(const QString &text, int pixels = QuestionFormulaPixels)
{
    // Both pictures of a comparison get the same fixed canvas, so a difference in layout size
    // shows as different pixels and not as different image sizes.
    QImage image(513, 121, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels; without the fill, two drawings of one formula could
    // differ in their background.
    image.fill(Qt::white);
    QPainter painter(&image);
    FormulaLayout(treeOf(text), formulaFont(pixels)).draw(painter, image.rect());
    return image;
}

// The ink of one mark, from the outlines of its glyphs, in the layout's coordinates: y grows
// downwards from the first baseline.
QRectF inkOf(const FormulaMark &mark)
{
    switch (mark.kind) {
    case FormulaMark::Kind::Glyphs:
    case FormulaMark::Kind::Stroke:
        // boundingRect() gives the true extent of the curves, where controlPointRect() would also
        // take in control points lying outside the ink.
        return mark.path.boundingRect();
    // These kinds leave the switch for the return below, as their rectangle is what they cover.
    // With no default case, a compiler can warn when a new kind is not handled here.
    case FormulaMark::Kind::Rule:
    case FormulaMark::Kind::Picture:
        break;
    }
    return mark.rect;
}

// The marks of a layout that draw `text`, and its rules.
QList<QRectF> inksOf(const FormulaLayout &layout, const QString &text)
{
    // The order is that of the layout's marks, and tests rely on it to tell the first "a" of a
    // fraction from the second. The whole text of a mark must match, so "a" does not find a mark
    // "ab". The list is empty when nothing matches, so front() needs a text that is known to be
    // drawn.
    QList<QRectF> inks;
    for (const FormulaMark &mark : layout.marks())
        if (mark.kind == FormulaMark::Kind::Glyphs && mark.text == text)
            inks << inkOf(mark);
    return inks;
}

QList<QRectF> rulesOf(const FormulaLayout &layout)
{
    // Again in the order of the marks: in a row of two fractions the first rule is taken as the
    // bar of the first one.
    QList<QRectF> rules;
    for (const FormulaMark &mark : layout.marks())
        if (mark.kind == FormulaMark::Kind::Rule)
            rules << mark.rect;
    return rules;
}

// The rows of an image that hold ink, as bands of consecutive rows.
QList<std::pair<int, int>> inkBands(const QImage &image)
{
    // With ink on rows 3, 4, 5 and 9 the result is {3, 5} and {9, 9}. Row 3 opens a band, rows 4
    // and 5 extend it, and row 9 opens another because the last band ended at 5 and not at 8.
    QList<std::pair<int, int>> bands;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        // The scan of a row stops at its first dark pixel. Grey values of 128 and more count as
        // paper, so the faint edge of a smoothed glyph does not join two lines of text.
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && (bands.isEmpty() || bands.last().second != y - 1))
            bands.append({y, y});
        else if (ink)
            bands.last().second = y;
    }
    return bands;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// table is tied to its test by name alone, so renaming one slot means renaming its _data slot as
// well.
class FormulaTest : public QObject
{
    Q_OBJECT

private slots:
    void spellingsDrawTheSameBytes_data();
    void spellingsDrawTheSameBytes();
    void differentFormulasDrawDifferently_data();
    void differentFormulasDrawDifferently();
    void everySpellingOfASymbolIsThatSymbol_data();
    void everySpellingOfASymbolIsThatSymbol();
    void faults_data();
    void faults();
    void readsWhatIsJustWithinTheLimits_data();
    void readsWhatIsJustWithinTheLimits();
    void powerStandsAboveTheXHeightAndIndexBelowTheBaseline();
    void powerWithADescenderSitsAsOneWithout_data();
    void powerWithADescenderSitsAsOneWithout();
    void fractionStacksItsPartsAboutTheBar();
    void rootBarCoversItsRadicand();
    void bracketsGrowWithWhatTheyHold();
    void sentenceIsWrappedAtWordsAndCentred();
    void anyTextIsReadOrRefused();
    void textMeansTheSame_data();
    void textMeansTheSame();
    void mathematicsInASentenceIsSetAsAlone_data();
    void mathematicsInASentenceIsSetAsAlone();
    void sentenceBreaksWhereATypesetterWould_data();
    void sentenceBreaksWhereATypesetterWould();
    void everySymbolHasAGlyph();
};

void FormulaTest::spellingsDrawTheSameBytes_data()
{
    // The column names merely tell the two sides apart. In some rows, such as the typed Greek and
    // typed root ones, it is the first side that holds the Unicode characters.
    QTest::addColumn<QString>("ascii");
    QTest::addColumn<QString>("other");

    // Round brackets around a whole power group it, as braces do, and are not drawn.
    QTest::newRow("power of a group") << "x^(n+1)"
                                      << "x^{n+1}";
    QTest::newRow("power of a function") << "sin^2 alpha"
                                         << "\\sin^2\\alpha";
    QTest::newRow("index") << "a_(n+1)"
                           << "a_{n+1}";
    QTest::newRow("logarithm") << "log_2 x"
                               << "\\log_2 x";
    // The two scripts may come in either order, since they end up on the same base.
    QTest::newRow("both on one letter") << "x_1^2"
                                        << "x^2_1";
    // Brackets that enclose a whole numerator or denominator disappear into the fraction; the bar
    // does their work.
    QTest::newRow("fraction of groups") << "(a+b)/(a-b)"
                                        << "\\frac{a+b}{a-b}";
    // Without braces, \frac takes one character for each part, so \frac12 is one half and not
    // twelve over something.
    QTest::newRow("nested fraction") << "(1/2)/(3/4)"
                                     << "\\frac{\\frac12}{\\frac34}";
    // The slash takes the whole product before it: 3pi/2 is 3π over 2, not 3 times π/2.
    QTest::newRow("simple fraction") << "3pi/2"
                                     << "\\frac{3\\pi}{2}";
    // The other side holds a true minus sign, which must come out the same as the typed hyphen.
    QTest::newRow("Unicode") << "3pi/2 - alpha"
                             << "3π/2 − α";
    QTest::newRow("square root") << "sqrt(x)"
                                 << "\\sqrt{x}";
    QTest::newRow("discriminant") << "sqrt(b^2 - 4ac)"
                                  << "\\sqrt{b^2-4ac}";
    QTest::newRow("cube root") << "root(3, x)"
                               << "\\sqrt[3]{x}";
    QTest::newRow("degrees") << "30deg"
                             << "30^\\circ";
    QTest::newRow("degree sign") << "30deg"
                                 << "30°";
    QTest::newRow("absolute value") << "|x - 1|"
                                    << "\\left|x-1\\right|";
    QTest::newRow("at most") << "x <= y"
                             << "x \\le y";
    QTest::newRow("at least") << "x >= y"
                              << "x\\geq y";
    QTest::newRow("not equal") << "x != y"
                               << "x \\ne y";
    QTest::newRow("about") << "x ~= y"
                           << "x \\approx y";
    QTest::newRow("plus-minus") << "+-1"
                                << "\\pm 1";
    QTest::newRow("minus-plus") << "a -+ b"
                                << "a \\mp b";
    QTest::newRow("times") << "a * b"
                           << "a \\cdot b";
    QTest::newRow("implies") << "a => b"
                             << "a \\Rightarrow b";
    QTest::newRow("if and only if") << "a <=> b"
                                    << "a \\Leftrightarrow b";
    QTest::newRow("tends to") << "x -> 0"
                              << "x \\to 0";
    QTest::newRow("Greek by name") << "omega + Delta + phi"
                                   << "\\omega+\\Delta+\\phi";
    QTest::newRow("Greek in Unicode") << "omega + Delta"
                                      << "ω + Δ";
    // Blanks around signs carry no meaning in a formula. The thin space and the quad, which are
    // asked for by command, do count; see the table of different formulas.
    QTest::newRow("spacing is the layout's") << "a+b = c"
                                             << "a + b=c";
    QTest::newRow("typed Greek in a sentence") << "Кут α дорівнює 30°"
                                               << "Кут \\alpha дорівнює 30^\\circ";
    QTest::newRow("named Greek in a sentence") << "Кут alpha дорівнює 30deg"
                                               << "Кут α дорівнює 30°";
    QTest::newRow("typed scripts in a sentence") << "Знайдіть x² + y₁"
                                                 << "Знайдіть x^2 + y_1";
    QTest::newRow("typed sign in a sentence") << "Якщо a ≤ b, то"
                                              << "Якщо a \\leq b, то";
    QTest::newRow("typed root") << "√x + √(a+b)"
                                << "sqrt(x) + \\sqrt{a+b}";
    QTest::newRow("slanted at most") << "x ⩽ y"
                                     << "x \\leqslant y";
    QTest::newRow("dot operator") << "a ⋅ b"
                                  << "a \\cdot b";
    QTest::newRow("display fraction") << "\\dfrac{a}{b} + \\tfrac12"
                                      << "a/b + 1/2";
    QTest::newRow("sized brackets") << "\\left( a + b \\right)^2"
                                    << "(a + b)^2";
    // A full stop after \left or \right stands for a bracket that is not drawn, so nothing but the
    // fraction remains.
    QTest::newRow("no bracket at all") << "\\left. a/b \\right."
                                       << "a/b";
    QTest::newRow("ratio") << "a:b"
                           << "a \\colon b";
    QTest::newRow("Cyrillic index") << "E_к = mv^2/2"
                                    << "E_{к} = \\frac{mv^2}{2}";
    QTest::newRow("text in braces is text") << "E_\\text{к}"
                                            << "E_к";
    // The slash also takes a function together with its argument: the sine is the numerator, not
    // the angle over a. Brackets are needed for the other meaning, which the next table checks.
    QTest::newRow("function over a number") << "sin alpha/a"
                                            << "(sin alpha)/a";
    QTest::newRow("product over a letter") << "mg/V"
                                           << "\\frac{mg}{V}";
    // A product after the slash belongs to the denominator as a whole: a/bc is a over bc, not a/b
    // times c.
    QTest::newRow("product in the denominator") << "v/t^2 + a/bc"
                                                << "\\frac{v}{t^2} + \\frac{a}{bc}";
}

void FormulaTest::spellingsDrawTheSameBytes()
{
    QFETCH(QString, ascii);
    QFETCH(QString, other);

    // QCOMPARE takes the actual value first and the expected one second. Comparing the keys before
    // the pictures makes a misreading fail as a difference of trees, which says more than a
    // difference of bytes.
    QCOMPARE(formulaKey(treeOf(other)), formulaKey(treeOf(ascii)));
    const QImage first = drawn(ascii);
    const QImage second = drawn(other);
    // Two null images would give two empty views and compare equal, so there must be pixels to
    // compare.
    QVERIFY(first.constBits() != nullptr);
    // At 4 bytes a pixel a row takes 513 × 4 = 2052 bytes, already a multiple of four. The rows
    // thus have no padding with stray contents, and the 2052 × 121 = 248292 bytes are all pixels.
    QCOMPARE(QByteArrayView(second.constBits(), second.sizeInBytes()),
             QByteArrayView(first.constBits(), first.sizeInBytes()));
}

void FormulaTest::differentFormulasDrawDifferently_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("power") << "x^2"
                           << "x2";
    QTest::newRow("index") << "a_n"
                           << "an";
    QTest::newRow("power and index") << "x^2"
                                     << "x_2";
    // Blanks around a slash change its meaning. The tight form is the built-up fraction, the same
    // as \dfrac{a}{b}, and the spaced form must not become one.
    QTest::newRow("fraction") << "a/b"
                              << "a / b";
    QTest::newRow("root") << "sqrt(x)"
                          << "x";
    QTest::newRow("vector") << "\\vec{a}"
                            << "a";
    QTest::newRow("segment") << "\\overline{AB}"
                             << "AB";
    QTest::newRow("degrees") << "30deg"
                             << "30";
    // The counterpart of the row "function over a number": here the brackets keep the fraction
    // inside the sine.
    QTest::newRow("function of a fraction") << "sin(alpha/a)"
                                            << "sin alpha/a";
    QTest::newRow("thin space") << "a\\,b"
                                << "ab";
    QTest::newRow("a quad") << "a\\quad b"
                            << "a\\,b";
    QTest::newRow("function name alone is letters") << "sqrt(lg)"
                                                    << "sqrt(lg x)";
}

void FormulaTest::differentFormulasDrawDifferently()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    // Both checks are needed. Trees may differ while the layout ignores the difference, and a
    // reader of the picture would then see one formula for two meanings.
    QVERIFY(formulaKey(treeOf(first)) != formulaKey(treeOf(second)));
    QVERIFY(drawn(first) != drawn(second));
}

// Each name, ASCII spelling and Greek letter's name of a symbol against the character itself,
// typed between two letters: the same tree, the same spacing and the same picture.
void FormulaTest::everySpellingOfASymbolIsThatSymbol_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("symbol");

    // The character expected comes first, then the ways to type it. The literals are read as
    // UTF-8, so this source must stay in that encoding.
    const QList<std::pair<const char *, QStringList>> symbols{
        {"≤", {"<=", "\\le", "\\leq"}},
        {"≥", {">=", "\\ge", "\\geq"}},
        {"≠", {"!=", "\\ne", "\\neq"}},
        {"≈", {"~=", "\\approx"}},
        {"≡", {"\\equiv"}},
        {"∼", {"\\sim"}},
        {"∈", {"\\in"}},
        {"∉", {"\\notin"}},
        {"⊂", {"\\subset"}},
        {"⊆", {"\\subseteq"}},
        {"⊃", {"\\supset"}},
        {"⊥", {"\\perp"}},
        {"∥", {"\\parallel"}},
        {"→", {"->", "\\to", "\\rightarrow"}},
        {"⇒", {"=>", "\\Rightarrow"}},
        {"⇔", {"<=>", "\\Leftrightarrow", "\\iff"}},
        {"·", {"*", "\\cdot"}},
        {"×", {"\\times"}},
        {"÷", {"\\div"}},
        {"±", {"+-", "\\pm"}},
        {"∓", {"-+", "\\mp"}},
        {"−", {"-"}},
        {"∪", {"\\cup"}},
        {"∩", {"\\cap"}},
        {"∖", {"\\setminus"}},
        {"∘", {"\\circ"}},
        {"∞", {"\\infty"}},
        {"∠", {"\\angle"}},
        {"△", {"\\triangle"}},
        {"∅", {"\\emptyset", "\\varnothing"}},
        {"∀", {"\\forall"}},
        {"∃", {"\\exists"}},
        {"…", {"\\ldots", "\\dots"}},
        {"%", {"\\%"}},
        {"ε", {"epsilon", "\\epsilon", "varepsilon", "\\varepsilon"}},
        {"φ", {"phi", "\\phi", "varphi", "\\varphi"}},
        {"θ", {"theta", "\\theta", "vartheta", "\\vartheta"}},
    };
    // The spelling goes in as an argument to "%s" because addRow() takes a printf format, and a
    // spelling such as \% holds a percent sign of its own.
    for (const auto &[symbol, spellings] : symbols)
        for (const QString &spelling : spellings)
            QTest::addRow("%s", qPrintable(spelling)) << spelling << QString::fromUtf8(symbol);
    // Each name gives two rows, one bare and one with a backslash. A letter added to
    // greekLetterNames() is thus tested with no change here.
    for (const auto &[name, letter] : greekLetterNames()) {
        QTest::addRow("%s", qPrintable(name)) << name << letter;
        QTest::addRow("\\%s", qPrintable(name)) << "\\" + name << letter;
    }
}

void FormulaTest::everySpellingOfASymbolIsThatSymbol()
{
    QFETCH(QString, spelling);
    QFETCH(QString, symbol);

    // The blanks keep the spelling apart from its neighbours: without them \le and b would run
    // together into the command \leb, and a and phi into one word.
    const FormulaNode typed = treeOf("a " + spelling + " b");
    const FormulaNode plain = treeOf("a " + symbol + " b");
    QCOMPARE(formulaText(typed), formulaText(plain));
    QCOMPARE(formulaKey(typed), formulaKey(plain));
    // Equality alone would also hold if both sides lost the symbol in the same way, so the symbol
    // must really be in the text.
    QVERIFY2(formulaText(typed).contains(symbol), qPrintable(formulaText(typed)));
    QCOMPARE(drawn("a " + spelling + " b"), drawn("a " + symbol + " b"));
    // First, a binary sign is a sign of what follows and a relation is not.
    QCOMPARE(formulaText(treeOf(spelling + " b")), formulaText(treeOf(symbol + " b")));
}

void FormulaTest::faults_data()
{
    // The expected fault is the exact wording, so a changed message has to be changed here too.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fault");

    QTest::newRow("bracket not closed") << "sin(pi/2 + alpha"
                                        << "\"(\" is not closed";
    QTest::newRow("brace not closed") << "\\frac{a}{b"
                                      << "\"{\" is not closed";
    // The brace pair is complete, but the index was never ended, so the fault names the square
    // bracket.
    QTest::newRow("square bracket not closed") << "\\sqrt[3{x}"
                                               << "\"[\" is not closed";
    QTest::newRow("bar not closed") << "|x + 1"
                                    << "\"|\" is not closed";
    QTest::newRow("closes nothing") << "a + b)"
                                    << "\")\" closes nothing";
    QTest::newRow("brace closes nothing") << "x^2}"
                                          << "\"}\" closes nothing";
    QTest::newRow("unknown command") << "\\sinus x"
                                     << "unknown command \"\\sinus\"";
    QTest::newRow("power of nothing") << "x^"
                                      << "\"^\" has nothing after it to raise or lower";
    QTest::newRow("power without a base") << "^2"
                                          << "\"^\" has nothing before it to raise or lower";
    // One power and one index on a letter are fine, as in x_1^2; it is the second script of the
    // same kind that is refused.
    QTest::newRow("two powers") << "x^2^3"
                                << "two powers on one base; put them in braces";
    QTest::newRow("root without brackets") << "root 3"
                                           << "\"root\" takes its index and radicand in "
                                              "brackets, as in root(3, x)";
    // Powers, indices and fractions share one count. In ((x^2)/2)/3 the outer fraction is the
    // first level, the inner one the second and the power the third, so it is refused although it
    // has just one power.
    const QString tooDeep = "powers, indices and fractions nested more than 2 deep cannot be "
                            "read on a picture";
    QTest::newRow("powers three deep") << "x^{y^{z^w}}" << tooDeep;
    QTest::newRow("fractions three deep") << "\\frac{\\frac{\\frac{a}{b}}{c}}{d}" << tooDeep;
    QTest::newRow("power in a fraction in a fraction") << "((x^2)/2)/3" << tooDeep;
    QTest::newRow("text not closed") << "E_\\text{к"
                                     << "\"{\" is not closed";
    // Thirteen pairs, one more than the limit; the table of texts within the limits has the same
    // text with twelve.
    QTest::newRow("brackets too deep")
        << QString("(").repeated(13) + "x" + QString(")").repeated(13)
        << "brackets nested more than 12 deep";
    // Braces are held to the same limit and refused in the same words, though they are not drawn.
    QTest::newRow("braces too deep") << QString("{").repeated(13) + "x" + QString("}").repeated(13)
                                     << "brackets nested more than 12 deep";
}

void FormulaTest::faults()
{
    QFETCH(QString, text);
    QFETCH(QString, fault);
    // parseFormula() is called directly, since treeOf() would end the run on the very faults
    // expected here.
    QCOMPARE(parseFormula(text).fault, fault);
}

// Each text at the edge of a limit that the one beside it in faults() crosses.
void FormulaTest::readsWhatIsJustWithinTheLimits_data()
{
    QTest::addColumn<QString>("text");

    // The deepest letter, z, is a power of a power, the second level; one more level gives the
    // first refused row of that kind.
    QTest::newRow("powers two deep") << "x^{y^z}";
    QTest::newRow("fractions two deep") << "\\frac{\\frac{a}{b}}{c}";
    QTest::newRow("power in a fraction") << "(x^2)/3";
    QTest::newRow("brackets 12 deep")
        << QString("(").repeated(12) + "x" + QString(")").repeated(12);
    QTest::newRow("braces 12 deep") << QString("{").repeated(12) + "x" + QString("}").repeated(12);
}

void FormulaTest::readsWhatIsJustWithinTheLimits()
{
    QFETCH(QString, text);
    // A null and an empty QString compare equal, so this asks for no fault at all, and a failure
    // prints the fault that came instead.
    QCOMPARE(parseFormula(text).fault, QString());
}

void FormulaTest::powerStandsAboveTheXHeightAndIndexBelowTheBaseline()
{
    const QFont font = formulaFont(QuestionFormulaPixels);
    // The x-height is a positive length, while heights above the baseline are negative in the
    // layout. "Above the x-height" is therefore a bottom edge of at most -xHeight, with half a
    // pixel allowed: for an x-height of 10 the limit is -9.5.
    const qreal xHeight = QFontMetricsF(font).xHeight();
    for (const QString &text :
         {QStringLiteral("x^2"), QStringLiteral("sin^2 alpha"), QStringLiteral("x_1^2")}) {
        const FormulaLayout layout(treeOf(text), font);
        const QList<QRectF> powers = inksOf(layout, "2");
        // Just one "2" may be drawn, otherwise front() could be measuring some other mark.
        QCOMPARE(powers.size(), 1);
        QVERIFY2(powers.front().bottom() <= -xHeight + 0.5, qPrintable(text));
    }
    const FormulaLayout indexed(treeOf("x_1^2"), font);
    const QRectF index = inksOf(indexed, "1").front();
    // A positive bottom edge lies below the baseline.
    QVERIFY(index.bottom() > 0);
    // The two scripts share a column, so the index has to start below the end of the power.
    QVERIFY(index.top() > inksOf(indexed, "2").front().bottom());
    // One pixel of overlap is allowed, so the index may tuck slightly under the right edge of the
    // x.
    QVERIFY(index.left() >= inksOf(indexed, "x").front().right() - 1);
}

// A power clears the x-height with all but its descenders: a letter that dips below its baseline,
// as y does, sits as high as one that does not (within the pixel its dip may take), alone or as
// a power's power.
void FormulaTest::powerWithADescenderSitsAsOneWithout_data()
{
    QTest::addColumn<QString>("dipping");
    QTest::addColumn<QString>("level");
    // The letter that dips, which must be the first of its kind in the dipping text. The two texts
    // of a row must match character for character up to it, because the test finds the other
    // letter by position.
    QTest::addColumn<QString>("letter");

    QTest::newRow("y") << "x^y"
                       << "x^v"
                       << "y";
    QTest::newRow("p") << "x^p"
                       << "x^o"
                       << "p";
    QTest::newRow("g") << "e^g"
                       << "e^a"
                       << "g";
    QTest::newRow("power of a power") << "e^{y^2}"
                                      << "e^{v^2}"
                                      << "y";
}

void FormulaTest::powerWithADescenderSitsAsOneWithout()
{
    QFETCH(QString, dipping);
    QFETCH(QString, level);
    QFETCH(QString, letter);

    const QFont font = formulaFont(QuestionFormulaPixels);
    // Returns the height of the baseline on which the first mark with this text stands. The origin
    // is used and not the ink, since the ink of a dipping letter reaches below its baseline.
    // qFatal() does not return, so the lambda needs no value after the loop.
    const auto baselineOf = [&font](const QString &text, const QString &power) {
        const FormulaLayout layout(treeOf(text), font);
        for (const FormulaMark &mark : layout.marks())
            if (mark.kind == FormulaMark::Kind::Glyphs && mark.text == power)
                return mark.origin.y();
        qFatal("no %s in %s", qPrintable(power), qPrintable(text));
    };
    // In "e^{y^2}" the y is at position 3, and position 3 of "e^{v^2}" is the v.
    const QString levelLetter = level.mid(dipping.indexOf(letter), 1);
    // Positive when the dipping letter stands higher, as y grows downwards: baselines at -12 and
    // -12.6 give 0.6, which passes. A negative value would mean that the letter was set lower than
    // its level partner.
    const qreal raisedBy = baselineOf(level, levelLetter) - baselineOf(dipping, letter);
    QVERIFY2(raisedBy >= 0 && raisedBy <= 1, qPrintable(QString::number(raisedBy)));
}

void FormulaTest::fractionStacksItsPartsAboutTheBar()
{
    // The second fraction is there to give a plus sign outside the first one, against which the
    // height of the bar can be checked.
    const FormulaLayout layout(treeOf("(a+b)/(a-b) + pi/2"), formulaFont(AnswerFormulaPixels));
    const QList<QRectF> rules = rulesOf(layout);
    QCOMPARE(rules.size(), 2);
    const QRectF bar = rules.front();
    const QList<QRectF> as = inksOf(layout, "a");
    QCOMPARE(as.size(), 2);
    // The operator | unites rectangles. The first a, b and plus are those of the numerator; the
    // second a and b, with the minus, form the denominator.
    const QRectF numerator = as[0] | inksOf(layout, "+").front() | inksOf(layout, "b")[0];
    // The hyphen typed in the text is drawn as a true minus sign, so that is the character to look
    // for.
    const QRectF denominator = as[1] | inksOf(layout, "−").front() | inksOf(layout, "b")[1];
    // With y growing downwards, the numerator's bottom edge has the smaller value when it clears
    // the bar.
    QVERIFY(numerator.bottom() < bar.top());
    QVERIFY(denominator.top() > bar.bottom());
    // The bar must reach as far as the wider of the two parts, on either side.
    QVERIFY(bar.left() <= std::min(numerator.left(), denominator.left()));
    QVERIFY(bar.right() >= std::max(numerator.right(), denominator.right()));
    QVERIFY(std::abs(numerator.center().x() - bar.center().x()) < 1);
    // The bar lies on the maths axis, with the bar of the minus sign outside.
    const QRectF plus = inksOf(layout, "+").back();
    // The sign measured is the last plus, the one outside the fraction. The middles of the sign
    // and of the bar may lie up to two pixels apart.
    QVERIFY(std::abs(plus.center().y() - bar.center().y()) < 2);
}

void FormulaTest::rootBarCoversItsRadicand()
{
    const FormulaLayout layout(treeOf("sqrt(b^2 - 4ac)"), formulaFont(QuestionFormulaPixels));
    const QList<QRectF> rules = rulesOf(layout);
    // The formula has no fraction, so its single rule is the bar of the root.
    QCOMPARE(rules.size(), 1);
    const QRectF bar = rules.front();
    // Starts as a null rectangle, and uniting that with another gives the other, so the first part
    // sets the extent.
    QRectF radicand;
    // The 2 is the raised one, so the bar has to clear the power as well as the letters.
    for (const char *part : {"b", "2", "−", "4", "a", "c"})
        radicand |= inksOf(layout, QString::fromUtf8(part)).front();
    QVERIFY(bar.bottom() < radicand.top());
    QVERIFY(bar.left() <= radicand.left());
    QVERIFY(bar.right() >= radicand.right());

    // The index sits left of the radicand, above the middle of the sign.
    const FormulaLayout cube(treeOf("root(3, x)"), formulaFont(QuestionFormulaPixels));
    const QRectF three = inksOf(cube, "3").front();
    const QRectF x = inksOf(cube, "x").front();
    QVERIFY(three.right() < x.left());
    // What is compared is the feet of the two characters: the index has to end higher than the x
    // does.
    QVERIFY(three.bottom() < x.bottom());
}

void FormulaTest::bracketsGrowWithWhatTheyHold()
{
    const QFont font = formulaFont(QuestionFormulaPixels);
    const QRectF plain = inksOf(FormulaLayout(treeOf("(a + b)"), font), "(").front();
    // The inner brackets vanish into the fraction, which leaves the outer pair as the brackets
    // drawn; the first "(" found is thus the one that grew.
    const FormulaLayout tall(treeOf("((a+b)/(a-b))"), font);
    const QRectF grown = inksOf(tall, "(").front();
    const QRectF bar = rulesOf(tall).front();
    // Being taller is not enough: a quarter more height rules out a difference that comes from
    // rounding.
    QVERIFY(grown.height() > plain.height() * 1.25);
    // The two a's stand in the numerator and the denominator, so the bracket must reach past both,
    // and the next check but one wants it centred on the bar.
    QVERIFY(grown.top() < inksOf(tall, "a")[0].top());
    QVERIFY(grown.bottom() > inksOf(tall, "a")[1].bottom());
    QVERIFY(std::abs(grown.center().y() - bar.center().y()) < 2);

    const FormulaLayout bars(treeOf("|x/2|"), font);
    const QList<QRectF> sides = inksOf(bars, "|");
    // Opening and closing bar are the same character, so both turn up in one list.
    QCOMPARE(sides.size(), 2);
    QVERIFY(sides[0].bottom() > inksOf(bars, "2").front().bottom());
    QCOMPARE(sides[0].height(), sides[1].height());
}

void FormulaTest::sentenceIsWrappedAtWordsAndCentred()
{
    const QString sentence = "Хто з українських письменників написав поему «Кавказ» і в якому "
                             "році?"; // 70 letters
    const FormulaNode tree = treeOf(sentence);
    QVERIFY(isSentence(tree));
    const QSize room(320, 50);
    const std::optional<FormulaLayout> layout =
        fitFormula(tree, room, formulaFont(AnswerFormulaPixels), AnswerFormulaPixels, 18);
    // An empty result means that the text does not fit, and it must not be dereferenced below.
    QVERIFY(layout);
    QVERIFY(layout->lineCount() >= 2);
    QVERIFY(layout->size().width() <= room.width());

    // Each line is set whole and centred across the area.
    QImage image(room, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    layout->draw(painter, image.rect());
    // Painting has to be finished before the rows of the image are read.
    painter.end();
    // One band of ink for each line shows that lines neither touch each other nor are cut off by
    // the edge of the area.
    QCOMPARE(inkBands(image).size(), layout->lineCount());
    // The word is found as one mark, which it could not be if the line had been broken inside it.
    QCOMPARE(inksOf(*layout, "письменників").size(), 1);

    // A formula is never wrapped, and the tool refuses what does not fit on three lines.
    QCOMPARE(FormulaLayout(treeOf("a + b + c + d"), formulaFont(20), 3).lineCount(), 1);
    // Three times the text in the same area has to be refused with an empty result, not squeezed
    // in or cut short.
    QVERIFY(!fitFormula(treeOf(sentence.repeated(3)), room, formulaFont(AnswerFormulaPixels),
                        AnswerFormulaPixels, 18));
}

// Texts made of the pieces of every construct, in any order: each is read and laid out, or
// refused with a fault, and none takes the reader or the layout down.
void FormulaTest::anyTextIsReadOrRefused()
{
    // The pieces are joined without blanks, so they also form new ones: a lone backslash followed
    // by pi makes the command \pi, and one at the end of the text is a command without a name.
    const QStringList pieces{"x",      "2",    "^",   "_",      "{",      "}",     "(",
                             ")",      "[",    "]",   "|",      "/",      "+",     "-",
                             "=",      "<=",   ",",   " ",      "ab",     "pi",    "sin",
                             "sqrt",   "root", "deg", "\\frac", "\\sqrt", "\\vec", "\\left",
                             "\\circ", "\\",   "α",   "√",      "°",      "слово"};
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced. The
    // standard fixes the numbers of the generator but not those of the distributions, so another
    // standard library may give other texts.
    std::mt19937 random(17);
    std::uniform_int_distribution<qsizetype> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 24);
    const QFont font = formulaFont(AnswerFormulaPixels);
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // The length is drawn once, as the loop starts, and then counted down.
        for (int i = length(random); i > 0; --i)
            text += pieces[piece(random)];
        const ParsedFormula parsed = parseFormula(text);
        // For a refused text it is enough that the reader came back with a fault.
        if (!parsed.fault.isEmpty())
            continue;
        ++read;
        const QSize size = FormulaLayout(parsed.tree, font, 3).size();
        // The bounds are far beyond any real formula of 24 pieces; they catch a negative width or
        // a size that has run away.
        QVERIFY2(size.width() >= 0 && size.width() < 100000 && size.height() < 10000,
                 qPrintable(text));
    }
    // Guards the test itself: if nearly all texts were refused, the loop would pass without laying
    // anything out. More than 150 of 3000, or 5 percent, must be read.
    QVERIFY(read > 150);
}

void FormulaTest::textMeansTheSame_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("sentence");

    QTest::newRow("formula") << "sin(pi/2 + alpha)"
                             << "sin(π/2 + α)" << false;
    QTest::newRow("products of letters") << "2ab + 4ac"
                                         << "2ab + 4ac" << false;
    // The expected text is tidied, not copied: the root gets its sign, the hyphen becomes a minus,
    // and signs get blanks around them even inside the power.
    QTest::newRow("powers and roots") << "sqrt(b^2 - 4ac) + x^(n+1)"
                                      << "√(b^2 − 4ac) + x^(n + 1)" << false;
    // Two blanks between words come back as one.
    QTest::newRow("sentence keeps its spaces") << "Столиця  України"
                                               << "Столиця України" << true;
    // A hyphen inside a word stays a hyphen; in the formulas above the same character turns into a
    // minus.
    QTest::newRow("apostrophe and hyphen") << "п'ять будь-яких"
                                           << "п'ять будь-яких" << true;
    QTest::newRow("English words") << "Who wrote it?"
                                   << "Who wrote it?" << true;
    QTest::newRow("formula in a sentence") << "Розв'яжіть x^2 = 4"
                                           << "Розв'яжіть x^2 = 4" << true;
}

void FormulaTest::textMeansTheSame()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, sentence);

    const FormulaNode tree = treeOf(typed);
    QCOMPARE(formulaText(tree), shown);
    QCOMPARE(isSentence(tree), sentence);
}

// The marks a layout makes for mathematics: those that are not the words given, each with its
// face and its ink relative to the first of them.
struct SetMark
{
    QString text;
    FormulaFace face;
    QRectF ink;
};
QList<SetMark> mathematicsOf(const FormulaLayout &layout, const QStringList &words)
{
    // Only glyph marks can be left out as words, and only when their whole text is one of them.
    // Rules and strokes are kept whatever the words are.
    QList<SetMark> marks;
    QPointF origin;
    for (const FormulaMark &mark : layout.marks()) {
        if (mark.kind == FormulaMark::Kind::Glyphs && words.contains(mark.text))
            continue;
        const QRectF ink = inkOf(mark);
        // The first mark kept becomes the zero point, which cancels the shift caused by the words
        // before it: inks starting at 120 and 131 become 0 and 11, as they would be with the
        // formula alone.
        if (marks.isEmpty())
            origin = ink.topLeft();
        marks.append({mark.text, mark.face, ink.translated(-origin)});
    }
    return marks;
}

void FormulaTest::mathematicsInASentenceIsSetAsAlone_data()
{
    QTest::addColumn<QString>("sentence");
    // Each entry must be the full text of one mark, including any punctuation: "it?" is one mark,
    // while м/с makes three.
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("alone");
    QTest::addColumn<QString>("italic");  // each letter set italic
    QTest::addColumn<QString>("upright"); // each character set upright

    QTest::newRow("equation after words")
        << "Розв'яжіть рівняння ax + b = 0" << QStringList{"Розв'яжіть", "рівняння"} << "ax + b = 0"
        << "axb"
        << "+=0";
    QTest::newRow("typed Greek letter") << "Кут α" << QStringList{"Кут"} << "α"
                                        << "α"
                                        << "";
    QTest::newRow("long variable name stays letters")
        << "Обчисліть abc + 2" << QStringList{"Обчисліть"} << "abc + 2"
        << "abc"
        << "+2";
    QTest::newRow("function upright") << "Знайдіть sin^2 x" << QStringList{"Знайдіть"} << "sin^2 x"
                                      << "x"
                                      << "2";
    QTest::newRow("Cyrillic index leaves a formula")
        << "E_к = mv^2" << QStringList{} << "E_к = mv^2"
        << "Emv"
        << "к=2";
    // The slash between units is listed as a word because it is drawn as a character; these units
    // do not become a fraction.
    QTest::newRow("units upright")
        << "Швидкість v = 5 м/с" << QStringList{"Швидкість", "м", "/", "с"} << "v = 5"
        << "v"
        << "=5";
    // Nothing is left to compare with, so the empty formula skips that part of the test and the
    // faces of the words are checked alone.
    QTest::newRow("a word is no product")
        << "Who wrote it?" << QStringList{"Who", "wrote", "it?"} << ""
        << ""
        << "";
}

void FormulaTest::mathematicsInASentenceIsSetAsAlone()
{
    QFETCH(QString, sentence);
    QFETCH(QStringList, words);
    QFETCH(QString, alone);
    QFETCH(QString, italic);
    QFETCH(QString, upright);

    const QFont font = formulaFont(AnswerFormulaPixels);
    const FormulaLayout inSentence(treeOf(sentence), font);
    const QList<SetMark> set = mathematicsOf(inSentence, words);
    if (!alone.isEmpty()) {
        const QList<SetMark> apart = mathematicsOf(FormulaLayout(treeOf(alone), font), {});
        // Comes before the loop, which uses one index for both lists.
        QCOMPARE(set.size(), apart.size());
        for (qsizetype i = 0; i < set.size(); ++i) {
            QCOMPARE(set[i].text, apart[i].text);
            QCOMPARE(set[i].face, apart[i].face);
            // The positions are differences of floating-point numbers taken at different places
            // along the line, so they are compared with a small tolerance.
            QVERIFY2(std::abs(set[i].ink.left() - apart[i].ink.left()) < 0.01 &&
                         std::abs(set[i].ink.top() - apart[i].ink.top()) < 0.01,
                     qPrintable(set[i].text));
        }
    }
    // Italic and upright by the glyphs each character is drawn with.
    auto facesOf = [&](QChar c) {
        // Collects faces from the whole sentence, words included, so a character named in a row
        // must not occur in both. A character that is never drawn gives an empty set, which also
        // fails the comparisons below.
        QSet<FormulaFace> faces;
        for (const FormulaMark &mark : inSentence.marks())
            if (mark.kind == FormulaMark::Kind::Glyphs && mark.text.contains(c))
                faces.insert(mark.face);
        return faces;
    };
    for (QChar c : italic)
        QCOMPARE(facesOf(c), QSet<FormulaFace>{FormulaFace::Italic});
    for (QChar c : upright)
        QCOMPARE(facesOf(c), QSet<FormulaFace>{FormulaFace::Upright});
    // The first character stands for the word, since a word is drawn as one mark with one face.
    for (const QString &word : words)
        QCOMPARE(facesOf(word.front()), QSet<FormulaFace>{FormulaFace::Upright});
}

void FormulaTest::sentenceBreaksWhereATypesetterWould_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("firstLine"); // the marks of the first line, in order
    // Marks are looked up in this string as pieces of text, so the order of the characters does
    // not matter for marks of one character. An empty string makes no demand.
    QTest::addColumn<QString>("together");      // marks that stay on one line

    // The typed ² appears as a mark "2" in the result, because a typed script is read as a real
    // power.
    QTest::newRow("at a word space, not inside the equation")
        << "Розв'яжіть рівняння x² − 5x + 6 = 0" << 2 << QStringList{"Розв'яжіть", "рівняння"}
        << "x2−5+6=0";
    // The line ends with the plus: a break comes after the sign, so the next line starts with f.
    QTest::newRow("after a relation or a sign in a long formula")
        << "Знайдіть a + b + c + d + e + f + g + h + k + m + n = p" << 2
        << QStringList{"Знайдіть", "a", "+", "b", "+", "c", "+", "d", "+", "e", "+"} << "";
    // The group moves to the second line as a whole, even though this leaves a single word on the
    // first.
    QTest::newRow("never inside a group") << "Знайдіть (a + b + c + d + e + f + g + h)" << 2
                                          << QStringList{"Знайдіть"} << "()abcdefgh";
    QTest::newRow("never inside a script") << "Обчисліть 2^(a + b + c + d + e + f + g + h + k)" << 2
                                           << QStringList{"Обчисліть"} << "2abcdefghk";
    QTest::newRow("never inside a fraction")
        << "Спростіть вираз (a + b + c + d + e + f + g)/(h + k)" << 2
        << QStringList{"Спростіть", "вираз"} << "abcdefghk";
    QTest::newRow("no sign starts a line") << "Отже Eк = mgh" << 2 << QStringList{"Отже"} << "";
    // This minus belongs to the 5 and does not join two parts, so the line may not end between
    // them; the break falls after the number.
    QTest::newRow("a sign standing for itself is no place")
        << "Число −5 менше за нуль" << 2 << QStringList{"Число", "−", "5"} << "−5";
}

void FormulaTest::sentenceBreaksWhereATypesetterWould()
{
    QFETCH(QString, sentence);
    QFETCH(int, lines);
    QFETCH(QStringList, firstLine);
    QFETCH(QString, together);

    // No width is given, just the number of lines allowed, so the layout itself chooses where to
    // break. That number is an upper limit, hence the check that all of it was used.
    const FormulaLayout layout(treeOf(sentence), formulaFont(AnswerFormulaPixels), lines);
    QCOMPARE(layout.lineCount(), lines);
    QStringList first;
    QSet<int> linesOfTogether;
    // An index is needed because lineOf() identifies a mark by its place in marks().
    for (std::size_t i = 0; i < layout.marks().size(); ++i) {
        const FormulaMark &mark = layout.marks()[i];
        if (mark.kind != FormulaMark::Kind::Glyphs)
            continue;
        if (layout.lineOf(i) == 0)
            first << mark.text;
        if (together.contains(mark.text))
            linesOfTogether.insert(layout.lineOf(i));
    }
    QCOMPARE(first, firstLine);
    // One line at most: the set stays empty in the rows that ask for nothing to be kept together.
    QVERIFY(linesOfTogether.size() <= 1);
    // No line after the first starts with a sign acting between two parts.
    for (std::size_t i = 1; i < layout.marks().size(); ++i)
        if (layout.lineOf(i) != layout.lineOf(i - 1))
            QVERIFY2(!QStringLiteral("=+·×:<>≤≥").contains(layout.marks()[i].text),
                     qPrintable(layout.marks()[i].text));

    // A formula alone stays on one line.
    QCOMPARE(FormulaLayout(treeOf("a + b + c + d"), formulaFont(20), 3).lineCount(), 1);
}

// Every symbol the reader offers, by any of its names, has a glyph in the faces' files.
void FormulaTest::everySymbolHasAGlyph()
{
    // Checked first, so that trouble with the fonts is reported as itself and not as a missing
    // glyph of some symbol.
    QCOMPARE(formulaFontFault(), QString());
    QStringList texts;
    // The names stand without their backslash, which is put back below.
    for (const char *name : {"le",       "ge",       "ne",         "approx",
                             "equiv",    "sim",      "in",         "notin",
                             "subset",   "subseteq", "supset",     "perp",
                             "parallel", "to",       "Rightarrow", "Leftrightarrow",
                             "cdot",     "times",    "div",        "pm",
                             "mp",       "cup",      "cap",        "setminus",
                             "circ",     "infty",    "angle",      "triangle",
                             "emptyset", "forall",   "exists",     "ldots",
                             "%"})
        texts << QStringLiteral("\\") + QLatin1StringView(name);
    for (const auto &[name, letter] : greekLetterNames())
        texts << letter;
    // Signs typed in ASCII, and characters that come in through a formula around them, such as the
    // angle before its letters and the double bars around a.
    texts << "<=>"
          << "~="
          << "->"
          << "+-"
          << "-+"
          << "°"
          << "∠ABC"
          << "|x|"
          << "‖a‖";
    for (const QString &text : texts) {
        const ParsedFormula parsed = parseFormula(text);
        QVERIFY2(parsed.fault.isEmpty(), qPrintable(text));
        // The characters tested are those of the text as read, not as typed: for <=> it is the
        // arrow ⇔ that needs a glyph. UCS-4 keeps a character made of two UTF-16 units in one
        // piece. Blanks are exempt, being spacing. toUcs4() returns a list of its own, so the loop
        // does not depend on the temporary string.
        for (const char32_t c : QStringView(formulaText(parsed.tree)).toUcs4())
            QVERIFY2(c == U' ' || canSet(c), qPrintable(text));
    }
}

// The macro supplies main() with an application object, which the fonts need when the test is
// built with Qt Gui. The include after it brings in the meta-object code, which is required here
// because the class is declared in a source file and not in a header.
QTEST_MAIN(FormulaTest)
#include "tst_formula.moc"
