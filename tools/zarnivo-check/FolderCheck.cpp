// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderCheck.h"

#include "PicturePlace.h"
#include "picture/QuestionFiles.h"

#include <QDir>

#include <algorithm>

namespace {

// The program names its files relative to its working directory, and so does its error box.
class WorkingDirectory
{
public:
    // Checks every picture a folder should hold and words the result for the teacher. The
    // constructor makes the folder current for as long as the checks run, since pictures are
    // opened by relative name, and gathers the findings in the order of picturePlaces(). isReady()
    // and report() only read those findings, and both go by the same stopsTest flag. The working
    // directory belongs to the whole process, so the guard class puts the old one back when it
    // leaves scope.
    explicit WorkingDirectory(const QString &path)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }
    WorkingDirectory(const WorkingDirectory &) = delete;
    WorkingDirectory &operator=(const WorkingDirectory &) = delete;

private:
    QString m_previous;
};

QString counted(qsizetype count, const QString &one, const QString &many)
{
    // Only exactly 1 takes the singular: "1 note", but "0 notes" and "3 notes".
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

} // namespace

FolderCheck::FolderCheck(const QString &folder)
{
    // Must stay a named variable: a temporary would restore the old directory before the loop
    // opens its first picture.
    const WorkingDirectory directory(folder);
    for (const PicturePlace &place : picturePlaces())
        m_findings += checkPicture(place);
}

bool FolderCheck::isReady() const
{
    // Also true when there are no findings at all.
    return std::none_of(m_findings.cbegin(), m_findings.cend(),
                        [](const Finding &finding) { return finding.stopsTest; });
}

QStringList FolderCheck::report() const
{
    QStringList lines;
    for (const Finding &finding : m_findings)
        lines << finding.file + QStringLiteral(": ") + finding.text;
    const auto stopping = std::count_if(m_findings.cbegin(), m_findings.cend(),
                                        [](const Finding &finding) { return finding.stopsTest; });
    // Three findings of which one stops a test give "1 problem can stop a test; 2 more notes
    // above".
    const qsizetype notes = m_findings.size() - stopping;
    // Each question has its own file besides its answer files, hence the + 1.
    if (m_findings.isEmpty())
        lines << QStringLiteral("Ready for a test: all %1 question files and both artwork files "
                                "are in order.")
                     .arg(QuestionFiles::QuestionCount * (QuestionFiles::AnswerFileCount + 1));
    else if (stopping == 0)
        lines << QStringLiteral("Ready for a test: no test stops on a picture; %1 above.")
                     .arg(counted(notes, QStringLiteral("note"), QStringLiteral("notes")));
    else
        lines << QStringLiteral("Not ready: %1 can stop a test; %2 above.")
                     .arg(
                         counted(stopping, QStringLiteral("problem"), QStringLiteral("problems")),
                         counted(notes, QStringLiteral("more note"), QStringLiteral("more notes")));
    return lines;
}
