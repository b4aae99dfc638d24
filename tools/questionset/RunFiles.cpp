// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunFiles.h"

#include "PathTarget.h"
#include "PicturePlaces.h"
#include "QuestionSet.h"
#include "ReadableFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PictureFolder)
};

// The input that `target` is, if any.
std::optional<QString> inputAt(const PathTarget &target, const QStringList &inputs)
{
    // The match is returned as it is spelled in the list, so callers can compare it with the
    // list's front to tell the text from a picture.
    for (const QString &input : inputs) {
        if (target.isSameFileAs(lookAtPath(input)))
            return input;
    }
    return std::nullopt;
}

bool startsAsPdf(const QString &path)
{
    ReadableFile file(path);
    char start[5];
    // The state is tested first, so nothing but a regular file is read here. A file shorter than
    // five bytes gives a short read and counts as no PDF.
    return file.state() == ReadableFile::State::Regular &&
           file.read(start, sizeof start) == sizeof start &&
           std::equal(start, start + sizeof start, "%PDF-");
}

QStringList pictureNames()
{
    QStringList names;
    // Bare names without a folder, numbered from 1; 30 questions with seven answers each give 30 *
    // (1 + 7) = 240 names.
    for (int n = 1; n <= PicturePlaces::QuestionCount; ++n) {
        names << PicturePlaces::questionFile(n);
        for (int k = 1; k <= PicturePlaces::AnswerFileCount; ++k)
            names << PicturePlaces::answerFile(n, k);
    }
    return names;
}

} // namespace

QStringList inputFilesOf(const QString &source, const QuestionSet &set)
{
    // The source goes in first and has to stay there: both refusals take the front entry for the
    // question-set text and any other for a picture.
    QStringList inputs{source};
    for (const Question &question : set.questions()) {
        if (question.leftSide.isPicture())
            inputs << question.leftSide.picture;
        for (const SourceText &answer : question.answers) {
            if (answer.isPicture())
                inputs << answer.picture;
        }
    }
    // Keeps the first of equal entries, so the source stays in front and a picture used by several
    // questions is listed once.
    inputs.removeDuplicates();
    return inputs;
}

std::optional<QString> proofSheetRefusal(const QString &path, const QStringList &inputs,
                                         const QString &folder)
{
    const QString refused = Texts::tr("the proof sheet cannot be written to %1: ").arg(path);
    const QFileInfo proof(path);
    // Compared by name and folder, before the check that anything is there, so a picture still to
    // be drawn is refused too. Both folders are made absolute and cleaned, so "out" and "./out/"
    // agree.
    if (!folder.isEmpty() && pictureNames().contains(proof.fileName()) &&
        QDir::cleanPath(proof.absolutePath()) ==
            QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
        return refused + Texts::tr("it is one of the question pictures");
    const PathTarget target = lookAtPath(path);
    if (!target.isThere())
        return std::nullopt;
    // Comes before the PDF test, which an input starting with "%PDF-" would pass. A match also
    // means the list is not empty, so front() is valid.
    if (const auto input = inputAt(target, inputs))
        return refused +
               (*input == inputs.front()
                    ? Texts::tr("that is the question-set text itself")
                    : Texts::tr("that is the picture %1, which the text names").arg(*input));
    if (!target.regular)
        return refused + Texts::tr("that is %1").arg(target.typeName);
    if (!startsAsPdf(path))
        return refused + Texts::tr("that file is no PDF (only an old proof sheet is "
                                   "replaced); give the name of a new file");
    return std::nullopt;
}

std::optional<QString> setFolderRefusal(const QString &folder, const QStringList &inputs)
{
    const QDir target(folder);
    for (const QString &name : pictureNames()) {
        // Stops at the first clash, in the order of pictureNames(), so one refusal names one file
        // even when several clash.
        if (const auto input = inputAt(lookAtPath(target.filePath(name)), inputs))
            return Texts::tr("%1 in %2 is %3, which this run reads; it cannot be replaced "
                             "by the new set")
                .arg(name, folder,
                     *input == inputs.front() ? Texts::tr("the question-set text itself")
                                              : Texts::tr("the picture %1").arg(*input));
    }
    return std::nullopt;
}
