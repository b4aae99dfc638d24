// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureKinds.h"

#include <QChar>

#include <utility>
#include <vector>

namespace PictureKinds {
namespace {

using Registry = std::vector<std::pair<QString, Kind>>;

// Only JPEG is read; the metafile, icon and bitmap kinds are left out, so their extensions are
// unknown like any other.
const Registry &registry()
{
    static const Registry kinds{
        {QStringLiteral("jpeg"), Kind::Jpeg},
        {QStringLiteral("jpg"), Kind::Jpeg},
    };
    return kinds;
}

} // namespace

void registerAll()
{
    registry();
}

std::optional<Kind> find(const QString &extension)
{
    for (const auto &[name, kind] : registry()) {
        if (name.compare(extension, Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

QString extensionOf(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QString extension = fileName.mid(dot + 1);
    // A separator after the "." means the dot belongs to a folder or drive name.
    for (const QChar separator : {u'\\', u':', u'/'}) {
        if (extension.contains(separator))
            return {};
    }
    return extension;
}

} // namespace PictureKinds
