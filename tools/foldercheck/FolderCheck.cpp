// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderCheck.h"

#include "FolderEntries.h"
#include "PicturePlace.h"
#include "PicturePlaces.h"
#include "WorkingFolder.h"

#include <algorithm>

namespace {

QString counted(qsizetype count, const QString &one, const QString &many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

} // namespace

FolderCheck::FolderCheck(const QString &folder)
{
    // The program names its files relative to its working folder, and so does its error box.
    const WorkingFolder directory(folder);
    if (!directory.failure().isEmpty()) {
        m_failure = QStringLiteral("cannot enter %1: %2").arg(folder, directory.failure());
        return;
    }
    const FolderEntries entries;
    if (!entries.listFailure().isEmpty())
        m_findings.append({folder, QStringLiteral("cannot be listed (%1): its files were read by "
                                                  "name, as the program reads them, but names "
                                                  "written in other letter case could not be "
                                                  "looked for")
                                       .arg(entries.listFailure())});
    for (const PicturePlace &place : picturePlaces())
        m_findings += checkPicture(place, entries);
}

bool FolderCheck::isReady() const
{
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
    const qsizetype notes = m_findings.size() - stopping;
    if (m_findings.isEmpty())
        lines << QStringLiteral("Ready for a test: all %1 question files and both artwork files "
                                "are in order.")
                     .arg(PicturePlaces::QuestionCount * (PicturePlaces::AnswerFileCount + 1));
    else if (stopping == 0)
        lines << QStringLiteral("Ready for a test: no test stops on a picture; %1 above.")
                     .arg(counted(notes, QStringLiteral("note"), QStringLiteral("notes")));
    else
        lines << QStringLiteral("Not ready: %1 can stop a test or show the error box in "
                                "class; %2 above.")
                     .arg(
                         counted(stopping, QStringLiteral("problem"), QStringLiteral("problems")),
                         counted(notes, QStringLiteral("more note"), QStringLiteral("more notes")));
    return lines;
}
