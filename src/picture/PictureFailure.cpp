// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFailure.h"

#include <utility>

namespace {

// Said alike when the file cannot be held and when it is over the file-size cap: to the user
// it is the same cause.
QString outOfMemoryMessage()
{
    return QStringLiteral("Out of memory while expanding memory stream");
}

} // namespace

PictureFailure::PictureFailure(Kind kind, QString message, int codecCode)
    : Failure(std::move(message))
    , m_kind(kind)
    , m_codecCode(codecCode)
{}

PictureFailure PictureFailure::unknownExtension(const QString &extension)
{
    return {Kind::UnknownExtension,
            QStringLiteral("Unknown picture file extension (.%1)").arg(extension)};
}

PictureFailure PictureFailure::cannotOpen(Kind kind, const QString &fileName)
{
    Q_ASSERT(kind == Kind::Missing || kind == Kind::CannotOpen);
    // The name exactly as given: a relative name is not expanded, and no reason is added.
    return {kind, QStringLiteral("Cannot open file %1").arg(fileName)};
}

PictureFailure PictureFailure::outOfMemory()
{
    return {Kind::OutOfMemory, outOfMemoryMessage()};
}

PictureFailure PictureFailure::fileTooLarge()
{
    return {Kind::FileTooLarge, outOfMemoryMessage()};
}

PictureFailure PictureFailure::readError()
{
    return {Kind::ReadError, QStringLiteral("Stream read error")};
}

PictureFailure PictureFailure::codec(Kind kind, int code)
{
    Q_ASSERT(kind >= Kind::NotJpeg);
    return {kind, QStringLiteral("JPEG error #%1").arg(code), code};
}
