// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderCheck.h"

#include "FolderEntries.h"
#include "PicturePlace.h"
#include "PicturePlaces.h"
#include "WorkingFolder.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FolderCheck)
};

} // namespace

FolderCheck::FolderCheck(const QString &folder)
{
    // The program names its files relative to its working folder, and so does its error box.
    const WorkingFolder directory(folder);
    if (!directory.failure().isEmpty()) {
        m_failure = Texts::tr("cannot enter %1: %2").arg(folder, directory.failure());
        return;
    }
    const FolderEntries entries;
    if (!entries.listFailure().isEmpty())
        m_findings.append({folder, Texts::tr("cannot be listed (%1): its files were read by "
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
        lines << Texts::tr("Ready for a test: all %1 question files and both artwork files "
                           "are in order.")
                     .arg(PicturePlaces::QuestionCount * (PicturePlaces::AnswerFileCount + 1));
    else if (stopping == 0)
        lines << Texts::tr("Ready for a test: no test stops on a picture; %n notes above.", nullptr,
                           int(notes));
    else
        lines << Texts::tr("Not ready: %1; %2 above.")
                     .arg(Texts::tr("%n problems can stop a test or show the error box in class",
                                    nullptr, int(stopping)),
                          Texts::tr("%n more notes", nullptr, int(notes)));
    return lines;
}
