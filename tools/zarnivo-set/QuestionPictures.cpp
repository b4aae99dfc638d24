// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionPictures.h"

#include "DecorativeFrame.h"
#include "FormulaText.h"
#include "JpegWriter.h"
#include "picture/PicturePlaces.h"

#include <QImage>
#include <QPainter>

#include <optional>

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

QRect interiorOf(const PictureStyle &style)
{
    return frameInterior(QRect(QPoint(0, 0), style.size), style.frame);
}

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
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawFrame(painter, image.rect(), style.frame);
        drawFormula(painter, interiorOf(style), text, formulaFont(pixels));
    }
    JpegOptions options;
    options.quality = 95;
    return encodeJpeg(image, options);
}

class SetDrawer
{
public:
    void draw(const QString &name, const SourceText &source, const QString &text,
              const PictureStyle &style)
    {
        const std::optional<int> pixels = fittingPixels(text, style);
        if (!pixels) {
            m_drawn.errors.append(
                {source.line, QStringLiteral("\"%1\" does not fit its %2 × %3 picture even at "
                                             "%4 px; shorten it")
                                  .arg(text)
                                  .arg(style.size.width())
                                  .arg(style.size.height())
                                  .arg(style.smallestPixels)});
            return;
        }
        if (m_drawn.errors.isEmpty())
            m_drawn.files.append({name, pictureOf(text, style, *pixels)});
    }

    DrawnSet take()
    {
        if (!m_drawn.errors.isEmpty())
            m_drawn.files.clear();
        return std::move(m_drawn);
    }

private:
    DrawnSet m_drawn;
};

} // namespace

DrawnSet drawQuestionSet(const QuestionSet &set)
{
    using namespace PicturePlaces;
    SetDrawer drawer;
    for (qsizetype index = 0; index < set.questions().size(); ++index) {
        const int n = int(index + 1);
        const Question &question = set.questions()[index];
        // The pictures carry the equals sign between the two sides, as the program's own do.
        drawer.draw(questionFile(n), question.leftSide, question.leftSide.text + " =",
                    QuestionStyle);
        for (qsizetype k = 0; k < question.answers.size(); ++k) {
            const SourceText &answer = question.answers[k];
            drawer.draw(answerFile(n, int(k + 1)), answer, "= " + answer.text, AnswerStyle);
        }
    }
    return drawer.take();
}
