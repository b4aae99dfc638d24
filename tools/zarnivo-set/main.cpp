// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFolder.h"
#include "ProofSheet.h"
#include "QuestionPictures.h"
#include "QuestionSet.h"
#include "RunFiles.h"
#include "SourceFile.h"
#include "TestArtwork.h"
#include "ToolCommandLine.h"
#include "ToolTranslation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>
#include <optional>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ZarnivoSet)
};

// BadInput also covers a proof sheet or folder that could not be written, and CannotStart an
// output path that is refused.
enum ExitStatus { Written = 0, BadInput = 1, CannotStart = ToolCommandLine::Usage };

// Enough faults to mend a text; a text that is not a question set at all would give thousands.
constexpr qsizetype MostErrorsShown = 100;

void printErrors(QTextStream &err, const QString &source, const QList<SourceError> &errors)
{
    // first() must not be asked for more than the list holds, hence the minimum. Of 250 faults,
    // 100 are printed and the line below counts the other 150.
    for (const SourceError &error : errors.first(std::min(errors.size(), MostErrorsShown))) {
        err << source;
        if (error.line > 0)
            err << ":" << error.line;
        err << ": " << error.message << "\n";
    }
    if (errors.size() > MostErrorsShown)
        err << Texts::tr("%1: %n more faults", nullptr, int(errors.size() - MostErrorsShown))
                   .arg(source)
            << "\n";
    err << "zarnivo-set: " << Texts::tr("nothing written") << "\n";
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a GUI application, but nothing is shown: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this object is constructed, so the variable must be set before
    // it. A platform already named in the environment is kept.
    QGuiApplication application(argc, argv);
    // Its texts follow the language of the system, Ukrainian under uk_UA.
    const std::unique_ptr<QTranslator> texts = installToolTranslation(QLocale::system());
    // The descriptions below are translated at the moment they are passed in, so the translator
    // has to be installed before the parser is filled.
    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr(
        "Draws the 240 question pictures of a Zarnivo test from a question-set text.\nExit "
        "status: 0 when written, 1 for faults in the text or a folder that cannot be "
        "written (the folder is then as it was), 2 for a wrong command line or a text "
        "that cannot be read."));
    const QCommandLineOption force(QStringLiteral("force"),
                                   Texts::tr("Replace question pictures already in the folder, "
                                             "and artwork zarnivo wrote there."));
    parser.addOption(force);
    const QCommandLineOption proof(
        QStringLiteral("proof"),
        Texts::tr("Also write a proof sheet: every question with its seven answers as the pupil "
                  "sees them, the right one marked, as a PDF."),
        QStringLiteral("FILE.pdf"));
    parser.addOption(proof);
    parser.addPositionalArgument(QStringLiteral("source"),
                                 Texts::tr("The question-set text (UTF-8)."));
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 Texts::tr("The folder the pictures go into."));
    ToolCommandLine commandLine(parser);
    // A status here ends the run at once. The two indexes into the arguments below rely on this
    // check having passed.
    if (const auto status = commandLine.read(2, 2))
        return *status;

    QTextStream err(stderr);
    const QStringList arguments = commandLine.arguments();
    const QString &source = arguments[0];
    const QString &folder = arguments[1];
    const SourceFile file = SourceFile::read(source);
    if (!file.failure.isEmpty()) {
        err << "zarnivo-set: " << Texts::tr("cannot read %1: %2").arg(source, file.failure) << "\n";
        return CannotStart;
    }

    // The teacher's own pictures are named from the folder of the text.
    const QuestionSet set = QuestionSet::parse(file.bytes, QFileInfo(source).absolutePath());
    // Faults in the text end the run before any output path is examined or any picture drawn.
    if (!set.isValid()) {
        printErrors(err, source, set.errors());
        return BadInput;
    }
    // Nothing the run reads may be what it writes.
    const QStringList inputs = inputFilesOf(source, set);
    // Empty when the option was not given; the tests below use that to mean no proof sheet is
    // wanted.
    const QString proofSheet = parser.value(proof);
    // Both output paths are checked before the drawing starts, and the first refusal is the one
    // reported. The proof sheet is checked against the folder as well as against the inputs.
    std::optional<QString> refusal = setFolderRefusal(folder, inputs);
    if (!refusal && !proofSheet.isEmpty())
        refusal = proofSheetRefusal(proofSheet, inputs, folder);
    if (refusal) {
        err << "zarnivo-set: " << *refusal << "\nzarnivo-set: " << Texts::tr("nothing written")
            << "\n";
        return CannotStart;
    }
    // Pictures and artwork are both prepared before either is tested for errors, so one run
    // reports the faults of both. Up to here the results are only held in memory.
    const DrawnImages drawn = drawQuestionImages(set);
    const TestArtwork artwork = testArtwork(set.artwork());
    if (!artwork.errors.isEmpty() || !drawn.errors.isEmpty()) {
        printErrors(err, source, artwork.errors + drawn.errors);
        return BadInput;
    }
    // The proof sheet is written before the folder, so if it fails the folder has not been
    // touched.
    if (!proofSheet.isEmpty()) {
        if (const auto failure =
                writeProofSheet(proofSheet, QFileInfo(source).fileName(), drawn.questions)) {
            err << "zarnivo-set: " << *failure << "\nzarnivo-set: " << Texts::tr("nothing written")
                << "\n";
            return BadInput;
        }
    }
    const FolderArtwork folderArtwork = artworkFor(folder, artwork);
    // Artwork joins the question pictures in one list, so both go through the same write under the
    // same --force, and the count printed at the end includes both.
    const QList<PictureFile> files = encodeQuestionImages(drawn.questions) + folderArtwork.files;
    const FolderWrite write = writePictureFiles(folder, files, parser.isSet(force));
    // These lines are printed whether or not the write itself then failed.
    for (const QString &line : write.recovered)
        err << "zarnivo-set: " << line << "\n";
    if (const auto &failure = write.failure) {
        // A failure may run over several lines; each gets the program's name in front, like the
        // other messages.
        for (const QString &line : failure->split(QLatin1Char('\n')))
            err << "zarnivo-set: " << line << "\n";
        // By now the proof sheet is already on disk and is not taken back, so the user is told
        // that it exists despite the failure.
        if (!proofSheet.isEmpty())
            err << "zarnivo-set: "
                << Texts::tr("the proof sheet %1 was written all the same").arg(proofSheet) << "\n";
        return BadInput;
    }
    // The report of success goes to standard output, while refusals and faults go to standard
    // error, so a script can tell them apart.
    QTextStream out(stdout);
    out << "zarnivo-set: "
        << Texts::tr("%n pictures written into %1", nullptr, int(files.size())).arg(folder) << "\n";
    for (const QString &kept : folderArtwork.kept)
        out << "zarnivo-set: " << keptArtworkText(kept) << "\n";
    if (!proofSheet.isEmpty())
        out << "zarnivo-set: " << Texts::tr("proof sheet written to %1").arg(proofSheet) << "\n";
    return Written;
}
