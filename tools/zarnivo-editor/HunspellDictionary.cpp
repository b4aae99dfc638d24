// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpellDictionary.h"

#include <QFile>

#include <hunspell.hxx>

namespace {

// The dictionaries are UTF-8, as Debian's and LibreOffice's Ukrainian one is.
class HunspellDictionary final : public SpellDictionary
{
public:
    // Each encoded name is a temporary that lives until the speller's constructor returns, so its
    // pointer is good for that call alone.
    HunspellDictionary(const QString &affixFile, const QString &wordFile)
        : m_speller(QFile::encodeName(affixFile).constData(),
                    QFile::encodeName(wordFile).constData())
    {}

    // toStdString() yields UTF-8, the encoding the dictionary expects.
    bool spell(const QString &word) override { return m_speller.spell(word.toStdString()); }
    QStringList suggest(const QString &word) override
    {
        QStringList suggested;
        for (const std::string &suggestion : m_speller.suggest(word.toStdString()))
            suggested << QString::fromStdString(suggestion);
        return suggested;
    }
    // Hunspell takes the word into its run-time dictionary only; the word file stays unchanged, so
    // a newly opened dictionary doesn't know it.
    void add(const QString &word) override { m_speller.add(word.toStdString()); }

private:
    Hunspell m_speller;
};

} // namespace

std::unique_ptr<SpellDictionary> SpellDictionary::open(const QString &affixFile,
                                                       const QString &wordFile)
{
    // Here the pointer is never null, whereas NoSpellDictionary.cpp returns null.
    return std::make_unique<HunspellDictionary>(affixFile, wordFile);
}
