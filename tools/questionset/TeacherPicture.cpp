// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TeacherPicture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

std::optional<QString> pictureFault(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("no such file");
    if (!file.isFile())
        return QStringLiteral("not a file");
    if (file.size() == 0)
        return QStringLiteral("an empty file");
    QImageReader reader(path);
    if (!reader.canRead())
        return QStringLiteral("not a picture that can be read (%1)").arg(reader.errorString());
    if (const QSize size = reader.size(); size.isValid() && size.isEmpty())
        return QStringLiteral("a picture with no pixels");
    return std::nullopt;
}

TeacherPicture readPicture(const QString &path, QSize room)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Decoded straight at the size it is shown where the format can; a turned photograph is
    // scaled once it is upright.
    const QSize size = reader.size();
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (size.isValid() && !turned && (size.width() > room.width() || size.height() > room.height()))
        reader.setScaledSize(size.scaled(room, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("cannot be decoded (%1)").arg(reader.errorString())};
    if (image.width() > room.width() || image.height() > room.height())
        image = image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // On the picture's white, as a transparent drawing is meant to be seen.
    QImage onWhite(image.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, image);
    return {onWhite, {}};
}
