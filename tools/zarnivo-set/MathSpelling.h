// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <utility>

// Where `typed` spells mathematics in ASCII: each Greek letter name as a whole word and each
// "+-" or "-+", as (start, length) in the order they stand.
QList<std::pair<qsizetype, qsizetype>> mathSpellingsIn(const QString &typed);

// The Greek letters a teacher can spell by name, in the alphabet's order: (name, letter).
const QList<std::pair<QString, QString>> &greekLetterSpellings();
