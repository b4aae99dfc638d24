// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

// The words of a question set's texts checked against a spelling dictionary, Hunspell's
// Ukrainian one where it is installed. Only words a speller can judge are looked at: words of
// Cyrillic letters, never the Latin spellings of mathematics or commands, nor a Cyrillic index
// such as the "к" of "E_к".
class SpellDictionary;

class SpellChecker
{
public:
    // The Ukrainian dictionary, read at the first call and kept for the run; nullptr where none
    // is installed.
    static SpellChecker *ukrainian();
    ~SpellChecker();

    // The places (offset, length) in `text` of the words to check.
    static QList<std::pair<qsizetype, qsizetype>> wordsIn(const QString &text);

    bool isKnown(const QString &word);
    QStringList suggestions(const QString &word) const;
    // Counts `word` as known from now on, in this run and the next ones.
    void addWord(const QString &word);

private:
    static std::unique_ptr<SpellChecker> forLanguage(const QString &language);
    explicit SpellChecker(std::unique_ptr<SpellDictionary> dictionary);

    std::unique_ptr<SpellDictionary> m_dictionary;
    QHash<QString, bool> m_known;
};
