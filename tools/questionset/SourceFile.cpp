// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SourceFile.h"

#include "QuestionSet.h"
#include "ReadableFile.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(QuestionSet)
};

SourceFile failed(const QString &why)
{
    return {{}, why};
}

} // namespace

SourceFile SourceFile::read(const QString &path)
{
    ReadableFile file(path);
    switch (file.state()) {
    case ReadableFile::State::Regular:
        break;
    case ReadableFile::State::Other:
        return failed(Texts::tr("%1, not a text file").arg(file.typeName()));
    case ReadableFile::State::Missing:
    case ReadableFile::State::Unopened:
        return failed(file.reason());
    }
    if (file.size() > std::uint64_t(QuestionSet::MaxSourceBytes))
        return failed(QuestionSet::tooLargeText());

    // One byte more than the cap is read, so a file that grew since its size was taken is seen.
    QByteArray bytes(QuestionSet::MaxSourceBytes + 1, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const std::int64_t got = file.read(bytes.data() + done, bytes.size() - done);
        if (got < 0)
            return failed(file.reason());
        if (got == 0)
            break;
        done += got;
    }
    if (done > QuestionSet::MaxSourceBytes)
        return failed(QuestionSet::tooLargeText());
    bytes.truncate(done);
    return {bytes, {}};
}
