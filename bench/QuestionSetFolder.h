// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// A whole question set in a temporary folder. All 30 questions link to the same eight files, so
// a set of photographs costs eight files, and each transition reads exactly those eight.
class QuestionSetFolder
{
public:
    enum class Pictures { DesignSize, BaselinePhotographs, ProgressivePhotographs };

    explicit QuestionSetFolder(Pictures pictures);
    // One folder of each kind for the whole run, made at its first use.
    static const QuestionSetFolder &shared(Pictures pictures);

    QString path() const { return m_dir.path(); }
    // The eight files' bytes: the question picture, then answers 1..7.
    const std::vector<QByteArray> &files() const { return m_files; }

private:
    void writeFile(int index, const QByteArray &bytes);
    void linkQuestions() const;

    QTemporaryDir m_dir;
    std::vector<QByteArray> m_files;
};
