// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFolder.h"

#include "QuestionPictures.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>

// Checks the target folder, then writes the encoded pictures into it, handing back a message at
// the first step that fails. Without `overwrite`, every name is looked up before the first write,
// so a clash on the last file still stops the run before anything is replaced.
std::optional<QString> writePictureFiles(const QString &folder, const QList<PictureFile> &files,
                                         bool overwrite)
{
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return QStringLiteral("cannot make the folder %1").arg(folder);
    if (!overwrite) {
        QStringList present;
        for (const PictureFile &file : files) {
            if (dir.exists(file.name))
                present << file.name;
        }
        if (!present.isEmpty())
            return QStringLiteral("%1 already holds question pictures (%2%3); give --force to "
                                  "replace them")
                .arg(folder, present.first(),
                     present.size() > 1 ? QStringLiteral(" and %1 more").arg(present.size() - 1)
                                        : QString());
    }
    for (const PictureFile &file : files) {
        // Each file is replaced whole or not at all.
        QSaveFile out(dir.filePath(file.name));
        // A short or failed write shows as a count other than the array's size. The old file stays
        // in place until commit() succeeds; leaving earlier drops the temporary one.
        if (!out.open(QIODevice::WriteOnly) || out.write(file.jpeg) != file.jpeg.size() ||
            !out.commit())
            return QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString());
    }
    return std::nullopt;
}
