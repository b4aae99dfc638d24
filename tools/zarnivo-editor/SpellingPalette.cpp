// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpellingPalette.h"

#include "EditorTexts.h"
#include "FormulaSymbols.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A button: what it shows, what it inserts, its hint, and how far from the end of the spelling
// the cursor is left, in the construct's first empty place.
struct PaletteEntry
{
    QString label;
    QString spelling;
    QString hint;
    // Counted in characters from the end; 0 leaves the cursor after the spelling. "()/()" has 5
    // characters, so 4 back puts it inside the first brackets. It must be counted again whenever
    // the spelling changes.
    int caretBack = 0;
};

// Buttons in a row of the grid; the constructor derives both row and column from it.
constexpr int Columns = 5;

// The plain spellings, which any editor can type; a command that ends in a letter is followed by
// a space, so a letter typed after it is not read as part of its name.
QList<PaletteEntry> constructs()
{
    // Made with each palette, so that their hints are in the language of the moment.
    return {
        {QStringLiteral("xⁿ"), QStringLiteral("^()"), SpellingPalette::tr("Power: x^2, x^(n+1)"),
         1},
        {QStringLiteral("xₙ"), QStringLiteral("_()"), SpellingPalette::tr("Index: a_n, a_(n+1)"),
         1},
        {QStringLiteral("a⁄b"), QStringLiteral("()/()"),
         SpellingPalette::tr("Fraction: pi/2, (a+b)/(a-b)"), 4},
        {QStringLiteral("√x"), QStringLiteral("sqrt()"), SpellingPalette::tr("Root: sqrt(x)"), 1},
        {QStringLiteral("ⁿ√x"), QStringLiteral("root(, )"),
         SpellingPalette::tr("Root of degree n: root(3, x)"), 3},
        {QStringLiteral("|x|"), QStringLiteral("||"), SpellingPalette::tr("Absolute value: |x|"),
         1},
        {QStringLiteral("(x)"), QStringLiteral("()"),
         SpellingPalette::tr("Brackets that grow with what they hold"), 1},
        {QStringLiteral("x°"), QStringLiteral("deg"), SpellingPalette::tr("Degrees: 30deg")},
        {QStringLiteral("→a"), QStringLiteral("\\vec{}"), SpellingPalette::tr("Vector: \\vec{a}"),
         1},
        {QStringLiteral("AB̅"), QStringLiteral("\\overline{}"),
         SpellingPalette::tr("Segment: \\overline{AB}"), 1},
    };
}

// The hints are the spellings themselves and need no translation, so one list can serve every
// palette, unlike constructs(). The reference stays valid because the list is static.
const QList<PaletteEntry> &signs()
{
    // A command's spelling carries a closing space that its hint leaves out. No entry sets
    // caretBack, so the cursor ends up after the sign.
    static const QList<PaletteEntry> entries{
        {QStringLiteral("±"), QStringLiteral("+-"), QStringLiteral("+-")},
        {QStringLiteral("∓"), QStringLiteral("-+"), QStringLiteral("-+")},
        {QStringLiteral("·"), QStringLiteral("*"), QStringLiteral("*")},
        {QStringLiteral("×"), QStringLiteral("\\times "), QStringLiteral("\\times")},
        {QStringLiteral("÷"), QStringLiteral("\\div "), QStringLiteral("\\div")},
        {QStringLiteral("≤"), QStringLiteral("<="), QStringLiteral("<=")},
        {QStringLiteral("≥"), QStringLiteral(">="), QStringLiteral(">=")},
        {QStringLiteral("≠"), QStringLiteral("!="), QStringLiteral("!=")},
        {QStringLiteral("≈"), QStringLiteral("~="), QStringLiteral("~=")},
        {QStringLiteral("∞"), QStringLiteral("\\infty "), QStringLiteral("\\infty")},
        {QStringLiteral("∈"), QStringLiteral("\\in "), QStringLiteral("\\in")},
        {QStringLiteral("∉"), QStringLiteral("\\notin "), QStringLiteral("\\notin")},
        {QStringLiteral("⊂"), QStringLiteral("\\subset "), QStringLiteral("\\subset")},
        {QStringLiteral("∪"), QStringLiteral("\\cup "), QStringLiteral("\\cup")},
        {QStringLiteral("∩"), QStringLiteral("\\cap "), QStringLiteral("\\cap")},
        {QStringLiteral("∠"), QStringLiteral("\\angle "), QStringLiteral("\\angle")},
        {QStringLiteral("⊥"), QStringLiteral("\\perp "), QStringLiteral("\\perp")},
        {QStringLiteral("∥"), QStringLiteral("\\parallel "), QStringLiteral("\\parallel")},
        {QStringLiteral("△"), QStringLiteral("\\triangle "), QStringLiteral("\\triangle")},
        {QStringLiteral("→"), QStringLiteral("->"), QStringLiteral("->")},
        {QStringLiteral("⇒"), QStringLiteral("=>"), QStringLiteral("=>")},
        {QStringLiteral("⇔"), QStringLiteral("<=>"), QStringLiteral("<=>")},
    };
    return entries;
}

// The button shows the letter, but its name is what goes into the text and what the hint gives.
// The names come from greekLetterNames(), which mathSpelling's own list also returns, so a letter
// added there gets a button here too.
QList<PaletteEntry> greekLetters()
{
    QList<PaletteEntry> entries;
    for (const auto &[name, letter] : greekLetterNames())
        entries.append({letter, name, name});
    return entries;
}

} // namespace

// Builds the tabs and the picture button. The palette changes no text itself: a click only emits a
// signal, and whoever is connected does the inserting. The widgets are owned through their Qt
// parents, so nothing here is deleted by hand.
SpellingPalette::SpellingPalette(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    // Makes one tab from a list of entries. It runs only within the constructor, and the order of
    // its calls is the order of the tabs.
    const auto addPage = [this, tabs](const QString &title, const QList<PaletteEntry> &entries) {
        auto *page = new QWidget(tabs);
        auto *grid = new QGridLayout(page);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const PaletteEntry &entry = entries[i];
            auto *button = new QToolButton(page);
            button->setText(entry.label);
            button->setToolTip(entry.hint);
            // Keeps a button with a single narrow sign from being thinner than 34 pixels.
            button->setMinimumWidth(34);
            // The entry is captured by value, because the lists from constructs() and
            // greekLetters() are gone by the time a button is clicked. A captured reference would
            // dangle.
            connect(button, &QToolButton::clicked, this,
                    [this, entry] { emit spellingChosen(entry.spelling, entry.caretBack); });
            // Fills the rows from left to right: entry 7, counted from 0, goes to row 1, column 2.
            grid->addWidget(button, int(i / Columns), int(i % Columns));
        }
        // Gives the spare height to the empty row below the buttons, so they stay together at the
        // top. The ten constructs fill rows 0 and 1, and row 2 stretches. This has to follow the
        // loop, as rowCount() grows with the buttons added.
        grid->setRowStretch(grid->rowCount(), 1);
        tabs->addTab(page, title);
    };
    // The translated hints are fixed at this point; a later change of language does not reach the
    // buttons already made.
    addPage(EditorTexts::constructsPage(), constructs());
    addPage(EditorTexts::signsPage(), signs());
    addPage(EditorTexts::greekPage(), greekLetters());
    layout->addWidget(tabs);
    auto *picture = new QPushButton(EditorTexts::insertPictureAction(), this);
    // One signal is passed straight on to the other; the checked state that clicked carries is
    // dropped.
    connect(picture, &QPushButton::clicked, this, &SpellingPalette::pictureRequested);
    layout->addWidget(picture);
    layout->addStretch();
}
