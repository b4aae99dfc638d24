// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "zarnivo-set/SetDraft.h"

#include <QList>
#include <QWidget>

class PreviewTile;
class QLabel;

// The question under the cursor as the pupil will see it: its question picture and its seven
// answer pictures at their real sizes, the right one marked.
class QuestionPreview : public QWidget
{
    Q_OBJECT

public:
    explicit QuestionPreview(QWidget *parent = nullptr);

    // Shows question `index` (counted from 0) of the draft; only pictures that changed are
    // decoded again.
    void showQuestion(int index, const QList<SetDraft::Picture> &pictures);
    void showNoQuestion();

    // The question shown, counted from 0; -1 when none is.
    int shownQuestion() const { return m_question; }
    // The JPEG file tile `tile` shows: 0 is the question picture, k answer k; empty for a notice.
    QByteArray shownPicture(int tile) const;

private:
    QLabel *m_heading;
    QList<PreviewTile *> m_tiles;
    int m_question = -1;
};
