// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// A question-set text made from a teacher's earlier material, and what of it did not fit as it
// stood. Nothing is dropped: what cannot be a question stays in the text as a comment.
struct ImportedSet
{
    QString text;
    int questions = 0;
    QStringList notes; // one line for each question or row that did not fit as it stood
};

// Writes the text of an import, question by question.
class ImportedSetWriter
{
public:
    // `origin` names the material in the text's first line.
    explicit ImportedSetWriter(const QString &origin);

    // A question with its answers, the right one first; `where` says where it stood ("row 5").
    void addQuestion(const QString &where, const QString &question, const QStringList &answers);
    // What cannot be a question, kept as comment lines, and why.
    void keepAsComment(const QString &where, const QString &why, const QString &content);
    // A note on the import as a whole.
    void note(const QString &text);

    const ImportedSet &result() const { return m_set; }

private:
    void addLine(const QString &mark, const QString &text);

    ImportedSet m_set;
};
