// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormulaFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRawFont>
#include <QStringView>
#include <QTransform>

#include <array>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FormulaFonts)
};

// Outlines and advances are taken at this size and scaled: unhinted, they scale exactly.
constexpr qreal ReferencePixels = 1000;
// Set texts kept for the next layout; far more than a question set holds.
constexpr qsizetype MostKeptTexts = 20000;

// The first four follow the order of `FormulaFace`, as `loaded` casts one to the other; a
// reordering must be made in both and in `FileNames`.
enum FileIndex : std::size_t { Upright, Italic, Bold, BoldItalic, Maths, FileCount };

constexpr std::array<const char *, FileCount> FileNames{
    "LiberationSerif-Regular.ttf", "LiberationSerif-Italic.ttf", "LiberationSerif-Bold.ttf",
    "LiberationSerif-BoldItalic.ttf", "texgyretermes-math.otf"};

struct Glyph
{
    QPainterPath outline; // at the reference size
    qreal advance = 0;
};

struct LoadedFace
{
    // Empty if no folder holds the file; `font` then stays invalid.
    QString path;
    QRawFont font;
    // Filled by `glyph` as characters are first asked for.
    QHash<char32_t, Glyph> glyphs;

    bool has(char32_t c) const { return font.isValid() && font.supportsCharacter(c); }

    // The reference is into the hash, so use it before asking this face for another character: an
    // insertion may move the entries.
    const Glyph &glyph(char32_t c)
    {
        if (const auto found = glyphs.constFind(c); found != glyphs.cend())
            return *found;
        Glyph made;
        // A character beyond U+FFFF becomes two UTF-16 units here. If no glyph index comes back,
        // an empty outline with no advance is kept, so the lookup isn't repeated.
        const QList<quint32> indexes = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
        if (!indexes.isEmpty()) {
            made.outline = font.pathForGlyph(indexes.front());
            // Design metrics are not rounded to whole pixels, which would be wrong once scaled.
            const QList<QPointF> advances =
                font.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
            made.advance = advances.isEmpty() ? 0 : advances.front().x();
        }
        return *glyphs.insert(c, made);
    }
};

QString fontFile(const char *name)
{
    // The first folder that has the file wins, so a copy beside the program is taken before a
    // system one.
    for (const QString &folder : formulaFontFolders()) {
        const QFileInfo file(QDir(folder), QString::fromLatin1(name));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

std::array<LoadedFace, FileCount> &loadedFaces()
{
    // Loaded once, at the first use of a face: a font file installed later is not noticed until
    // the program restarts.
    static std::array<LoadedFace, FileCount> faces = [] {
        std::array<LoadedFace, FileCount> loaded;
        for (std::size_t i = 0; i < FileCount; ++i) {
            loaded[i].path = fontFile(FileNames[i]);
            if (!loaded[i].path.isEmpty())
                loaded[i].font = QRawFont(loaded[i].path, ReferencePixels, QFont::PreferNoHinting);
        }
        return loaded;
    }();
    return faces;
}

LoadedFace &loaded(FormulaFace face)
{
    return loadedFaces()[std::size_t(face)];
}

LoadedFace &mathsFace()
{
    return loadedFaces()[Maths];
}

// Unicode's maths symbols and other symbols: "+", "≤", "∠", "°", and the middle dot of a product.
bool isSign(char32_t c)
{
    // The middle dot and the ellipsis are punctuation to Unicode, so they are named apart. A typed
    // hyphen is punctuation too and stays with the text face, unlike the minus sign U+2212.
    const QChar::Category category = QChar::category(c);
    return category == QChar::Symbol_Math || category == QChar::Symbol_Other || c == U'·' ||
           c == U'…';
}

// The second face is taken only if it has a character the first lacks; if both lack it, the first
// stays. A word, too, falls back to the maths face this way.
LoadedFace &faceFor(char32_t c, FormulaFace face, TextKind kind)
{
    LoadedFace &text = loaded(face);
    LoadedFace &maths = mathsFace();
    const bool preferMaths = kind == TextKind::Mathematics && isSign(c);
    LoadedFace &first = preferMaths ? maths : text;
    LoadedFace &second = preferMaths ? text : maths;
    return first.has(c) || !second.has(c) ? first : second;
}

// An italic "x" at 24 pixels as mathematics gives "1m24", a newline and "x". The newline keeps the
// size apart from a text that starts with digits, and 17 digits tell any two sizes apart.
QString keyOf(const QString &text, FormulaFace face, qreal pixels, TextKind kind)
{
    return QString::number(int(face)) + QLatin1Char(kind == TextKind::Word ? 'w' : 'm') +
           QString::number(pixels, 'g', 17) + QLatin1Char('\n') + text;
}

} // namespace

QStringList formulaFontFiles()
{
    QStringList names;
    for (const char *name : FileNames)
        names.append(QString::fromLatin1(name));
    return names;
}

// The one place that knows where the font files lie: an installation that carries its own puts
// them in "fonts" beside the programs; a Debian system has them from fonts-liberation2 and
// fonts-texgyre-math.
QStringList formulaFontFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"),
            QStringLiteral("/usr/share/fonts/truetype/liberation2"),
            QStringLiteral("/usr/share/texmf/fonts/opentype/public/tex-gyre-math")};
}

// Reports the first fault in the order of `FileNames`, telling a missing file from an unreadable
// one by whether its path was found.
QString formulaFontFault()
{
    for (std::size_t i = 0; i < FileCount; ++i) {
        const LoadedFace &face = loadedFaces()[i];
        if (face.path.isEmpty())
            return Texts::tr("the font file %1 is not installed (looked for in %2)")
                .arg(QString::fromLatin1(FileNames[i]), formulaFontFolders().join(u", "));
        if (!face.font.isValid())
            return Texts::tr("the font file %1 cannot be read").arg(face.path);
    }
    return {};
}

SetText setText(const QString &text, FormulaFace face, qreal pixels, TextKind kind)
{
    static QHash<QString, SetText> kept;
    const QString key = keyOf(text, face, pixels, kind);
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    // At 24 pixels the scale is 0.024, so an advance of 500 at the reference size becomes 12
    // pixels.
    const qreal scale = pixels / ReferencePixels;
    SetText set;
    qreal x = 0;
    // Surrogate pairs are joined first, so each pass sets a whole character. Glyphs follow one
    // another by their advances alone, without kerning.
    for (const char32_t c : QStringView(text).toUcs4()) {
        const Glyph &glyph = faceFor(c, face, kind).glyph(c);
        // The shift by `x` is applied after the scaling, so it is already in final pixels.
        set.outline.addPath(QTransform(scale, 0, 0, scale, x, 0).map(glyph.outline));
        x += glyph.advance * scale;
    }
    set.advance = x;
    // Emptied before the insertion, so the new text survives; callers hold copies and lose
    // nothing.
    if (kept.size() >= MostKeptTexts)
        kept.clear();
    return *kept.insert(key, set);
}

// Asks the upright face for all text faces, so a character found just in the italic or bold file
// doesn't count.
bool canSet(char32_t character)
{
    return mathsFace().has(character) || loaded(FormulaFace::Upright).has(character);
}

FaceMeasures faceMeasures(FormulaFace face, qreal pixels)
{
    LoadedFace &loadedFace = loaded(face);
    const QRawFont &font = loadedFace.font;
    const qreal scale = pixels / ReferencePixels;
    FaceMeasures measures;
    // Without a readable file every measure is zero.
    if (!font.isValid())
        return measures;
    measures.ascent = font.ascent() * scale;
    measures.descent = font.descent() * scale;
    measures.leading = font.leading() * scale;
    measures.xHeight = font.xHeight() * scale;
    measures.capHeight = font.capHeight() * scale;
    measures.lineWidth = font.lineThickness() * scale;
    measures.space = loadedFace.glyph(U' ').advance * scale;
    return measures;
}
