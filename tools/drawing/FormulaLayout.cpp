// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormulaLayout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

using Kind = FormulaNode::Kind;
using Role = FormulaNode::Role;

constexpr QChar PlusMinus(0x00B1);
constexpr QChar MinusPlus(0x2213);
constexpr QChar Minus(0x2212);
// Each level of powers, indices and fractions is set this much smaller than the one it is in.
constexpr qreal ScriptScale = 0.7;
constexpr int SmallestLevel = 2;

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
    case FormulaMark::Kind::Text:
        mark.transform *= QTransform::fromTranslate(offset.x(), offset.y());
        break;
    case FormulaMark::Kind::Rule:
    case FormulaMark::Kind::Picture:
        mark.rect.translate(offset);
        break;
    case FormulaMark::Kind::Stroke:
        mark.path.translate(offset);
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
    explicit Style(const QFont &font)
        : upright(font)
        , italic(font)
        , metrics(font)
    {
        italic.setItalic(true);
        pixels = font.pixelSize() > 0 ? font.pixelSize() : metrics.height();
        space = metrics.horizontalAdvance(QLatin1Char(' '));
        xHeight = metrics.xHeight();
        // The rule is as heavy as the face's underline and lies on its maths axis, the height
        // of the bar of a minus sign; gaps grow with the size.
        rule = std::max(1, int(std::lround(metrics.lineWidth())));
        gap = std::max(2, int(std::lround(metrics.height() * 0.07)));
        pad = metrics.height() * 0.06;
        // Asked of the face itself: the metrics would also count the fallback fonts.
        hasMinusPlus = QRawFont::fromFont(font).supportsCharacter(MinusPlus);
    }

    QFont upright;
    QFont italic;
    QFontMetricsF metrics;
    qreal pixels = 0;
    qreal space = 0;
    qreal xHeight = 0;
    int rule = 1;
    int ruleTop = 0;
    int gap = 2;
    qreal pad = 0;
    bool hasMinusPlus = true;
};

QFont scaled(const QFont &font, int level)
{
    QFont small = font;
    for (int i = 0; i < level; ++i) {
        if (small.pixelSize() > 0)
            small.setPixelSize(std::max(1, int(std::lround(small.pixelSize() * ScriptScale))));
        else
            small.setPointSizeF(small.pointSizeF() * ScriptScale);
    }
    return small;
}

struct Atom
{
    Box box;
    FormulaSpace before; // from the atom before it on its line
    bool isSpace;        // a typed space, where a sentence may be broken
};

class Layouter
{
public:
    // Every level's style is made at the start: a reference to one stays good for the layout.
    explicit Layouter(const QFont &font)
    {
        for (int level = 0; level <= SmallestLevel; ++level) {
            Style &added = m_styles.emplace_back(scaled(font, level));
            added.ruleTop = int(
                std::lround(ink(QString(Minus), added.upright).center().y() - added.rule / 2.0));
        }
    }

    Box layout(const FormulaNode &node, int level, bool tight)
    {
        switch (node.kind) {
        case Kind::Row:
            return row(atoms(node.children, level, tight), 0, std::size_t(node.children.size()),
                       level);
        case Kind::Symbol:
            return symbol(node, level);
        case Kind::Space:
            return space(level);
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

    std::vector<Atom> atoms(const QList<FormulaNode> &nodes, int level, bool tight)
    {
        const std::vector<FormulaSpace> spaces = spacesInRow(nodes, tight);
        std::vector<Atom> laid;
        for (qsizetype i = 0; i < nodes.size(); ++i)
            laid.push_back({layout(nodes[i], level, tight), spaces[std::size_t(i)],
                            nodes[i].kind == Kind::Space});
        return laid;
    }

    qreal gap(const Atom &atom, int level)
    {
        switch (atom.before) {
        case FormulaSpace::None:
            break;
        case FormulaSpace::Half:
            return style(level).space / 2;
        case FormulaSpace::Whole:
            return style(level).space;
        }
        return 0;
    }

    // The width of atoms [from, to) set side by side.
    qreal rowWidth(const std::vector<Atom> &atoms, std::size_t from, std::size_t to, int level)
    {
        qreal width = 0;
        for (std::size_t i = from; i < to; ++i)
            width += atoms[i].box.width + (i > from ? gap(atoms[i], level) : 0);
        return width;
    }

    Box row(const std::vector<Atom> &atoms, std::size_t from, std::size_t to, int level)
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

    // Measured on the outlines: the font engine's tight boxes are only approximations.
    QRectF ink(const QString &text, const QFont &font)
    {
        const QString key = font.key() + QLatin1Char('\n') + text;
        if (const auto found = m_inks.constFind(key); found != m_inks.cend())
            return *found;
        QPainterPath path;
        path.addText(QPointF(0, 0), font, text);
        return *m_inks.insert(key, path.boundingRect());
    }

private:
    Box text(const QString &characters, const QFont &font, const QTransform &transform = {})
    {
        const QFontMetricsF metrics(font);
        Box box;
        box.width = metrics.horizontalAdvance(characters);
        box.ascent = metrics.ascent();
        box.descent = metrics.descent();
        FormulaMark mark;
        mark.text = characters;
        mark.font = font;
        mark.transform = transform;
        box.add(std::move(mark), transform.mapRect(ink(characters, font)));
        return box;
    }

    Box symbol(const FormulaNode &node, int level)
    {
        const Style &s = style(level);
        const QFont &font = node.role == Role::Variable ? s.italic : s.upright;
        if (node.text == QString(MinusPlus) && !s.hasMinusPlus) {
            // A "±" turned upside down about the middle of its ink keeps its place between the
            // others, where a fallback face's "∓" would stand out wider and lighter.
            const qreal middle = ink(QString(PlusMinus), font).center().y();
            return text(QString(PlusMinus), font,
                        QTransform::fromScale(1, -1) * QTransform::fromTranslate(0, 2 * middle));
        }
        return text(node.text, font);
    }

    Box space(int level)
    {
        Box box;
        box.width = style(level).space;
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
        const qreal smallCapital = style(level + 1).metrics.capHeight();

        // A power stands on the base's x-height or higher, reaching to the top of a tall base;
        // an index hangs below the baseline, clear of the power.
        const qreal baseTop = base.ink.isNull() ? s.xHeight : -base.ink.top();
        int raise = int(std::ceil(std::max(s.xHeight, baseTop - smallCapital / 2)));
        int lower = int(std::lround(std::max(s.pixels * 0.22, base.ink.bottom())));
        // Its ink clears the x-height, all but a descender, which may dip as in print.
        if (hasUp && !up.ink.isNull()) {
            const qreal bottom = std::min(up.ink.bottom(), style(level + 1).pixels * 0.05);
            raise = std::max(raise, int(std::ceil(bottom + s.xHeight)));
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
        const QRectF body =
            radicand.ink.isNull() ? QRectF(0, -s.xHeight, s.space, s.xHeight) : radicand.ink;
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
        const QRectF own = ink(glyph, s.upright);
        const qreal axis = s.ruleTop + s.rule / 2.0;
        // A bracket grows only for what is clearly taller than itself, such as a fraction;
        // then it reaches past the body as far above the axis as below it.
        if (body.isNull() || body.height() <= own.height() * 1.1)
            return text(glyph, s.upright);
        const qreal reach = std::max(axis - body.top(), body.bottom() - axis) + s.pixels * 0.05;
        const qreal stretch = reach / (own.height() / 2);
        const qreal widen = std::min(1.5, 1 + (stretch - 1) * 0.2);
        Box box =
            text(glyph, s.upright,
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
        const QRectF body =
            box.ink.isNull() ? QRectF(0, -s.xHeight, box.width, s.xHeight) : box.ink;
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
    QHash<QString, QRectF> m_inks;
};

// Where to break a row of atoms into `lines` lines at its spaces so that the longest line is
// as short as it can be: the indices of the spaces, as many as the breaks made.
std::vector<std::size_t> balancedBreaks(Layouter &layouter, const std::vector<Atom> &atoms,
                                        int lines)
{
    std::vector<std::size_t> spaces;
    for (std::size_t i = 1; i + 1 < atoms.size(); ++i)
        if (atoms[i].isSpace)
            spaces.push_back(i);
    const std::size_t breaks =
        std::min<std::size_t>(std::size_t(std::max(0, lines - 1)), spaces.size());
    if (breaks == 0)
        return {};
    auto widest = [&](const std::vector<std::size_t> &at) {
        qreal most = 0;
        std::size_t from = 0;
        for (std::size_t space : at) {
            most = std::max(most, layouter.rowWidth(atoms, from, space, 0));
            from = space + 1;
        }
        return std::max(most, layouter.rowWidth(atoms, from, atoms.size(), 0));
    };
    std::vector<std::size_t> best;
    qreal bestWidth = std::numeric_limits<qreal>::infinity();
    // At most three lines, so two nested choices cover every way of breaking.
    for (std::size_t first = 0; first < spaces.size(); ++first) {
        if (breaks == 1) {
            const std::vector<std::size_t> at{spaces[first]};
            if (const qreal width = widest(at); width < bestWidth)
                bestWidth = width, best = at;
            continue;
        }
        for (std::size_t second = first + 1; second < spaces.size(); ++second) {
            const std::vector<std::size_t> at{spaces[first], spaces[second]};
            if (const qreal width = widest(at); width < bestWidth)
                bestWidth = width, best = at;
        }
    }
    return best;
}

} // namespace

FormulaLayout::FormulaLayout(const FormulaNode &formula, const QFont &font, int lines)
{
    Layouter layouter(font);
    const QList<FormulaNode> top =
        formula.kind == Kind::Row ? formula.children : QList<FormulaNode>{formula};
    const std::vector<Atom> atoms = layouter.atoms(top, 0, false);
    std::vector<std::size_t> ends = balancedBreaks(layouter, atoms, std::min(lines, 3));
    ends.push_back(atoms.size());

    // Every line of text is at least as tall as the face, so texts of one size sit alike.
    const bool text = formula.kind != Kind::Picture;
    const QFontMetricsF metrics(font);
    std::size_t from = 0;
    qreal baseline = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        Box line = layouter.row(atoms, from, ends[i], 0);
        if (text) {
            line.ascent = std::max(line.ascent, metrics.ascent());
            line.descent = std::max(line.descent, metrics.descent());
        }
        if (i == 0)
            m_ascent = line.ascent;
        else
            baseline += m_descent + metrics.leading() + line.ascent;
        m_lines.push_back({line.width, baseline, m_marks.size()});
        for (FormulaMark &mark : line.marks) {
            translate(mark, QPointF(0, baseline));
            m_marks.push_back(std::move(mark));
        }
        m_width = std::max(m_width, line.width);
        m_descent = line.descent;
        from = ends[i] + 1;
    }
    m_lineCount = int(m_lines.size());
}

QSize FormulaLayout::size() const
{
    const qreal height = m_ascent + m_lines.back().baseline + m_descent;
    return QSize(int(std::ceil(m_width)), int(std::ceil(height)));
}

void FormulaLayout::draw(QPainter &painter, const QRect &area) const
{
    // The baselines fall on the pixel grid wherever the block stands.
    const int top =
        area.top() + int(std::lround((area.height() - size().height()) / 2.0 + m_ascent));
    painter.save();
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        const QPointF origin(std::round(area.left() + (area.width() - line.width) / 2), top);
        const std::size_t end = i + 1 < m_lines.size() ? m_lines[i + 1].firstMark : m_marks.size();
        for (std::size_t m = line.firstMark; m < end; ++m) {
            const FormulaMark &mark = m_marks[m];
            switch (mark.kind) {
            case FormulaMark::Kind::Text:
                painter.setFont(mark.font);
                if (mark.transform.type() <= QTransform::TxTranslate) {
                    painter.drawText(origin + QPointF(mark.transform.dx(), mark.transform.dy()),
                                     mark.text);
                } else {
                    painter.save();
                    painter.translate(origin);
                    painter.setTransform(mark.transform, true);
                    painter.drawText(QPointF(0, 0), mark.text);
                    painter.restore();
                }
                break;
            case FormulaMark::Kind::Rule:
                painter.fillRect(mark.rect.translated(origin), Qt::black);
                break;
            case FormulaMark::Kind::Stroke:
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(
                    QPen(Qt::black, mark.penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                painter.drawPath(mark.path.translated(origin));
                painter.restore();
                break;
            case FormulaMark::Kind::Picture:
                painter.drawImage(mark.rect.translated(origin), mark.image);
                break;
            }
        }
    }
    painter.restore();
}
