// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FaultList.h"

#include "EditorTexts.h"
#include "QuestionSet.h"

namespace {

constexpr int LineRole = Qt::UserRole;

} // namespace

FaultList::FaultList(QWidget *parent)
    : QListWidget(parent)
{
    const auto goToLine = [this](QListWidgetItem *item) {
        if (const QVariant line = item->data(LineRole); line.isValid())
            emit lineChosen(line.toInt());
    };
    connect(this, &QListWidget::itemClicked, this, goToLine);
    connect(this, &QListWidget::itemActivated, this, goToLine);
}

void FaultList::showFaults(const QList<SourceError> &faults)
{
    clear();
    for (const SourceError &fault : faults) {
        auto *item =
            new QListWidgetItem(EditorTexts::faultLine().arg(fault.line).arg(fault.message), this);
        item->setData(LineRole, fault.line);
        item->setForeground(QColor(0xa0, 0x10, 0x10));
    }
    if (faults.isEmpty())
        new QListWidgetItem(EditorTexts::noFaults(), this);
}
