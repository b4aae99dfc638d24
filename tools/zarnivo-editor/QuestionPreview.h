// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SetDraft.h"

#include <QList>
#include <QWidget>

class PreviewTile;
class QGridLayout;
class QLabel;

// The question under the cursor as the pupil will see it: its question picture and its seven
// answer pictures at their real sizes, the right one marked; scaled down alike where the
// preview is narrower than they are.
class QuestionPreview : public QWidget
{
    Q_OBJECT

public:
    // The preview scales its pictures down to no less than this share of their size.
    static constexpr qreal MinimumScale = 0.5;

    explicit QuestionPreview(QWidget *parent = nullptr);

    // Shows question `index` (counted from 0) of the draft; only pictures that changed are
    // decoded again.
    void showQuestion(int index, const QList<SetDraft::Picture> &pictures);
    void showNoQuestion();

    // The question shown, counted from 0; -1 when none is.
    int shownQuestion() const { return m_question; }
    // The JPEG file tile `tile` shows: 0 is the question picture, k answer k; empty for a notice.
    QByteArray shownPicture(int tile) const;
    const PreviewTile *tile(int tile) const;
    // The share of their real size at which the pictures are shown.
    qreal scale() const;

    // What shows every picture at its real size; and the least, at the smallest scale.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // What the teacher is to do about a picture whose line is at fault.
    static QString hintFor(const SetDraft::Picture &picture);
    // The width that shows every picture at its real size.
    int naturalWidth() const;

    QLabel *m_heading;
    QGridLayout *m_answers;
    QList<QLabel *> m_numbers;
    QList<PreviewTile *> m_tiles;
    int m_question = -1;
};
