// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>

class FaultModel;
struct SourceError;

// Every fault of the text with its line; picking one goes to its line. A row's words are made
// only when it is shown, so that a text with thousands of faults lists them at once.
class FaultList : public QListView
{
    Q_OBJECT

public:
    // The role of a fault's line, counted from 1; the row saying there are none has no line.
    static constexpr int LineRole = Qt::UserRole;

    explicit FaultList(QWidget *parent = nullptr);

    void showFaults(const QList<SourceError> &faults);

signals:
    void lineChosen(int line);

private:
    FaultModel *m_model;
};
