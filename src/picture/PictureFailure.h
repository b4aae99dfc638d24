// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Failure.h"

#include <QString>

// Why a picture cannot be read or decoded, with the message the error box shows. The kind lets
// a caller tell the causes apart without reading the message.
class PictureFailure : public Failure
{
public:
    enum class Kind {
        UnknownExtension, // "Unknown picture file extension (.%s)"
        Missing,          // "Cannot open file %s": there is no file by that name
        CannotOpen,       // "Cannot open file %s": not a plain file, or not readable
        OutOfMemory,      // "Out of memory while expanding memory stream"
        FileTooLarge,     // the same message: the file is larger than the program reads
        ReadError,        // "Stream read error"
        // The codec's failures, "JPEG error #%d" with its code:
        NotJpeg,    // the data does not start as a JPEG file does
        EmptyFile,  // no data at all, found at the first draw
        OverLimits, // beyond one of the program's own picture limits
        Damaged,    // any other fatal fault in the data
    };

    static PictureFailure unknownExtension(const QString &extension);
    static PictureFailure cannotOpen(Kind kind, const QString &fileName);
    static PictureFailure outOfMemory();
    static PictureFailure fileTooLarge();
    static PictureFailure readError();
    // A codec failure of kind NotJpeg, EmptyFile, OverLimits or Damaged.
    static PictureFailure codec(Kind kind, int code);

    Kind kind() const noexcept { return m_kind; }
    // The codec's message code; 0 when the codec did not raise the failure.
    int codecCode() const noexcept { return m_codecCode; }

private:
    PictureFailure(Kind kind, QString message, int codecCode = 0);

    Kind m_kind;
    int m_codecCode;
};
