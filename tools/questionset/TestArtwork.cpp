// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestArtwork.h"

#include "PicturePlaces.h"
#include "QuestionPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QList<PictureFile> artworkMissingFrom(const QString &folder)
{
    QList<PictureFile> missing;
    for (const PicturePlaces::Place &place :
         {PicturePlaces::LowerTitleBanner, PicturePlaces::AboutPicture}) {
        const QString name = QString::fromLatin1(place.file);
        // Anything under the name is the teacher's, or refused by the writer as not a file.
        if (QFileInfo(QDir(folder).filePath(name)).exists() ||
            QFileInfo(QDir(folder).filePath(name)).isSymLink())
            continue;
        QFile sample(QStringLiteral(":/artwork/") + name);
        if (!sample.open(QIODevice::ReadOnly))
            qFatal("the sample's artwork %s is not built in", place.file);
        missing.append({name, sample.readAll()});
    }
    return missing;
}
