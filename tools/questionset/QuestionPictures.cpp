// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionPictures.h"

#include "DecorativeFrame.h"
#include "FormulaFonts.h"
#include "FormulaText.h"
#include "JpegWriter.h"
#include "PicturePlaces.h"
#include "ShownText.h"
#include "TeacherPicture.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(QuestionPictures)
};

// One kind of picture: its size, frame, the character heights its text may take, and the
// margin nothing drawn comes closer than to the frame's inner edge.
struct PictureStyle
{
    QSize size;
    FrameStyle frame;
    int designPixels;
    int smallestPixels; // below this a pupil could no longer read it at the screen's distance
    int margin;
};

const PictureStyle QuestionStyle{PicturePlaces::QuestionPicture.design, FrameStyle::Question,
                                 QuestionFormulaPixels, 24, 3};
const PictureStyle AnswerStyle{PicturePlaces::AnswerTile.design, FrameStyle::Answer,
                               AnswerFormulaPixels, 18, 2};

const PictureStyle &styleOf(PlannedPicture::Kind kind)
{
    return kind == PlannedPicture::Kind::Question ? QuestionStyle : AnswerStyle;
}

// Where a picture's text may stand: inside the frame; its ink keeps the margin from the edge.
QRect interiorOf(const PictureStyle &style)
{
    return frameInterior(QRect(QPoint(0, 0), style.size), style.frame);
}

// Where a teacher's picture stands, all of it ink: the inside less the margin.
QRect pictureAreaOf(const PictureStyle &style)
{
    const int m = style.margin;
    return interiorOf(style).adjusted(m, m, -m, -m);
}

// The side of a formula with its equals sign, where the formula's own spacing sets it apart.
FormulaNode withEquals(const FormulaNode &formula, PlannedPicture::Kind kind)
{
    QList<FormulaNode> children =
        formula.kind == FormulaNode::Kind::Row ? formula.children : QList<FormulaNode>{formula};
    const FormulaNode equals =
        FormulaNode::symbol(QStringLiteral("="), FormulaNode::Role::Relation);
    if (kind == PlannedPicture::Kind::Question)
        children.append(equals);
    else
        children.prepend(equals);
    return FormulaNode::row(children);
}

// The white field in its border, drawn once for each size and frame: a set's 240 pictures share
// two, and drawing the border is most of what a picture costs.
const QImage &emptyFrame(const PictureStyle &style)
{
    static std::map<std::tuple<int, int, FrameStyle>, QImage> drawn;
    const auto key = std::tuple(style.size.width(), style.size.height(), style.frame);
    auto found = drawn.find(key);
    if (found == drawn.end()) {
        QImage image(style.size, QImage::Format_RGB888);
        QPainter painter(&image);
        drawFrame(painter, image.rect(), style.frame);
        painter.end();
        found = drawn.emplace(key, std::move(image)).first;
    }
    return found->second;
}

// The layout drawn in the frame, centred, or with its first baseline on the row given.
QImage framed(const PictureStyle &style, const FormulaLayout &layout,
              std::optional<int> baseline = std::nullopt)
{
    QImage image = emptyFrame(style);
    QPainter painter(&image);
    const QRect interior = interiorOf(style);
    layout.draw(painter, interior,
                baseline ? *baseline : baselineIn(layout, interior, style.margin));
    return image;
}

bool isPlainFormula(const SourceText &source)
{
    return !source.isPicture() && !isSentence(source.formula) && !statesRelation(source.formula);
}

// What a formula's picture shows: the formula with its equals sign.
FormulaNode shownFormula(const PlannedPicture &picture)
{
    return picture.equalsSign ? withEquals(picture.source.formula, picture.kind)
                              : picture.source.formula;
}

// Why `text` cannot be drawn: a character no face of the pictures holds, which another face
// would show as a box or a "�"; empty when it can.
QString unsetLetterFault(const QString &text)
{
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (!QChar::isSpace(c) && !canSet(c))
            return Texts::tr("the letter %1 (%2) cannot be drawn: no typeface of the pictures "
                             "holds it; write it otherwise")
                .arg(codePointName(c), QString::fromUcs4(&c, 1));
    }
    return {};
}

QByteArray encoded(const QImage &image)
{
    JpegOptions options;
    options.quality = 95;
    return encodeJpeg(image, options);
}

// The text of a picture laid out at the largest size up to `largestPixels` at which it fits.
std::optional<FormulaLayout> fitted(const PlannedPicture &picture, int largestPixels)
{
    const PictureStyle &style = styleOf(picture.kind);
    return fitFormula(shownFormula(picture), interiorOf(style).size(),
                      formulaFont(style.designPixels), largestPixels, style.smallestPixels,
                      style.margin);
}

QString tooLargeFault(const PlannedPicture &picture)
{
    const PictureStyle &style = styleOf(picture.kind);
    return QStringLiteral("\"%1\" does not fit its %2 × %3 picture even at %4 px%5; shorten it")
        .arg(picture.text)
        .arg(style.size.width())
        .arg(style.size.height())
        .arg(style.smallestPixels)
        .arg(isSentence(shownFormula(picture))
                 ? QStringLiteral(" on %1 lines").arg(MostSentenceLines)
                 : QString());
}

// A sentence over a teacher's picture takes at most this part of the inside's height.
constexpr qreal CaptionShare = 0.45;

DrawnPicture drawnTeacherPicture(const PlannedPicture &planned, const PictureStyle &style)
{
    const SourceText &source = planned.source;
    QImage image = emptyFrame(style);
    QPainter painter(&image);
    QRect area = pictureAreaOf(style);
    if (source.hasCaption()) {
        // The sentence stands at the top; the picture fills what its ink leaves below.
        const QRect interior = interiorOf(style);
        const QRect room(interior.topLeft(),
                         QSize(interior.width(), int(interior.height() * CaptionShare)));
        const std::optional<FormulaLayout> caption =
            fitFormula(source.formula, room.size(), formulaFont(style.designPixels),
                       style.designPixels, style.smallestPixels, style.margin);
        if (!caption)
            return {{}, tooLargeFault(planned)};
        const int baseline = baselineIn(*caption, room, style.margin);
        caption->draw(painter, room, baseline);
        const int inkBottom =
            int(std::ceil(baseline - caption->ascent() + caption->ink().bottom()));
        area.setTop(inkBottom + style.margin);
    }
    const TeacherPicture picture = readPicture(source.picture, area.size());
    if (!picture.fault.isEmpty())
        return {{}, QStringLiteral("\"%1\": %2").arg(source.text, picture.fault)};
    painter.drawImage(area.topLeft() + QPoint((area.width() - picture.image.width()) / 2,
                                              (area.height() - picture.image.height()) / 2),
                      picture.image);
    return {image, {}};
}

// The answers that are texts, set alike: at the size at which the largest of them fits, every
// one at that size, on one baseline where their lines leave room for it, else each centred.
void drawAnswersAlike(const QList<PlannedPicture> &pictures, QList<DrawnPicture> &drawn)
{
    const PictureStyle &style = AnswerStyle;
    std::vector<std::pair<qsizetype, FormulaLayout>> alone;
    int common = style.designPixels;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        if (pictures[i].kind != PlannedPicture::Kind::Answer || pictures[i].source.isPicture())
            continue;
        std::optional<FormulaLayout> layout = fitted(pictures[i], style.designPixels);
        if (!layout) {
            drawn[i] = {{}, tooLargeFault(pictures[i])};
            continue;
        }
        common = std::min(common, layout->pixels());
        alone.emplace_back(i, std::move(*layout));
    }
    std::vector<std::pair<qsizetype, FormulaLayout>> alike;
    qreal ascent = 0;
    qreal below = 0;
    for (auto &[i, layout] : alone) {
        // A smaller size fits what the larger did; the one set alone is kept if it would not.
        std::optional<FormulaLayout> atCommon = fitted(pictures[i], common);
        FormulaLayout &chosen = atCommon && atCommon->pixels() == common ? *atCommon : layout;
        ascent = std::max(ascent, chosen.ascent());
        below = std::max(below, chosen.belowBaseline());
        alike.emplace_back(i, std::move(chosen));
    }
    const QRect interior = interiorOf(style);
    const int baseline =
        interior.top() + int(std::lround((interior.height() - (ascent + below)) / 2.0 + ascent));
    const bool oneBaseline = std::all_of(alike.cbegin(), alike.cend(), [&](const auto &answer) {
        return keepsMargin(answer.second, interior, style.margin, baseline);
    });
    for (const auto &[i, layout] : alike)
        drawn[i] = {framed(style, layout, oneBaseline ? std::optional(baseline) : std::nullopt),
                    {}};
}

} // namespace

QSize pictureSize(PlannedPicture::Kind kind)
{
    return styleOf(kind).size;
}

QSize pictureArea(PlannedPicture::Kind kind)
{
    return pictureAreaOf(styleOf(kind)).size();
}

DrawnPicture drawImage(const PlannedPicture &picture)
{
    const PictureStyle &style = styleOf(picture.kind);
    if (const QString fault = formulaFontFault(); !fault.isEmpty())
        return {{}, fault};
    if (picture.source.isPicture())
        return drawnTeacherPicture(picture, style);
    if (const QString fault = unsetLetterFault(picture.text); !fault.isEmpty())
        return {{}, fault};
    const std::optional<FormulaLayout> layout = fitted(picture, style.designPixels);
    if (!layout)
        return {{}, tooLargeFault(picture)};
    return {framed(style, *layout), {}};
}

QList<DrawnPicture> drawQuestionPictures(const QList<PlannedPicture> &pictures)
{
    if (const QString fault = formulaFontFault(); !fault.isEmpty())
        return QList<DrawnPicture>(pictures.size(), DrawnPicture{{}, fault});
    QList<DrawnPicture> drawn(pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        if (pictures[i].kind == PlannedPicture::Kind::Question || pictures[i].source.isPicture())
            drawn[i] = drawImage(pictures[i]);
    }
    drawAnswersAlike(pictures, drawn);
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        if (pictures[i].source.isPicture())
            continue;
        if (const QString fault = unsetLetterFault(pictures[i].text); !fault.isEmpty())
            drawn[i] = {{}, fault};
    }
    return drawn;
}

std::optional<SourceError> pictureFault(const PlannedPicture &picture)
{
    const DrawnPicture drawn = drawImage(picture);
    if (drawn.fault.isEmpty())
        return std::nullopt;
    return SourceError{picture.line, drawn.fault, picture.question};
}

QByteArray encodedPicture(const QImage &image)
{
    return image.isNull() ? QByteArray() : encoded(image);
}

bool questionTakesEquals(const Question &question)
{
    switch (question.equals) {
    case EqualsSigns::On:
        return !question.leftSide.isPicture();
    case EqualsSigns::Off:
        return false;
    case EqualsSigns::Automatic:
        break;
    }
    return isPlainFormula(question.leftSide);
}

bool answerTakesEquals(const Question &question, const SourceText &answer)
{
    switch (question.equals) {
    case EqualsSigns::On:
        return !answer.isPicture();
    case EqualsSigns::Off:
        return false;
    case EqualsSigns::Automatic:
        break;
    }
    return questionTakesEquals(question) && isPlainFormula(answer);
}

QList<PlannedPicture> picturesOfQuestion(const Question &question, int number)
{
    using namespace PicturePlaces;
    using Kind = PlannedPicture::Kind;
    auto planned = [number](Kind kind, const QString &name, const SourceText &source,
                            bool equalsSign) {
        QString text = source.text;
        if (equalsSign)
            text = kind == Kind::Question ? text + QStringLiteral(" =") : "= " + text;
        return PlannedPicture{kind, name, text, source.line, number, source, equalsSign};
    };
    QList<PlannedPicture> pictures{planned(Kind::Question, questionFile(number), question.leftSide,
                                           questionTakesEquals(question))};
    // Answers past the seventh have no picture, only the fault of their question.
    const qsizetype answers = std::min<qsizetype>(question.answers.size(), AnswerFileCount);
    for (qsizetype k = 0; k < answers; ++k) {
        const SourceText &answer = question.answers[k];
        pictures.append(planned(Kind::Answer, answerFile(number, int(k + 1)), answer,
                                answerTakesEquals(question, answer)));
    }
    return pictures;
}

DrawnImages drawQuestionImages(const QuestionSet &set)
{
    DrawnImages drawn;
    for (qsizetype index = 0; index < set.questions().size(); ++index) {
        QuestionImages images;
        const QList<PlannedPicture> pictures =
            picturesOfQuestion(set.questions()[index], int(index + 1));
        QList<DrawnPicture> made = drawQuestionPictures(pictures);
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            const PlannedPicture &picture = pictures[i];
            DrawnPicture &image = made[i];
            if (!image.fault.isEmpty())
                drawn.errors.append({picture.line, image.fault, picture.question});
            else if (picture.kind == PlannedPicture::Kind::Question)
                images.question = std::move(image.image);
            else
                images.answers.append(std::move(image.image));
        }
        if (drawn.errors.isEmpty())
            drawn.questions.append(std::move(images));
    }
    if (!drawn.errors.isEmpty())
        drawn.questions.clear();
    return drawn;
}

QList<PictureFile> encodeQuestionImages(const QList<QuestionImages> &questions)
{
    using namespace PicturePlaces;
    QList<PictureFile> files;
    for (qsizetype index = 0; index < questions.size(); ++index) {
        const int n = int(index + 1);
        const QuestionImages &question = questions[index];
        files.append({questionFile(n), encoded(question.question)});
        for (qsizetype k = 0; k < question.answers.size(); ++k)
            files.append({answerFile(n, int(k + 1)), encoded(question.answers[k])});
    }
    return files;
}

DrawnSet drawQuestionSet(const QuestionSet &set)
{
    const DrawnImages drawn = drawQuestionImages(set);
    return {encodeQuestionImages(drawn.questions), drawn.errors};
}
