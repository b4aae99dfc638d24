// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

class SetDraft;

// The 30 questions of a test, each marked complete, faulty or not written yet; the question
// under the cursor is selected.
class QuestionList : public QListWidget
{
    Q_OBJECT

public:
    explicit QuestionList(QWidget *parent = nullptr);

    void showDraft(const SetDraft &draft);
    void setCurrentQuestion(int index);

signals:
    // A written question was picked; its "Q:" line, counted from 1.
    void lineChosen(int line);

private:
    QList<int> m_lines; // of each question written
};
