// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zarnivo-set/QuestionPictures.h"

#include "common/DecorativeFrame.h"
#include "common/FormulaText.h"
#include "common/JpegWriter.h"
#include "picture/PicturePlaces.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <utility>

namespace {

// One kind of picture: its size, frame, and the character heights its text may take.
struct PictureStyle
{
    QSize size;
    FrameStyle frame;
    // The search for a fitting size starts here and only goes down, so no text is drawn larger.
    int designPixels;
    int smallestPixels; // below this a pupil could no longer read it at the screen's distance
};

const PictureStyle QuestionStyle{PicturePlaces::QuestionPicture.design, FrameStyle::Question,
                                 QuestionFormulaPixels, 24};
const PictureStyle AnswerStyle{PicturePlaces::AnswerTile.design, FrameStyle::Answer,
                               AnswerFormulaPixels, 18};

// Measuring and drawing both take their room from this rectangle, so a text that passed the check
// is drawn into the same space it was measured against.
QRect interiorOf(const PictureStyle &style)
{
    return frameInterior(QRect(QPoint(0, 0), style.size), style.frame);
}

// Tries each height from the design's down to the smallest, both included, and stops at the first
// that fits, which is therefore the largest. An answer is still tried at 18 px; if that is too
// wide or too high, there is no result.
std::optional<int> fittingPixels(const QString &text, const PictureStyle &style)
{
    const QSize room = interiorOf(style).size();
    for (int pixels = style.designPixels; pixels >= style.smallestPixels; --pixels) {
        const QSize needed = formulaSize(text, formulaFont(pixels));
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return pixels;
    }
    return std::nullopt;
}

QByteArray pictureOf(const QString &text, const PictureStyle &style, int pixels)
{
    QImage image(style.size, QImage::Format_RGB888);
    // A new QImage has undefined pixels, so the background must be filled before the frame and
    // text go on.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is encoded, so that all drawing is
        // finished by then.
        QPainter painter(&image);
        drawFrame(painter, image.rect(), style.frame);
        drawFormula(painter, interiorOf(style), text, formulaFont(pixels));
    }
    JpegOptions options;
    options.quality = 95;
    return encodeJpeg(image, options);
}

const PictureStyle &styleOf(PlannedPicture::Kind kind)
{
    return kind == PlannedPicture::Kind::Question ? QuestionStyle : AnswerStyle;
}

} // namespace

QSize pictureSize(PlannedPicture::Kind kind)
{
    return styleOf(kind).size;
}

QList<PlannedPicture> picturesOfQuestion(const Question &question, int number)
{
    using namespace PicturePlaces;
    // The pictures carry the equals sign between the two sides, as the program's own do.
    QList<PlannedPicture> pictures{{PlannedPicture::Kind::Question, questionFile(number),
                                    question.leftSide.text + " =", question.leftSide.line, number}};
    for (qsizetype k = 0; k < question.answers.size(); ++k) {
        const SourceText &answer = question.answers[k];
        // Answers keep their source order and are numbered from 1: k = 0, the right answer, goes
        // into answerFile(number, 1).
        pictures.append({PlannedPicture::Kind::Answer, answerFile(number, int(k + 1)),
                         "= " + answer.text, answer.line, number});
    }
    return pictures;
}

std::optional<SourceError> pictureFault(const PlannedPicture &picture)
{
    const PictureStyle &style = styleOf(picture.kind);
    if (fittingPixels(picture.text, style))
        return std::nullopt;
    return SourceError{picture.line,
                       QStringLiteral("\"%1\" does not fit its %2 × %3 picture even at %4 px; "
                                      "shorten it")
                           .arg(picture.text)
                           .arg(style.size.width())
                           .arg(style.size.height())
                           .arg(style.smallestPixels),
                       picture.question};
}

QByteArray drawPicture(const PlannedPicture &picture)
{
    const PictureStyle &style = styleOf(picture.kind);
    // The size is searched for again here, not carried over from pictureFault(). For a text that
    // does not fit, value() would throw, hence the check that must come first.
    return pictureOf(picture.text, style, fittingPixels(picture.text, style).value());
}

DrawnSet drawQuestionSet(const QuestionSet &set)
{
    DrawnSet drawn;
    for (qsizetype index = 0; index < set.questions().size(); ++index) {
        for (const PlannedPicture &picture :
             picturesOfQuestion(set.questions()[index], int(index + 1))) {
            // After the first fault the remaining pictures are still checked, so that all faults
            // are reported together, but no more are drawn, since the files would be dropped
            // anyway.
            if (const auto fault = pictureFault(picture))
                drawn.errors.append(*fault);
            else if (drawn.errors.isEmpty())
                drawn.files.append({picture.name, drawPicture(picture)});
        }
    }
    // Pictures drawn before the first fault turned up are discarded here, so a caller never gets
    // part of a set.
    if (!drawn.errors.isEmpty())
        drawn.files.clear();
    return drawn;
}
