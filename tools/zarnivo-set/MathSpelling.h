// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Turns the ASCII spellings a teacher can type in any editor into the mathematics the pictures
// show: Greek letter names as whole words ("alpha" → α, "pi" → π), "+-" → ±, "-+" → ∓ and every
// other "-" → the minus sign −. Text already written in Unicode passes unchanged.
QString spelledMath(const QString &typed);
