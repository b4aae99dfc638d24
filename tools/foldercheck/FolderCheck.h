// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PictureCheck.h"

#include <QList>
#include <QString>
#include <QStringList>

// Whether a folder is ready for a test: every picture the program reads from it, checked with the
// program's own picture path.
class FolderCheck
{
public:
    // Checks the pictures in `folder`, by the names the program uses.
    explicit FolderCheck(const QString &folder);

    // Why the folder could not be checked at all (it cannot be entered); empty when it was.
    const QString &failure() const { return m_failure; }

    const QList<Finding> &findings() const { return m_findings; }
    // For each question, the processor time its eight pictures take to read and decode, as
    // the program reads them, scaled to the reference machine (see referenceScale()).
    const QList<qint64> &questionMilliseconds() const { return m_questionMilliseconds; }
    // No test can stop on a picture: every question file loads and decodes.
    bool isReady() const;
    // One line per finding, then a summary.
    QStringList report() const;

private:
    void judgeQuestion(int question, const QList<PictureLook> &looks, double scale);

    QList<Finding> m_findings;
    QList<qint64> m_questionMilliseconds;
    QString m_failure;
};
