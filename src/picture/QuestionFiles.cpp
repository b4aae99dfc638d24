// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/QuestionFiles.h"

namespace QuestionFiles {

QString questionFile(int question)
{
    return QStringLiteral("I%1.jpg").arg(question);
}

QString answerFile(int question, int answer)
{
    return QStringLiteral("I%1z%2.jpg").arg(question).arg(answer);
}

} // namespace QuestionFiles
