// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProofSheet.h"

#include "WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ProofSheet)
};

// The page is laid out in the pictures' own pixels, so each is shown at the size a pupil sees.
constexpr int PixelsPerInch = 96;
// Both blockHeight() and drawBlock() build on these two heights, so the space reserved for a block
// changes along with its drawing.
constexpr int LabelHeight = 16;
constexpr int Gap = 6;
const QColor RightGreen(0, 128, 0);

QFont labelFont(bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setBold(bold);
    return font;
}

// The height of one question's block: its heading and picture, then the answers two a row.
int blockHeight(const QuestionImages &question)
{
    // Rounded up, so that an odd answer gets a row of its own: seven answers make four rows.
    const int answerRows = int(question.answers.size() + 1) / 2;
    // The first answer's height stands for all of them; the page breaks rely on the answers being
    // equally high.
    const int answerHeight = question.answers.isEmpty() ? 0 : question.answers.front().height();
    // Has to add up the same steps as drawBlock() takes, or blocks would overlap or run off the
    // page.
    return LabelHeight + question.question.height() + Gap +
           answerRows * (LabelHeight + answerHeight + Gap);
}

void drawLabel(QPainter &painter, QPoint at, const QString &text, bool right)
{
    painter.setFont(labelFont(right));
    painter.setPen(right ? RightGreen : Qt::black);
    painter.drawText(QRect(at, QSize(400, LabelHeight)), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// `at` is a copy, moved down as the parts are drawn; the caller works out the next block's place
// from blockHeight().
void drawBlock(QPainter &painter, QPoint at, int number, const QuestionImages &question)
{
    drawLabel(painter, at, Texts::tr("Question %1").arg(number), false);
    at.ry() += LabelHeight;
    painter.drawImage(at, question.question);
    at.ry() += question.question.height() + Gap;
    for (qsizetype k = 0; k < question.answers.size(); ++k) {
        const QImage &answer = question.answers[k];
        // Even indexes go to the left column, odd ones to the right: k = 3 is column 1 of row 1,
        // both counted from 0.
        const QPoint cell = at + QPoint(int(k % 2) * (answer.width() + Gap),
                                        int(k / 2) * (LabelHeight + answer.height() + Gap));
        // The set keeps the right answer first.
        const bool right = k == 0;
        drawLabel(painter, cell,
                  right ? Texts::tr("Answer 1 ✔ right") : Texts::tr("Answer %1").arg(k + 1), right);
        const QPoint picture = cell + QPoint(0, LabelHeight);
        painter.drawImage(picture, answer);
        if (right) {
            painter.setPen(QPen(RightGreen, 3));
            painter.setBrush(Qt::NoBrush);
            // Set outwards, since a pen 3 pixels wide reaches 1.5 to either side of its line and
            // would otherwise cover the picture's edge.
            painter.drawRect(QRect(picture, answer.size()).adjusted(-2, -2, 1, 1));
        }
    }
}

} // namespace

std::optional<QString> writeProofSheet(const QString &path, const QString &title,
                                       const QList<QuestionImages> &questions)
{
    // Made in memory and written whole, so that no half sheet replaces an old one.
    QByteArray pdf;
    {
        // The painter, writer and buffer live in this inner scope so that they are gone before
        // `pdf` is used: destroyed in reverse order, the painter ends the document first, and only
        // then are the bytes complete.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("zarnivo-set"));
        // Makes one painter unit one picture pixel. Set before the painter starts, so that it
        // holds from the first page.
        writer.setResolution(PixelsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QPainter painter(&writer);
        if (!painter.isActive())
            return Texts::tr("cannot write %1: the PDF could not be started").arg(path);
        const QRect page = writer.pageLayout().paintRectPixels(PixelsPerInch);
        // The painter's origin is already the corner inside the margins, so just the size of the
        // printable area is taken, about 718 by 1047 pixels.
        const QRect content(QPoint(0, 0), page.size());
        int y = 0;
        for (qsizetype index = 0; index < questions.size(); ++index) {
            const int height = blockHeight(questions[index]);
            // The first block on a page is drawn there even if it is too high, as a new page would
            // give it no more room. The gap below a block does not count towards the fit.
            if (y > 0 && y + height > content.height()) {
                writer.newPage();
                y = 0;
            }
            drawBlock(painter, QPoint(0, y), int(index + 1), questions[index]);
            y += height + Gap;
        }
    }
    // Reached only with a finished document, so a PDF that could not be started leaves the file at
    // `path` untouched.
    if (const auto failure = writeWholeFile(path, pdf))
        return Texts::tr("cannot write %1: %2").arg(path, *failure);
    return std::nullopt;
}
