// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Buttons that insert the spelling of each construct of a formula, so the teacher need not
// remember them, and one that inserts a picture of the teacher's own.
class SpellingPalette : public QWidget
{
    Q_OBJECT

public:
    explicit SpellingPalette(QWidget *parent = nullptr);

signals:
    // `spelling` goes in at the cursor, which then stands `caretBack` characters before its end,
    // in the construct's first empty place.
    void spellingChosen(const QString &spelling, int caretBack);
    void pictureRequested();
};
