// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpellDictionary.h"

// A build without Hunspell checks no spelling.
std::unique_ptr<SpellDictionary> SpellDictionary::open(const QString &, const QString &)
{
    return nullptr;
}
