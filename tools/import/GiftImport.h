// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ImportedSet.h"

#include <QString>

// Questions in Moodle's GIFT format. A multiple-choice question ({=right ~wrong ~wrong}) becomes
// a question of the set, its right answer first, its TeX ($$…$$) kept as the set's own LaTeX;
// questions of other types (true or false, short answer, matching, numerical, essay) have no
// place in a test of picked answers and stay in the text as comments.
namespace GiftImport {

ImportedSet fromGift(const QString &text, const QString &origin);

} // namespace GiftImport
