// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <utility>

// Where a question's or answer's text, as typed, spells mathematics rather than writes it out:
// a "picture:" at its start or after a sentence, each "\command", each whole word that names a
// Greek letter or a construct ("alpha", "sqrt", "root", "deg"), each "^" and "_", and each sign
// typed in ASCII ("+-", "<=", "->"), as (start, length) in the order they stand.
QList<std::pair<qsizetype, qsizetype>> mathSpellingsIn(const QString &typed);
