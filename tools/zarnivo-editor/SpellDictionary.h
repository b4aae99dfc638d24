// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// One spelling dictionary of Hunspell's format, opened by the speller the build has; a build
// without one opens none.
class SpellDictionary
{
public:
    // The dictionary of the two files, or nullptr where no speller can read it.
    static std::unique_ptr<SpellDictionary> open(const QString &affixFile, const QString &wordFile);
    virtual ~SpellDictionary() = default;

    virtual bool spell(const QString &word) = 0;
    virtual QStringList suggest(const QString &word) = 0;
    virtual void add(const QString &word) = 0;
};
