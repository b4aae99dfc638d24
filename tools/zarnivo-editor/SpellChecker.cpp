// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpellChecker.h"

#include "SpellDictionary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Read by forLanguage and written by addWord; under a changed key the words added in earlier runs
// would no longer be found.
const QString AddedWordsKey = QStringLiteral("spelling/addedWords");

// Apostrophes and hyphens belong to no single script, so this is false for them and wordsIn has to
// let them through separately.
bool isCyrillic(QChar letter)
{
    return letter.script() == QChar::Script_Cyrillic;
}

// An apostrophe or a hyphen inside a word belongs to it: "п'ять", "будь-який".
bool joinsLetters(QChar c)
{
    return c == u'\'' || c == u'’' || c == u'ʼ' || c == u'-';
}

// The folders Hunspell's dictionaries are installed in: the system's, and beside the program.
QStringList dictionaryFolders()
{
    QStringList folders =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("hunspell"),
                                  QStandardPaths::LocateDirectory);
    // Comes last, so a dictionary installed in the system wins over the one beside the program.
    folders << QCoreApplication::applicationDirPath() + QStringLiteral("/dictionaries");
    return folders;
}

} // namespace

// The static keeps ownership, so callers must not delete the result. A nullptr is kept too: a
// dictionary installed during the run is found only at the next start.
SpellChecker *SpellChecker::ukrainian()
{
    // Reading the dictionary takes a good part of a second: once a run is enough.
    static const std::unique_ptr<SpellChecker> dictionary = forLanguage(QStringLiteral("uk_UA"));
    return dictionary.get();
}

// The first folder that holds both files decides: if that pair cannot be opened, the later folders
// are not tried.
std::unique_ptr<SpellChecker> SpellChecker::forLanguage(const QString &language)
{
    for (const QString &folder : dictionaryFolders()) {
        const QString affix = QDir(folder).filePath(language + QStringLiteral(".aff"));
        const QString words = QDir(folder).filePath(language + QStringLiteral(".dic"));
        if (!QFileInfo(affix).isFile() || !QFileInfo(words).isFile())
            continue;
        std::unique_ptr<SpellDictionary> dictionary = SpellDictionary::open(affix, words);
        if (!dictionary)
            return nullptr;
        // Goes in before the first lookup, so m_known cannot hold an earlier "unknown" for these
        // words.
        for (const QString &word : QSettings().value(AddedWordsKey).toStringList())
            dictionary->add(word);
        return std::unique_ptr<SpellChecker>(new SpellChecker(std::move(dictionary)));
    }
    return nullptr;
}

SpellChecker::SpellChecker(std::unique_ptr<SpellDictionary> dictionary)
    : m_dictionary(std::move(dictionary))
{}

// Defined here because the header only declares SpellDictionary, and unique_ptr needs the whole
// type to delete it.
SpellChecker::~SpellChecker() = default;

QList<std::pair<qsizetype, qsizetype>> SpellChecker::wordsIn(const QString &text)
{
    QList<std::pair<qsizetype, qsizetype>> words;
    qsizetype at = 0;
    while (at < text.size()) {
        if (!text[at].isLetter()) {
            ++at;
            continue;
        }
        qsizetype end = at;
        bool cyrillicOnly = true;
        // A joining sign counts only with a letter right after it, so "п'ять-" gives a word of 5
        // characters without the last hyphen.
        while (end < text.size() &&
               (text[end].isLetter() ||
                (joinsLetters(text[end]) && end + 1 < text.size() && text[end + 1].isLetter()))) {
            cyrillicOnly = cyrillicOnly && (joinsLetters(text[end]) || isCyrillic(text[end]));
            ++end;
        }
        // A word joined to mathematics ("E_к", "2к", "\text") is not the speller's to judge.
        const QChar before = at > 0 ? text[at - 1] : QChar(u' ');
        // The edge of the text counts as a space. In "2кг" the digit before "кг" rules the word
        // out.
        const QChar after = end < text.size() ? text[end] : QChar(u' ');
        const bool inMathematics = before == u'_' || before == u'^' || before == u'\\' ||
                                   before.isDigit() || after.isDigit() || after == u'_';
        if (cyrillicOnly && end - at > 1 && !inMathematics)
            words.append({at, end - at});
        // Skips the whole run even when it was rejected, so the Cyrillic part of a mixed word is
        // not tried alone. The run holds at least one letter, so the loop moves on.
        at = end;
    }
    return words;
}

// Asks the dictionary once for each word and keeps the answer, as the highlighter repeats the
// question whenever it colours a line again.
bool SpellChecker::isKnown(const QString &word)
{
    auto known = m_known.find(word);
    if (known == m_known.end())
        known = m_known.insert(word, m_dictionary->spell(word));
    return *known;
}

QStringList SpellChecker::suggestions(const QString &word) const
{
    return m_dictionary->suggest(word);
}

void SpellChecker::addWord(const QString &word)
{
    m_dictionary->add(word);
    // Overwrites the "unknown" that isKnown may have stored, which would otherwise hold for the
    // rest of the run.
    m_known.insert(word, true);
    QSettings settings;
    QStringList added = settings.value(AddedWordsKey).toStringList();
    if (!added.contains(word))
        settings.setValue(AddedWordsKey, added << word);
}
