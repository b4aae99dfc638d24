// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionPreview.h"

#include "EditorTexts.h"
#include "PreviewTile.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

// Builds one column of picture tiles, the question's above its answers', and fills them from a
// draft's pictures. A tile's index is also its picture's index, so both lists must keep the same
// order. Each resize derives one scale from the width and gives it to every tile, while the size
// hints are worked out from the unscaled sizes, so that shrinking the pictures doesn't shrink the
// width asked for.
QuestionPreview::QuestionPreview(QWidget *parent)
    : QWidget(parent)
    , m_heading(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    layout->addWidget(m_heading);
    // Must be appended before the answers: tile 0 is the question, and the size calculations take
    // the front tile for it.
    m_tiles.append(new PreviewTile(pictureSize(PlannedPicture::Kind::Question), this));
    layout->addWidget(m_tiles.front());

    auto *answers = new QGridLayout;
    m_answers = answers;
    // The empty third column takes the spare width, which keeps numbers and tiles together at the
    // left.
    answers->setColumnStretch(2, 1);
    for (int k = 1; k <= QuestionSet::AnswerCount; ++k) {
        // The right answer is written first; the pupil sees it at a random place.
        auto *number = new QLabel(k == 1 ? EditorTexts::rightAnswer() : QString::number(k), this);
        if (k == 1) {
            number->setStyleSheet(QStringLiteral("color: #1e7a32; font-weight: bold;"));
            number->setToolTip(EditorTexts::rightAnswerHint());
        }
        auto *tile = new PreviewTile(pictureSize(PlannedPicture::Kind::Answer), this);
        answers->addWidget(number, k, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_numbers.append(number);
        answers->addWidget(tile, k, 1);
        m_tiles.append(tile);
    }
    layout->addLayout(answers);
    layout->addStretch();
    // Comes last, since it clears the tiles made above.
    showNoQuestion();
}

void QuestionPreview::showQuestion(int index, const QList<SetDraft::Picture> &pictures)
{
    m_question = index;
    m_heading->setText(
        EditorTexts::questionHeading().arg(index + 1).arg(QuestionSet::QuestionCount));
    for (qsizetype tile = 0; tile < m_tiles.size(); ++tile) {
        if (tile >= pictures.size()) {
            // With five pictures, tiles 5 to 7 get this notice, numbered as their answers are.
            m_tiles[tile]->showNotice(EditorTexts::noAnswer().arg(tile));
            continue;
        }
        const SetDraft::Picture &picture = pictures[tile];
        // A fault in the line goes before a fault of the picture, so the teacher gets a hint for
        // the line first.
        if (picture.lineAtFault)
            m_tiles[tile]->showNotice(hintFor(picture));
        else if (picture.fault)
            m_tiles[tile]->showNotice(picture.fault->message);
        else
            m_tiles[tile]->showPicture(picture.jpeg);
    }
}

QString QuestionPreview::hintFor(const SetDraft::Picture &picture)
{
    const bool question = picture.planned.kind == PlannedPicture::Kind::Question;
    if (picture.planned.source.text.trimmed().isEmpty())
        return question ? EditorTexts::emptyQuestionHint() : EditorTexts::emptyAnswerHint();
    return EditorTexts::faultyLineHint().arg(picture.planned.line);
}

void QuestionPreview::showNoQuestion()
{
    m_question = -1;
    m_heading->setText(EditorTexts::noQuestionHere());
    for (PreviewTile *tile : m_tiles)
        tile->showNothing();
}

QByteArray QuestionPreview::shownPicture(int tile) const
{
    return m_tiles.value(tile)->shownPicture();
}

const PreviewTile *QuestionPreview::tile(int tile) const
{
    // An index out of range gives null.
    return m_tiles.value(tile);
}

int QuestionPreview::naturalWidth() const
{
    int numbers = 0;
    for (const QLabel *number : m_numbers)
        numbers = std::max(numbers, number->sizeHint().width());
    const QMargins margins = layout()->contentsMargins();
    // The wider row decides: with margins of 18 in all, a question 600 wide, numbers 40, spacing 6
    // and answers 400, it is 18 + max(600, 446) = 618.
    return margins.left() + margins.right() +
           std::max(m_tiles.front()->designSize().width(),
                    numbers + m_answers->horizontalSpacing() +
                        m_tiles.back()->designSize().width());
}

qreal QuestionPreview::scale() const
{
    return qreal(m_tiles.front()->width()) / m_tiles.front()->designSize().width();
}

QSize QuestionPreview::sizeHint() const
{
    // Every picture is a row of its own, so the rows grow back by what the pictures lost.
    int lost = 0;
    // The layout's own hint counts the tiles' present heights; a tile of 100 shown at 50 adds 50
    // back.
    for (const PreviewTile *tile : m_tiles)
        lost += tile->designSize().height() - tile->height();
    return QSize(naturalWidth(), QWidget::sizeHint().height() + lost);
}

QSize QuestionPreview::minimumSizeHint() const
{
    // Narrower than its pictures, the preview scales them down rather than run off.
    return QSize(int(naturalWidth() * MinimumScale), QWidget::minimumSizeHint().height());
}

void QuestionPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // For a natural width of 600, a width of 450 gives 0.75, 200 is raised to 0.5 and 900 is held
    // at 1.
    const qreal scale = std::clamp(qreal(width()) / naturalWidth(), MinimumScale, 1.0);
    for (PreviewTile *tile : m_tiles)
        tile->setScale(scale);
}
