// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionPictures.h"

#include "DecorativeFrame.h"
#include "FormulaText.h"
#include "JpegWriter.h"
#include "PicturePlaces.h"
#include "TeacherPicture.h"

#include <QPainter>

namespace {

// One kind of picture: its size, frame, and the character heights its text may take.
struct PictureStyle
{
    QSize size;
    FrameStyle frame;
    int designPixels;
    int smallestPixels; // below this a pupil could no longer read it at the screen's distance
};

const PictureStyle QuestionStyle{PicturePlaces::QuestionPicture.design, FrameStyle::Question,
                                 QuestionFormulaPixels, 24};
const PictureStyle AnswerStyle{PicturePlaces::AnswerTile.design, FrameStyle::Answer,
                               AnswerFormulaPixels, 18};

const PictureStyle &styleOf(PlannedPicture::Kind kind)
{
    return kind == PlannedPicture::Kind::Question ? QuestionStyle : AnswerStyle;
}

QRect interiorOf(const PictureStyle &style)
{
    return frameInterior(QRect(QPoint(0, 0), style.size), style.frame);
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

QImage framed(const PictureStyle &style, const FormulaLayout &layout)
{
    QImage image = emptyFrame(style);
    QPainter painter(&image);
    layout.draw(painter, interiorOf(style));
    return image;
}

DrawnPicture drawnTeacherPicture(const SourceText &source, const PictureStyle &style)
{
    const TeacherPicture picture = readPicture(source.picture, interiorOf(style).size());
    if (!picture.fault.isEmpty())
        return {{}, QStringLiteral("\"%1\": %2").arg(source.text, picture.fault)};
    return {framed(style, FormulaLayout(FormulaNode::picture(picture.image), QFont())), {}};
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

QByteArray encoded(const QImage &image)
{
    JpegOptions options;
    options.quality = 95;
    return encodeJpeg(image, options);
}

} // namespace

QSize pictureSize(PlannedPicture::Kind kind)
{
    return styleOf(kind).size;
}

DrawnPicture drawImage(const PlannedPicture &picture)
{
    const PictureStyle &style = styleOf(picture.kind);
    if (picture.source.isPicture())
        return drawnTeacherPicture(picture.source, style);
    const FormulaNode shown = shownFormula(picture);
    const std::optional<FormulaLayout> layout =
        fitFormula(shown, interiorOf(style).size(), formulaFont(style.designPixels),
                   style.designPixels, style.smallestPixels);
    if (!layout)
        return {
            {},
            QStringLiteral("\"%1\" does not fit its %2 × %3 picture even at %4 px%5; shorten it")
                .arg(picture.text)
                .arg(style.size.width())
                .arg(style.size.height())
                .arg(style.smallestPixels)
                .arg(isSentence(shown) ? QStringLiteral(" on %1 lines").arg(MostSentenceLines)
                                       : QString())};
    return {framed(style, *layout), {}};
}

std::optional<SourceError> pictureFault(const PlannedPicture &picture)
{
    const DrawnPicture drawn = drawImage(picture);
    if (drawn.fault.isEmpty())
        return std::nullopt;
    return SourceError{picture.line, drawn.fault, picture.question};
}

QByteArray drawPicture(const PlannedPicture &picture)
{
    return encoded(drawImage(picture).image);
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
    for (qsizetype k = 0; k < question.answers.size(); ++k) {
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
        for (const PlannedPicture &picture :
             picturesOfQuestion(set.questions()[index], int(index + 1))) {
            DrawnPicture image = drawImage(picture);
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
