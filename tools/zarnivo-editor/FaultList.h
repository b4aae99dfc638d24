// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

struct SourceError;

// Every fault of the text with its line; picking one goes to its line.
class FaultList : public QListWidget
{
    Q_OBJECT

public:
    explicit FaultList(QWidget *parent = nullptr);

    void showFaults(const QList<SourceError> &faults);

signals:
    void lineChosen(int line);
};
