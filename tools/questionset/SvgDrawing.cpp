// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SvgDrawing.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <optional>
#include <vector>

#include <zlib.h>

namespace SvgDrawing {
namespace {

// The texts of this file, for their translation.
struct Texts
{
    // The context name is the one TeacherPicture.cpp uses as well, so the messages of both are
    // looked up together.
    Q_DECLARE_TR_FUNCTIONS(TeacherPicture)
};

constexpr int MegaByte = 1024 * 1024;

// Inflates a gzip stream until it ends or goes over the cap.
class Inflater
{
public:
    // The 16 added to the window bits makes zlib expect a gzip header and trailer rather than its
    // own format. The stream is zeroed by its initializer first, which selects zlib's default
    // allocator.
    Inflater() { m_ready = inflateInit2(&m_stream, 16 + MAX_WBITS) == Z_OK; }
    ~Inflater()
    {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    // A copy would share zlib's internal state, and both destructors would then release it.
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    // Unpacks everything with a single call into one buffer of fixed size, so memory stays bounded
    // whatever size the stream would unpack to.
    Text inflate(QByteArrayView bytes)
    {
        if (!m_ready)
            return {{}, Texts::tr("a compressed SVG drawing that cannot be unpacked here")};
        // One byte over the cap tells a drawing that is too large from one that just fits.
        QByteArray xml(MaxTextBytes + 1, Qt::Uninitialized);
        // zlib declares its input pointer without const but only reads through it.
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
        m_stream.avail_in = uInt(bytes.size());
        m_stream.next_out = reinterpret_cast<Bytef *>(xml.data());
        m_stream.avail_out = uInt(xml.size());
        const int result = ::inflate(&m_stream, Z_FINISH);
        // Tested before the result, since a full buffer means too much text whether or not the
        // stream ended there. A drawing of exactly 4,194,304 bytes leaves one byte free and
        // passes; one byte more leaves none.
        if (m_stream.avail_out == 0)
            return {{},
                    Texts::tr("a compressed SVG drawing that unpacks to more than %1 MB; "
                              "simplify it, or save it as PNG")
                        .arg(MaxTextBytes / MegaByte)};
        // zlib reports the end only after the gzip trailer has been reached and its checksum
        // matches, so cut off and altered data both end up here.
        if (result != Z_STREAM_END)
            return {{},
                    Texts::tr("a damaged compressed SVG drawing (its data is cut off or "
                              "corrupt); save it again")};
        xml.truncate(qsizetype(m_stream.total_out));
        return {xml, {}};
    }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

QString outsideReference(QStringView what)
{
    return Texts::tr("an SVG drawing that refers to \"%1\" outside itself, which is never "
                     "read; put that picture into the drawing itself (embedded), or give it "
                     "as a picture of its own")
        .arg(what.left(80));
}

// The target of every url(...) in `text` that does not point into the drawing itself.
std::optional<QString> externalUrl(QStringView text)
{
    // Each round looks four characters further on, just past the "url(" it has judged, and the
    // first target that leads outside ends the search. Spaces and opening quotes are skipped, so
    // url( '#a' ) counts as pointing inside.
    for (qsizetype at = text.indexOf(u"url("); at >= 0; at = text.indexOf(u"url(", at + 4)) {
        QStringView target = text.mid(at + 4).trimmed();
        while (!target.isEmpty() && (target.front() == u'"' || target.front() == u'\''))
            target = target.mid(1).trimmed();
        // Without a closing parenthesis indexOf() gives -1, for which left() returns all the rest,
        // so an unfinished url( is reported too.
        if (!target.startsWith(u'#'))
            return target.left(target.indexOf(u')')).toString();
    }
    return std::nullopt;
}

// Splits a data: address at its first comma: the type and options stand before it, the contents
// after it. Without a comma there are no contents to return.
std::optional<QByteArray> dataAddressPayload(QStringView address)
{
    const qsizetype comma = address.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    const QByteArray payload = address.mid(comma + 1).toLatin1();
    // The marker counts only as the last option before the comma. Otherwise the contents are
    // percent-encoded, as in "data:image/svg+xml,%3Csvg", whose payload decodes to "<svg".
    if (address.left(comma).endsWith(u";base64", Qt::CaseInsensitive))
        return QByteArray::fromBase64(payload);
    return QByteArray::fromPercentEncoding(payload);
}

// The elements as a tree, to count what <use> copies.
struct Element
{
    // Indexes into the reader's m_elements, not pointers, so they stay right when that vector
    // grows and moves its elements.
    std::vector<int> children;
    QString useTarget; // the id a <use> copies; empty for other elements
};

// Goes through the XML once, token by token, noting the first token with a fault, the embedded
// pictures, the ids and the tree of elements. Only then does it count what the tree would draw.
// Its state builds up as it reads, so one reader serves one drawing.
class Reader
{
public:
    explicit Reader(const QByteArray &xml)
        : m_xml(xml)
    {}

    Vetting vet()
    {
        // A fault text doubles as the signal to stop. atEnd() is also true after an XML error, so
        // broken input ends the loop as well.
        while (m_vetting.fault.isEmpty() && !m_xml.atEnd())
            step(m_xml.readNext());
        if (m_vetting.fault.isEmpty() && m_xml.hasError())
            m_vetting.fault = Texts::tr("not a well-formed SVG drawing (%1 on line %2)")
                                  .arg(m_xml.errorString())
                                  .arg(m_xml.lineNumber());
        if (m_vetting.fault.isEmpty() && !m_sawSvg)
            m_vetting.fault = Texts::tr("not an SVG drawing: its outermost element is not "
                                        "<svg>");
        // Left until the whole text is read, because a <use> may name an id that comes further
        // down.
        if (m_vetting.fault.isEmpty())
            countCopies();
        return m_vetting;
    }

private:
    void step(QXmlStreamReader::TokenType token)
    {
        switch (token) {
        // A DOCTYPE that declares no entities is let through.
        case QXmlStreamReader::DTD:
            if (!m_xml.entityDeclarations().isEmpty())
                m_vetting.fault = Texts::tr("an SVG drawing that declares XML entities, which "
                                            "can make a small file vast; save it without "
                                            "its DOCTYPE");
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (m_xml.processingInstructionTarget() == u"xml-stylesheet")
                m_vetting.fault = outsideReference(m_xml.processingInstructionData());
            break;
        case QXmlStreamReader::StartElement:
            startElement();
            break;
        case QXmlStreamReader::EndElement:
            // Never empty here: an element that was not pushed has set a fault, which ends the
            // loop, and the XML reader reports an unmatched end tag as an error instead of a
            // token.
            m_open.pop_back();
            m_inStyle = false;
            break;
        case QXmlStreamReader::Characters:
            if (m_inStyle)
                checkStyle(m_xml.text());
            break;
        default:
            break;
        }
    }

    void startElement()
    {
        // Only the outermost element decides. name() leaves out the namespace prefix, so <svg:svg>
        // is accepted too.
        if (m_open.empty() && !m_sawSvg)
            m_sawSvg = m_xml.name() == u"svg";
        if (m_elements.size() >= std::size_t(MaxElements)) {
            m_vetting.fault = tooMany();
            return;
        }
        // Checked before the element is pushed, so 64 elements may be open at once and the 65th is
        // refused.
        if (int(m_open.size()) >= MaxDepth) {
            m_vetting.fault = Texts::tr("an SVG drawing whose elements nest more than %1 "
                                        "deep; simplify it, or save it as PNG")
                                  .arg(MaxDepth);
            return;
        }
        // Indexes follow the order of the start tags, which makes the outermost element 0, where
        // countCopies() begins.
        const int index = int(m_elements.size());
        m_elements.push_back({});
        if (!m_open.empty())
            m_elements[std::size_t(m_open.back())].children.push_back(index);
        m_open.push_back(index);
        m_inStyle = m_xml.name() == u"style";
        for (const QXmlStreamAttribute &attribute : m_xml.attributes())
            checkAttribute(index, attribute);
    }

    void checkAttribute(int index, const QXmlStreamAttribute &attribute)
    {
        const QStringView value = attribute.value().trimmed();
        if (attribute.name() == u"id")
            m_ids.insert(value.toString(), index);
        // As name() has no prefix, this covers both href and xlink:href. The other attributes,
        // such as fill or style, can refer to something through url(...).
        if (attribute.name() != u"href") {
            if (const std::optional<QString> url = externalUrl(value))
                m_vetting.fault = outsideReference(*url);
            return;
        }
        // A link's address is only followed by a browser, never read.
        if (m_xml.name() == u"a")
            return;
        if (value.startsWith(u'#')) {
            // The "#" is dropped so that the target has the same form as the keys of m_ids.
            if (m_xml.name() == u"use")
                m_elements[std::size_t(index)].useTarget = value.mid(1).toString();
        } else if (value.startsWith(u"data:", Qt::CaseInsensitive) && m_xml.name() == u"image") {
            // The contents are only collected here; whoever called vet() has to judge them as
            // pictures.
            if (const std::optional<QByteArray> payload = dataAddressPayload(value))
                m_vetting.embedded.append(*payload);
        } else {
            // Whatever is left is refused: file names, paths, web addresses, an empty address, and
            // data: on elements other than <image>.
            m_vetting.fault = outsideReference(value);
        }
    }

    void checkStyle(QStringView text)
    {
        // @import can name its sheet as a plain string, without url(...), so it needs a test of
        // its own.
        if (text.contains(u"@import"))
            m_vetting.fault = outsideReference(u"@import");
        else if (const std::optional<QString> url = externalUrl(text))
            m_vetting.fault = outsideReference(*url);
    }

    QString tooMany() const
    {
        return Texts::tr("an SVG drawing of more than %1 elements (each copy that <use> "
                         "makes counted); simplify it, or save it as PNG")
            .arg(MaxElements);
    }

    // The elements drawn for `index`, each <use> standing for a copy of what it names; over the
    // cap as soon as it is known to be.
    long long drawnCount(int index, int hops)
    {
        // The reference stays valid through the recursion because countCopies() sizes m_drawn
        // beforehand and nothing resizes it.
        long long &known = m_drawn[std::size_t(index)];
        // An element still being counted has been reached again from below itself, which is a
        // loop. The limit on hops also bounds how deep the calls go.
        if (known == Counting || hops > MaxSteps)
            return Looping;
        // Each finished count is kept, so copies of copies, which multiply the total, do not
        // multiply the work.
        if (known != Unknown)
            return known;
        known = Counting;
        // The element counts itself. A <g> with two paths makes 3, a <use> of it 1 + 3 = 4, and an
        // <svg> holding both 1 + 3 + 4 = 8. A <use> whose id does not exist adds nothing more.
        long long count = 1;
        const Element &element = m_elements[std::size_t(index)];
        const auto target = m_ids.constFind(element.useTarget);
        if (!element.useTarget.isEmpty() && target != m_ids.cend())
            count += drawnCount(*target, hops + 1);
        for (const int child : element.children) {
            if (count < 0 || count > MaxElements)
                break;
            count += drawnCount(child, hops + 1);
        }
        // Cut to 20,001, a count over the cap remains over it while the sums further up stay
        // small. A negative sum is set back to the plain loop mark.
        known = count < 0 ? Looping : std::min<long long>(count, MaxElements + 1);
        return known;
    }

    void countCopies()
    {
        m_drawn.assign(m_elements.size(), Unknown);
        const long long count = m_elements.empty() ? 0 : drawnCount(0, 0);
        if (count < 0)
            m_vetting.fault = Texts::tr("an SVG drawing whose <use> elements copy each other "
                                        "in a loop, or through more than %1 steps")
                                  .arg(MaxSteps);
        else if (count > MaxElements)
            m_vetting.fault = tooMany();
    }

    // How many nested elements and copies one element may stand on.
    static constexpr int MaxSteps = 4 * MaxDepth;
    // Far below any count, so a loop anywhere below keeps the sum negative.
    static constexpr long long Looping = -(1LL << 40);
    // Real counts start at 1, so the negative marks cannot be mistaken for one.
    static constexpr long long Unknown = -1;
    static constexpr long long Counting = -2;

    QXmlStreamReader m_xml;
    Vetting m_vetting;
    std::vector<Element> m_elements;
    // The elements open at this point, outermost first: the last is the parent of the next, and
    // the size is the depth.
    std::vector<int> m_open;
    // One entry per element: its finished count or one of the marks above.
    std::vector<long long> m_drawn;
    QHash<QString, int> m_ids;
    bool m_sawSvg = false;
    bool m_inStyle = false;
};

} // namespace

bool isCompressed(QByteArrayView bytes)
{
    return bytes.size() >= 2 && quint8(bytes[0]) == 0x1f && quint8(bytes[1]) == 0x8b;
}

Text textOf(QByteArrayView bytes)
{
    if (isCompressed(bytes))
        return Inflater().inflate(bytes);
    // Only plain text needs this test, as the inflater keeps to the same cap itself.
    if (bytes.size() > MaxTextBytes)
        return {{},
                Texts::tr("an SVG drawing of more than %1 MB; simplify it, or save it as PNG")
                    .arg(MaxTextBytes / MegaByte)};
    // A copy of its own, so the text does not depend on how long the caller keeps the bytes.
    return {bytes.toByteArray(), {}};
}

Vetting vet(const QByteArray &xml)
{
    return Reader(xml).vet();
}

Drawn draw(const QByteArray &xml, QSize room)
{
    QSvgRenderer renderer(xml);
    if (!renderer.isValid())
        return {{}, Texts::tr("an SVG drawing that Qt SVG cannot draw")};
    QSize size = renderer.defaultSize();
    if (size.isEmpty())
        return {{},
                Texts::tr("an SVG drawing with no size: give its <svg> element a width "
                          "and a height, or a viewBox")};
    // A drawing of 200 × 100 in a room of 400 × 400 becomes 400 × 200. A very thin one, 4000 × 1
    // in 200 × 200, would be scaled to a height of 0, so each side is held to at least 1.
    size = size.scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the renderer paints only where the drawing has
    // something.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return {image, {}};
}

} // namespace SvgDrawing
