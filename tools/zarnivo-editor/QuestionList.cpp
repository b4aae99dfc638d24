// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionList.h"

#include "EditorTexts.h"
#include "SetDraft.h"

#include <QSignalBlocker>

namespace {

// Turns a draft into a fixed set of rows, each with a mark, number, text and colour taken from the
// question's state. Showing a draft also stores the line of each written question, which a later
// click on that row looks up and emits.
struct StateLook
{
    QString mark;
    QColor colour;
};

StateLook lookOf(SetDraft::QuestionState state)
{
    switch (state) {
    case SetDraft::QuestionState::Complete:
        return {QStringLiteral("✓"), QColor(0x1e, 0x7a, 0x32)};
    case SetDraft::QuestionState::Incomplete:
        return {QStringLiteral("✗"), QColor(0xc0, 0x10, 0x10)};
    case SetDraft::QuestionState::Missing:
        break;
    }
    // Missing leaves the switch and gets the grey circle.
    return {QStringLiteral("○"), QColor(0x80, 0x80, 0x80)};
}

} // namespace

QuestionList::QuestionList(QWidget *parent)
    : QListWidget(parent)
{
    // The rows are made once, and showDraft() only refills them.
    for (int n = 1; n <= QuestionSet::QuestionCount; ++n)
        addItem(QString());
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // With 12 questions written, a click on the thirteenth row has index 12 and emits nothing.
        if (const int index = row(item); index < m_lines.size())
            emit lineChosen(m_lines[index]);
    });
}

void QuestionList::showDraft(const SetDraft &draft)
{
    m_lines.clear();
    for (const Question &question : draft.questions())
        m_lines.append(question.leftSide.line);
    for (int index = 0; index < count(); ++index) {
        const StateLook look = lookOf(draft.stateOf(index));
        const QString text = index < draft.questions().size()
                                 ? draft.questions()[index].leftSide.text
                                 : EditorTexts::missing();
        QListWidgetItem *entry = item(index);
        // The question's text is filled in last, so a "%1" within it is not taken for a
        // placeholder.
        entry->setText(QStringLiteral("%1  %2. %3").arg(look.mark).arg(index + 1).arg(text));
        entry->setForeground(look.colour);
    }
}

void QuestionList::setCurrentQuestion(int index)
{
    // Keeps the list's selection signals from firing when the selection is moved by code.
    const QSignalBlocker quiet(this);
    if (index >= 0 && index < count())
        setCurrentRow(index);
    else
        clearSelection();
}
