// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormulaLayout.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

using Kind = FormulaNode::Kind;
using Role = FormulaNode::Role;

constexpr QChar Minus(0x2212);
// Each level of powers, indices and fractions is set this much smaller than the one it is in.
constexpr qreal ScriptScale = 0.7;
constexpr int SmallestLevel = 2;
// A break inside a formula of a sentence counts as a line this many character heights longer
// than it is, so that a sentence breaks at a word space wherever that is nearly as good.
constexpr qreal FormulaBreakCost = 1.5;

QRectF united(const QRectF &a, const QRectF &b)
{
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    return a | b;
}

void translate(FormulaMark &mark, QPointF offset)
{
    switch (mark.kind) {
    case FormulaMark::Kind::Glyphs:
        mark.origin += offset;
        mark.path.translate(offset);
        break;
    case FormulaMark::Kind::Stroke:
        mark.path.translate(offset);
        break;
    case FormulaMark::Kind::Rule:
    case FormulaMark::Kind::Picture:
        mark.rect.translate(offset);
        break;
    }
}

// A laid-out part: its advance, its height above and depth below the baseline, the bounds of
// the ink it makes and the marks, all from the origin on its baseline.
struct Box
{
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    QRectF ink;
    std::vector<FormulaMark> marks;

    void add(const Box &part, QPointF offset)
    {
        for (FormulaMark mark : part.marks) {
            translate(mark, offset);
            marks.push_back(std::move(mark));
        }
        ink = united(ink, part.ink.translated(offset));
        ascent = std::max(ascent, part.ascent - offset.y());
        descent = std::max(descent, part.descent + offset.y());
    }

    void add(FormulaMark mark, const QRectF &markInk)
    {
        marks.push_back(std::move(mark));
        ink = united(ink, markInk);
    }

    // Heights from the ink, for a construct whose parts are placed by their ink.
    void coverInk()
    {
        ascent = std::max(ascent, -ink.top());
        descent = std::max(descent, ink.bottom());
    }
};

// The faces and measures of one level of size.
struct Style
{
    Style(qreal characterPixels, bool bold)
        : upright(bold ? FormulaFace::Bold : FormulaFace::Upright)
        , italic(bold ? FormulaFace::BoldItalic : FormulaFace::Italic)
        , measures(faceMeasures(upright, characterPixels))
        , pixels(characterPixels)
    {
        const qreal height = measures.ascent + measures.descent;
        // The rule is as heavy as the face's underline and lies on its maths axis, the height
        // of the bar of a minus sign; gaps grow with the size.
        rule = std::max(1, int(std::lround(measures.lineWidth)));
        gap = std::max(2, int(std::lround(height * 0.07)));
        pad = height * 0.06;
        const QRectF minus = setText(QString(Minus), upright, pixels).outline.boundingRect();
        ruleTop = int(std::lround(minus.center().y() - rule / 2.0));
    }

    FormulaFace upright;
    FormulaFace italic;
    FaceMeasures measures;
    qreal pixels = 0;
    int rule = 1;
    int ruleTop = 0;
    int gap = 2;
    qreal pad = 0;
};

int levelPixels(int pixels, int level)
{
    for (int i = 0; i < level; ++i)
        pixels = std::max(1, int(std::lround(pixels * ScriptScale)));
    return pixels;
}

// Where a row of a sentence may end its line: at a typed space, which the break takes, or
// after a relation or a binary sign, which stays at the end of the line.
enum class BreakAt { Nowhere, Space, AfterSign };

struct Atom
{
    Box box;
    FormulaSpace before; // from the atom before it on its line
    BreakAt breakAt;
};

// Whether the line may end after the sign `node`: one spaced on both sides as it acts between
// two parts, not one that stands for itself ("−5") or starts its row.
bool breaksAfter(const QList<FormulaNode> &nodes, const std::vector<FormulaSpace> &spaces,
                 qsizetype i)
{
    const FormulaNode &node = nodes[i];
    const bool sign =
        node.kind == Kind::Symbol && (node.role == Role::Relation || node.role == Role::Binary);
    return sign && i > 0 && i + 1 < nodes.size() && nodes[i + 1].kind != Kind::Space &&
           spaces[std::size_t(i + 1)] == FormulaSpace::Whole;
}

// Whether a sign acting between two parts follows the space `i`, which would then start a line.
bool signFollows(const QList<FormulaNode> &nodes, const std::vector<FormulaSpace> &spaces,
                 qsizetype i)
{
    if (i + 1 >= nodes.size() || nodes[i + 1].kind != Kind::Symbol)
        return false;
    const Role role = nodes[i + 1].role;
    const bool acting = i + 2 < nodes.size() && spaces[std::size_t(i + 2)] != FormulaSpace::None;
    return role == Role::Relation || (role == Role::Binary && acting);
}

class Layouter
{
public:
    // Every level's style is made at the start: a reference to one stays good for the layout.
    explicit Layouter(const QFont &font)
    {
        const int pixels = font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF());
        for (int level = 0; level <= SmallestLevel; ++level)
            m_styles.emplace_back(levelPixels(pixels, level), font.bold());
    }

    Box layout(const FormulaNode &node, int level, bool tight)
    {
        switch (node.kind) {
        case Kind::Row:
            return row(atoms(node.children, level, tight, false), 0,
                       std::size_t(node.children.size()), level);
        case Kind::Symbol:
            return symbol(node, level);
        case Kind::Space:
            return space(node, level);
        case Kind::Scripts:
            return scripts(node, level, tight);
        case Kind::Fraction:
            return fraction(node, level);
        case Kind::Root:
            return root(node, level, tight);
        case Kind::Fence:
            return fence(node, level, tight);
        case Kind::Accent:
            return accent(node, level, tight);
        case Kind::Picture:
            return picture(node);
        }
        return {};
    }

    // The atoms of a row; of a sentence's, where each may end a line.
    std::vector<Atom> atoms(const QList<FormulaNode> &nodes, int level, bool tight, bool sentence)
    {
        const std::vector<FormulaSpace> spaces = spacesInRow(nodes, tight);
        std::vector<Atom> laid;
        for (qsizetype i = 0; i < nodes.size(); ++i) {
            BreakAt breakAt = BreakAt::Nowhere;
            if (sentence && nodes[i].kind == Kind::Space && nodes[i].text.isEmpty() &&
                !signFollows(nodes, spaces, i))
                breakAt = BreakAt::Space;
            else if (sentence && breaksAfter(nodes, spaces, i))
                breakAt = BreakAt::AfterSign;
            laid.push_back({layout(nodes[i], level, tight), spaces[std::size_t(i)], breakAt});
        }
        return laid;
    }

    qreal gap(const Atom &atom, int level) const
    {
        switch (atom.before) {
        case FormulaSpace::None:
            break;
        case FormulaSpace::Half:
            return style(level).measures.space / 2;
        case FormulaSpace::Whole:
            return style(level).measures.space;
        }
        return 0;
    }

    Box row(const std::vector<Atom> &atoms, std::size_t from, std::size_t to, int level) const
    {
        Box box;
        for (std::size_t i = from; i < to; ++i) {
            if (i > from)
                box.width += gap(atoms[i], level);
            box.add(atoms[i].box, QPointF(box.width, 0));
            box.width += atoms[i].box.width;
        }
        return box;
    }

    const Style &style(int level) const
    {
        return m_styles[std::size_t(std::min(level, SmallestLevel))];
    }

private:
    Box text(const QString &characters, FormulaFace face, int level, TextKind kind,
             const QTransform &transform = {})
    {
        const Style &s = style(level);
        const SetText set = setText(characters, face, s.pixels, kind);
        Box box;
        box.width = set.advance;
        box.ascent = s.measures.ascent;
        box.descent = s.measures.descent;
        FormulaMark mark;
        mark.text = characters;
        mark.face = face;
        mark.origin = transform.map(QPointF(0, 0));
        mark.path = transform.map(set.outline);
        const QRectF markInk = mark.path.boundingRect();
        box.add(std::move(mark), markInk);
        return box;
    }

    QRectF ink(const QString &characters, FormulaFace face, int level) const
    {
        return setText(characters, face, style(level).pixels).outline.boundingRect();
    }

    Box symbol(const FormulaNode &node, int level)
    {
        const Style &s = style(level);
        const bool word = node.role == Role::Word || node.role == Role::Text;
        return text(node.text, node.role == Role::Variable ? s.italic : s.upright, level,
                    word ? TextKind::Word : TextKind::Mathematics);
    }

    // A typed space is a word space; the spacing commands are TeX's, in parts of the height.
    Box space(const FormulaNode &node, int level)
    {
        static const QHash<QString, qreal> ems{
            {QStringLiteral(","), 3.0 / 18}, {QStringLiteral(":"), 4.0 / 18},
            {QStringLiteral(";"), 5.0 / 18}, {QStringLiteral("quad"), 1.0},
            {QStringLiteral("qquad"), 2.0},
        };
        const Style &s = style(level);
        Box box;
        box.width = ems.contains(node.text) ? ems.value(node.text) * s.pixels : s.measures.space;
        return box;
    }

    Box scripts(const FormulaNode &node, int level, bool tight)
    {
        const Style &s = style(level);
        const Box base = layout(node.children[0], level, tight);
        const bool hasUp = !node.children[1].isEmptyRow();
        const bool hasDown = !node.children[2].isEmptyRow();
        const Box up = hasUp ? layout(node.children[1], level + 1, true) : Box{};
        const Box down = hasDown ? layout(node.children[2], level + 1, true) : Box{};
        const qreal smallCapital = style(level + 1).measures.capHeight;

        // A power stands on the base's x-height or higher, reaching to the top of a tall base;
        // an index hangs below the baseline, clear of the power.
        const qreal baseTop = base.ink.isNull() ? s.measures.xHeight : -base.ink.top();
        int raise = int(std::ceil(std::max(s.measures.xHeight, baseTop - smallCapital / 2)));
        int lower = int(std::lround(std::max(s.pixels * 0.22, base.ink.bottom())));
        // Its ink clears the x-height, all but a descender, which may dip as in print.
        if (hasUp && !up.ink.isNull()) {
            const qreal bottom = std::min(up.ink.bottom(), style(level + 1).pixels * 0.05);
            raise = std::max(raise, int(std::ceil(bottom + s.measures.xHeight)));
        }
        if (hasUp && hasDown) {
            const qreal clearance =
                3 * s.rule + (-raise + up.ink.bottom()) - (lower + down.ink.top());
            if (clearance > 0)
                lower += int(std::ceil(clearance));
        }

        Box box = base;
        const qreal scriptsX = base.width;
        if (hasUp)
            box.add(up, QPointF(scriptsX, -raise));
        if (hasDown)
            box.add(down, QPointF(scriptsX, lower));
        box.width = scriptsX + std::max(up.width, down.width) + s.pixels * 0.04;
        box.coverInk();
        return box;
    }

    Box fraction(const FormulaNode &node, int level)
    {
        const Style &s = style(level);
        const Box numerator = layout(node.children[0], level + 1, false);
        const Box denominator = layout(node.children[1], level + 1, false);
        const qreal inner = std::max(numerator.ink.width(), denominator.ink.width()) + 2 * s.pad;

        Box box;
        box.width = inner + 2 * s.pad;
        const int numeratorBaseline = int(std::floor(s.ruleTop - s.gap - numerator.ink.bottom()));
        const int denominatorBaseline =
            int(std::ceil(s.ruleTop + s.rule + s.gap - denominator.ink.top()));
        Box parts;
        parts.add(numerator,
                  QPointF(box.width / 2 - numerator.ink.center().x(), numeratorBaseline));
        parts.add(denominator,
                  QPointF(box.width / 2 - denominator.ink.center().x(), denominatorBaseline));
        box.marks = std::move(parts.marks);
        box.ink = parts.ink;
        addRule(box, QRectF(s.pad, s.ruleTop, box.width - 2 * s.pad, s.rule));
        // Placed by their ink, so only the ink counts for the height.
        box.coverInk();
        return box;
    }

    static void addRule(Box &box, const QRectF &rect)
    {
        FormulaMark rule;
        rule.kind = FormulaMark::Kind::Rule;
        rule.rect = rect;
        box.add(std::move(rule), rect);
    }

    static void addStroke(Box &box, const QPainterPath &path, qreal width)
    {
        FormulaMark stroke;
        stroke.kind = FormulaMark::Kind::Stroke;
        stroke.path = path;
        stroke.penWidth = width;
        const qreal half = width / 2;
        box.add(std::move(stroke), path.boundingRect().adjusted(-half, -half, half, half));
    }

    Box root(const FormulaNode &node, int level, bool tight)
    {
        const Style &s = style(level);
        const Box radicand = layout(node.children[0], level, tight);
        const QRectF body = radicand.ink.isNull() ? QRectF(0, -s.measures.xHeight, s.measures.space,
                                                           s.measures.xHeight)
                                                  : radicand.ink;
        const int barTop = int(std::floor(body.top() - s.gap - s.rule));
        const int bottom = int(std::ceil(std::max(body.bottom(), 0.0)));
        const qreal height = bottom - barTop;
        const qreal signWidth = s.pixels * 0.5;

        // The index sits in the crook of the sign, which moves right to make room for it.
        qreal shift = 0;
        Box index;
        const bool hasIndex = !node.children[1].isEmptyRow();
        if (hasIndex) {
            index = layout(node.children[1], level + 2, true);
            shift = std::max(0.0, index.ink.width() - 0.45 * signWidth);
        }

        Box box;
        const qreal barY = barTop + s.rule / 2.0;
        QPainterPath tick(QPointF(shift, bottom - 0.42 * height));
        tick.lineTo(shift + 0.2 * signWidth, bottom - 0.5 * height);
        addStroke(box, tick, s.rule);
        QPainterPath down(QPointF(shift + 0.2 * signWidth, bottom - 0.5 * height));
        down.lineTo(shift + 0.5 * signWidth, bottom - s.rule);
        addStroke(box, down, 2 * s.rule);
        QPainterPath up(QPointF(shift + 0.5 * signWidth, bottom - s.rule));
        up.lineTo(shift + signWidth, barY);
        addStroke(box, up, s.rule);

        const qreal radicandX = shift + signWidth + s.pad;
        addRule(box, QRectF(shift + signWidth - s.rule / 2.0, barTop,
                            radicand.width + 2 * s.pad + s.rule / 2.0, s.rule));
        box.add(radicand, QPointF(radicandX, 0));
        if (hasIndex) {
            const int indexBaseline = int(std::floor(bottom - 0.55 * height - index.ink.bottom()));
            box.add(index, QPointF(shift + 0.45 * signWidth - index.ink.right(), indexBaseline));
        }
        box.width = radicandX + radicand.width + 2 * s.pad;
        box.coverInk();
        return box;
    }

    // A bracket drawn as it is, or stretched about the maths axis to reach past what it holds.
    Box bracket(QChar character, const QRectF &body, int level)
    {
        const Style &s = style(level);
        const QString glyph(character);
        const QRectF own = ink(glyph, s.upright, level);
        const qreal axis = s.ruleTop + s.rule / 2.0;
        // A bracket grows only for what is clearly taller than itself, such as a fraction;
        // then it reaches past the body as far above the axis as below it.
        if (body.isNull() || body.height() <= own.height() * 1.1)
            return text(glyph, s.upright, level, TextKind::Mathematics);
        const qreal reach = std::max(axis - body.top(), body.bottom() - axis) + s.pixels * 0.05;
        const qreal stretch = reach / (own.height() / 2);
        const qreal widen = std::min(1.5, 1 + (stretch - 1) * 0.2);
        Box box =
            text(glyph, s.upright, level, TextKind::Mathematics,
                 QTransform::fromTranslate(0, -own.center().y()) *
                     QTransform::fromScale(widen, stretch) * QTransform::fromTranslate(0, axis));
        box.width *= widen;
        box.coverInk();
        return box;
    }

    Box fence(const FormulaNode &node, int level, bool tight)
    {
        const Box body = layout(node.children[0], level, tight);
        const Box open = bracket(node.text.at(0), body.ink, level);
        const Box close = bracket(node.text.at(1), body.ink, level);
        Box box;
        box.add(open, QPointF(0, 0));
        box.add(body, QPointF(open.width, 0));
        box.add(close, QPointF(open.width + body.width, 0));
        box.width = open.width + body.width + close.width;
        return box;
    }

    Box accent(const FormulaNode &node, int level, bool tight)
    {
        const Style &s = style(level);
        Box box = layout(node.children[0], level, tight);
        const QRectF body = box.ink.isNull()
                                ? QRectF(0, -s.measures.xHeight, box.width, s.measures.xHeight)
                                : box.ink;
        const qreal bottom = std::floor(body.top() - s.gap);
        if (node.text == QLatin1StringView("overline")) {
            addRule(box, QRectF(body.left(), bottom - s.rule, body.width(), s.rule));
        } else {
            // An arrow at least as wide as a letter, its head to the right.
            const qreal head = std::max(2.0, s.pixels * 0.12);
            const qreal width = std::max(body.width(), s.pixels * 0.45);
            const qreal left = body.center().x() - width / 2;
            const qreal y = bottom - head;
            QPainterPath arrow(QPointF(left, y));
            arrow.lineTo(left + width, y);
            arrow.moveTo(left + width - head, y - head * 0.8);
            arrow.lineTo(left + width, y);
            arrow.lineTo(left + width - head, y + head * 0.8);
            addStroke(box, arrow, s.rule);
        }
        box.coverInk();
        return box;
    }

    static Box picture(const FormulaNode &node)
    {
        Box box;
        box.width = node.image.width();
        box.ascent = node.image.height();
        FormulaMark mark;
        mark.kind = FormulaMark::Kind::Picture;
        mark.rect = QRectF(0, -node.image.height(), node.image.width(), node.image.height());
        mark.image = node.image;
        const QRectF rect = mark.rect;
        box.add(std::move(mark), rect);
        return box;
    }

    std::vector<Style> m_styles;
};

QRectF inkOf(const FormulaMark &mark)
{
    switch (mark.kind) {
    case FormulaMark::Kind::Glyphs:
        return mark.path.boundingRect();
    case FormulaMark::Kind::Stroke: {
        const qreal half = mark.penWidth / 2;
        return mark.path.boundingRect().adjusted(-half, -half, half, half);
    }
    case FormulaMark::Kind::Rule:
    case FormulaMark::Kind::Picture:
        break;
    }
    return mark.rect;
}

// A line's box widened to hold all of its ink, an italic letter's overhang and a fraction's
// bar among it, so that what is measured is what is drawn.
void coverInk(Box &line)
{
    if (line.ink.isNull())
        return;
    if (line.ink.left() < 0) {
        const qreal shift = -line.ink.left();
        for (FormulaMark &mark : line.marks)
            translate(mark, QPointF(shift, 0));
        line.ink.translate(shift, 0);
        line.width += shift;
    }
    line.width = std::max(line.width, line.ink.right());
    line.coverInk();
}

// A place where one line ends and the next begins.
struct LineBreak
{
    std::size_t end;  // of the line, past its last atom
    std::size_t next; // where the next line starts
    bool inFormula;
};

// The widths of runs of a row's atoms set side by side, each found in constant time.
class RunWidths
{
public:
    RunWidths(const Layouter &layouter, const std::vector<Atom> &atoms)
    {
        m_upTo.push_back(0);
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            m_gaps.push_back(i > 0 ? layouter.gap(atoms[i], 0) : 0);
            m_upTo.push_back(m_upTo.back() + m_gaps.back() + atoms[i].box.width);
        }
    }
    // Atoms [from, to), without the space before the first.
    qreal operator()(std::size_t from, std::size_t to) const
    {
        return m_upTo[to] - m_upTo[from] - m_gaps[from];
    }

private:
    std::vector<qreal> m_upTo;
    std::vector<qreal> m_gaps;
};

// Where to break a row of atoms into `lines` lines so that the longest line, with a break
// inside a formula counted longer, is as short as it can be: the breaks made, in order.
std::vector<LineBreak> balancedBreaks(const Layouter &layouter, const std::vector<Atom> &atoms,
                                      int lines)
{
    std::vector<LineBreak> places;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        if (atoms[i].breakAt == BreakAt::Space && i > 0 && i + 1 < atoms.size())
            places.push_back({i, i + 1, false});
        else if (atoms[i].breakAt == BreakAt::AfterSign)
            places.push_back({i + 1, i + 1, true});
    }
    const std::size_t breaks =
        std::min<std::size_t>(std::size_t(std::max(0, lines - 1)), places.size());
    if (breaks == 0)
        return {};
    const RunWidths width(layouter, atoms);
    const qreal formulaBreak = FormulaBreakCost * layouter.style(0).pixels;
    auto cost = [&](const std::vector<LineBreak> &at) {
        qreal most = 0;
        qreal extra = 0;
        std::size_t from = 0;
        for (const LineBreak &place : at) {
            most = std::max(most, width(from, place.end));
            extra += place.inFormula ? formulaBreak : 0;
            from = place.next;
        }
        return std::max(most, width(from, atoms.size())) + extra;
    };
    std::vector<LineBreak> best;
    qreal bestCost = std::numeric_limits<qreal>::infinity();
    auto consider = [&](std::vector<LineBreak> at) {
        if (const qreal c = cost(at); c < bestCost)
            bestCost = c, best = std::move(at);
    };
    // At most three lines, so two nested choices cover every way of breaking.
    for (std::size_t first = 0; first < places.size(); ++first) {
        if (breaks == 1) {
            consider({places[first]});
            continue;
        }
        for (std::size_t second = first + 1; second < places.size(); ++second)
            if (places[second].end > places[first].next)
                consider({places[first], places[second]});
    }
    return best;
}

} // namespace

FormulaLayout::FormulaLayout(const FormulaNode &formula, const QFont &font, int lines)
{
    Layouter layouter(font);
    const QList<FormulaNode> top =
        formula.kind == Kind::Row ? formula.children : QList<FormulaNode>{formula};
    const std::vector<Atom> atoms = layouter.atoms(top, 0, false, isSentence(formula));
    std::vector<LineBreak> breaks = balancedBreaks(layouter, atoms, std::min(lines, 3));
    breaks.push_back({atoms.size(), atoms.size(), false});

    // Every line of text is at least as tall as the face, so texts of one size sit alike.
    const bool text = formula.kind != Kind::Picture;
    const FaceMeasures &measures = layouter.style(0).measures;
    std::size_t from = 0;
    qreal baseline = 0;
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        Box line = layouter.row(atoms, from, breaks[i].end, 0);
        if (text) {
            line.ascent = std::max(line.ascent, measures.ascent);
            line.descent = std::max(line.descent, measures.descent);
        }
        coverInk(line);
        if (i == 0)
            m_ascent = line.ascent;
        else
            baseline += m_descent + measures.leading + line.ascent;
        m_lines.push_back({line.width, baseline, m_marks.size()});
        for (FormulaMark &mark : line.marks) {
            translate(mark, QPointF(0, baseline));
            m_marks.push_back(std::move(mark));
        }
        m_width = std::max(m_width, line.width);
        m_descent = line.descent;
        from = breaks[i].next;
    }
    m_lineCount = int(m_lines.size());
    m_pixels = int(layouter.style(0).pixels);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::size_t end = i + 1 < m_lines.size() ? m_lines[i + 1].firstMark : m_marks.size();
        const QPointF offset((m_width - m_lines[i].width) / 2, m_ascent);
        for (std::size_t m = m_lines[i].firstMark; m < end; ++m)
            m_ink = united(m_ink, inkOf(m_marks[m]).translated(offset));
    }
}

int FormulaLayout::lineOf(std::size_t index) const
{
    const auto after = std::upper_bound(
        m_lines.cbegin(), m_lines.cend(), index,
        [](std::size_t index, const Line &line) { return index < line.firstMark; });
    return int(after - m_lines.cbegin()) - 1;
}

QSize FormulaLayout::size() const
{
    const qreal height = m_ascent + m_lines.back().baseline + m_descent;
    return QSize(int(std::ceil(m_width)), int(std::ceil(height)));
}

qreal FormulaLayout::belowBaseline() const
{
    return m_lines.back().baseline + m_descent;
}

void FormulaLayout::draw(QPainter &painter, const QRect &area) const
{
    // The baselines fall on the pixel grid wherever the block stands.
    draw(painter, area,
         area.top() + int(std::lround((area.height() - size().height()) / 2.0 + m_ascent)));
}

void FormulaLayout::draw(QPainter &painter, const QRect &area, int baseline) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        const QPointF origin(std::round(area.left() + (area.width() - line.width) / 2), baseline);
        const std::size_t end = i + 1 < m_lines.size() ? m_lines[i + 1].firstMark : m_marks.size();
        for (std::size_t m = line.firstMark; m < end; ++m) {
            const FormulaMark &mark = m_marks[m];
            switch (mark.kind) {
            case FormulaMark::Kind::Glyphs:
                painter.fillPath(mark.path.translated(origin), Qt::black);
                break;
            case FormulaMark::Kind::Rule:
                // Rules lie on whole pixels where they can, sharp as a printed bar.
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.fillRect(mark.rect.translated(origin), Qt::black);
                painter.setRenderHint(QPainter::Antialiasing);
                break;
            case FormulaMark::Kind::Stroke:
                painter.strokePath(
                    mark.path.translated(origin),
                    QPen(Qt::black, mark.penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                break;
            case FormulaMark::Kind::Picture:
                painter.drawImage(mark.rect.translated(origin), mark.image);
                break;
            }
        }
    }
    painter.restore();
}
