// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecoveryCopy.h"

#include "SourceFile.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// Keeps one unsaved text in a single file: a heading line, a line with the text's path, then the
// text itself. Reading accepts only a file that starts with this heading, so it must match what
// writing puts there.
constexpr QByteArrayView Heading = "zarnivo-editor recovery 1\n";

} // namespace

namespace RecoveryCopy {

QString path()
{
    return QFileInfo(QSettings().fileName())
        .absoluteDir()
        .filePath(QStringLiteral("zarnivo-editor-unsaved.txt"));
}

std::optional<Kept> read()
{
    const SourceFile file = SourceFile::read(path());
    if (!file.failure.isEmpty() || !file.bytes.startsWith(Heading))
        return std::nullopt;
    const QByteArray rest = file.bytes.mid(Heading.size());
    // Only the first newline divides: "a.txt\nQ\nA" gives the path "a.txt" and the text "Q\nA".
    const qsizetype end = rest.indexOf('\n');
    if (end < 0)
        return std::nullopt;
    return Kept{QString::fromUtf8(rest.left(end)), QString::fromUtf8(rest.mid(end + 1))};
}

void write(const Kept &kept)
{
    // The settings folder may not exist yet.
    QDir().mkpath(QFileInfo(path()).absolutePath());
    // Written whole or not at all: a crash while writing keeps the copy before.
    writeWholeFile(path(),
                   Heading.toByteArray() + kept.filePath.toUtf8() + '\n' + kept.text.toUtf8());
}

void remove()
{
    QFile::remove(path());
}

} // namespace RecoveryCopy
