// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFolder.h"
#include "QuestionPictures.h"
#include "QuestionSet.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

enum ExitStatus { Written = 0, BadInput = 1, Usage = 2 };

void printErrors(QTextStream &err, const QString &source, const QList<SourceError> &errors)
{
    for (const SourceError &error : errors)
        err << source << ":" << error.line << ": " << error.message << "\n";
    err << "zarnivo-set: nothing written\n";
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a GUI application, but nothing is shown: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the 240 question pictures of a Zarnivo test from a question-set text."));
    parser.addHelpOption();
    const QCommandLineOption force(QStringLiteral("force"),
                                   QStringLiteral("Replace question pictures already in the "
                                                  "folder."));
    parser.addOption(force);
    parser.addPositionalArgument(QStringLiteral("source"),
                                 QStringLiteral("The question-set text (UTF-8)."));
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("The folder the pictures go into."));
    parser.process(application);

    QTextStream err(stderr);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2) {
        err << "zarnivo-set: give a question-set text and a folder; see --help\n";
        return Usage;
    }
    const QString &source = arguments[0];
    const QString &folder = arguments[1];
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "zarnivo-set: cannot read " << source << ": " << file.errorString() << "\n";
        return Usage;
    }

    const QuestionSet set = QuestionSet::parse(file.readAll());
    if (!set.isValid()) {
        printErrors(err, source, set.errors());
        return BadInput;
    }
    const DrawnSet drawn = drawQuestionSet(set);
    if (!drawn.errors.isEmpty()) {
        printErrors(err, source, drawn.errors);
        return BadInput;
    }
    if (const auto failure = writePictureFiles(folder, drawn.files, parser.isSet(force))) {
        err << "zarnivo-set: " << *failure << "\n";
        return BadInput;
    }
    QTextStream(stdout) << "zarnivo-set: " << drawn.files.size() << " pictures written into "
                        << folder << "\n";
    return Written;
}
