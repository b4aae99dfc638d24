// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FaultList.h"

#include "EditorTexts.h"
#include "QuestionSet.h"

#include <QAbstractListModel>
#include <QBrush>

#include <algorithm>

// The faults as rows, or the one row saying there are none.
class FaultModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the list between the reset calls, so the view drops its old indexes and selection
    // and asks for the rows anew. Changing m_faults outside them would leave the view holding
    // stale rows.
    void setFaults(const QList<SourceError> &faults)
    {
        beginResetModel();
        m_faults = faults;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // The list is flat, so a valid parent has no rows. An empty list still counts one, for the
        // message: 0 faults give 1 row, 3 give 3.
        return parent.isValid() ? 0 : int(std::max<qsizetype>(1, m_faults.size()));
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        // Must come before the subscript below, since row 0 exists even while the list is empty.
        // With no LineRole value here, picking this row emits nothing.
        if (m_faults.isEmpty())
            return role == Qt::DisplayRole ? QVariant(EditorTexts::noFaults()) : QVariant();
        const SourceError &fault = m_faults[index.row()];
        switch (role) {
        case Qt::DisplayRole:
            return EditorTexts::faultLine().arg(fault.line).arg(fault.message);
        case Qt::ForegroundRole:
            return QBrush(QColor(0xa0, 0x10, 0x10));
        case FaultList::LineRole:
            return fault.line;
        default:
            return {};
        }
    }

private:
    QList<SourceError> m_faults;
};

FaultList::FaultList(QWidget *parent)
    : QListView(parent)
    , m_model(new FaultModel(this))
{
    setModel(m_model);
    // Every row is one line of text, so the list is laid out without measuring each.
    setUniformItemSizes(true);
    // Shared by both signals below, activated adding the keyboard's way of picking a row to the
    // mouse click.
    const auto goToLine = [this](const QModelIndex &index) {
        if (const QVariant line = index.data(LineRole); line.isValid())
            emit lineChosen(line.toInt());
    };
    connect(this, &QListView::clicked, this, goToLine);
    connect(this, &QListView::activated, this, goToLine);
}

void FaultList::showFaults(const QList<SourceError> &faults)
{
    m_model->setFaults(faults);
}
