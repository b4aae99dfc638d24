// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImportedSet.h"

#include <QCoreApplication>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ImportedSet)
};

// The message in addQuestion spells out the 7 as well, so the two must change together.
constexpr int AnswerCount = 7;

// A question-set line holds one line of text.
QString oneLine(const QString &text)
{
    return text.simplified();
}

} // namespace

ImportedSetWriter::ImportedSetWriter(const QString &origin)
{
    addLine(QStringLiteral("#"), Texts::tr("Imported from %1").arg(origin));
}

// Writes every answer, but only the first seven as live lines: nine answers give seven "A:" lines,
// then two "# A:" lines and a note. A question that is empty or short of answers is still written
// and counted, with a note for the teacher.
void ImportedSetWriter::addQuestion(const QString &where, const QString &question,
                                    const QStringList &answers)
{
    m_set.text += QLatin1Char('\n');
    addLine(QStringLiteral("Q:"), question);
    ++m_set.questions;
    for (const QString &answer : answers.mid(0, AnswerCount))
        addLine(QStringLiteral("A:"), answer);
    if (oneLine(question).isEmpty())
        note(Texts::tr("%1: the question is empty").arg(where));
    if (answers.size() < AnswerCount) {
        note(Texts::tr("%1: %n of the 7 answers; write the others", nullptr, int(answers.size()))
                 .arg(where));
        return;
    }
    const QStringList extra = answers.mid(AnswerCount);
    if (extra.isEmpty())
        return;
    // Kept where the teacher sees them, to choose from.
    for (const QString &answer : extra)
        addLine(QStringLiteral("# A:"), answer);
    note(Texts::tr("%1: %n more answers than fit, kept as comments after the question", nullptr,
                   int(extra.size()))
             .arg(where));
}

void ImportedSetWriter::keepAsComment(const QString &where, const QString &why,
                                      const QString &content)
{
    m_set.text += QLatin1Char('\n');
    addLine(QStringLiteral("#"), QStringLiteral("%1: %2").arg(where, why));
    // Split first, as addLine would fold the line breaks into spaces and run the whole block into
    // one line.
    for (const QString &line : content.split(QLatin1Char('\n')))
        addLine(QStringLiteral("#"), line);
    note(QStringLiteral("%1: %2").arg(where, why));
}

void ImportedSetWriter::note(const QString &text)
{
    m_set.notes << text;
}

// Folding white space, line breaks included, keeps imported text from starting a line of its own,
// such as a stray "A:". Empty text leaves the bare mark, with no space after it.
void ImportedSetWriter::addLine(const QString &mark, const QString &text)
{
    const QString line = oneLine(text);
    m_set.text += line.isEmpty() ? mark : mark + QLatin1Char(' ') + line;
    m_set.text += QLatin1Char('\n');
}
