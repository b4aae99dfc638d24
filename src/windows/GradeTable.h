// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

// What the results view shows for a score: the grade on the 1-11 school scale, its colour, the
// form of "бал" that goes with it, and where that word stands.
struct Grade
{
    QString digits;
    QColor color;
    QString word;
    int wordLeft = 0;
};

// `score` is 0..100 in steps of 5.
Grade gradeForScore(int score);
