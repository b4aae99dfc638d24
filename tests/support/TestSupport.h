// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FailureReporter.h"
#include "JpegWriter.h"
#include "ProgramWindows.h"
#include "RandomSource.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <deque>
#include <map>


// Makes the error box the failure reporter and collects what it would show, for as long as it
// lives, instead of opening a box.
class ErrorRecorder
{
public:
    ErrorRecorder();
    ~ErrorRecorder();
    ErrorRecorder(const ErrorRecorder &) = delete;
    ErrorRecorder &operator=(const ErrorRecorder &) = delete;

    const QStringList &messages() const { return m_messages; }
    // The messages so far, then forgets them.
    QStringList take();

private:
    ScopedFailureReporter m_reporter;
    QStringList m_messages;
};

// A fresh temporary folder that is the working directory for as long as this lives.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    void writeBytes(const QString &name, const QByteArray &bytes) const;
    // A picture of one colour, encoded with libjpeg.
    void writePicture(const QString &name, QSize size, const QColor &colour = Qt::white,
                      const JpegOptions &options = {}) const;
    // All eight files of question `question`, at their design sizes.
    void writeQuestion(int question) const;
    // The 240 files of a whole question set.
    void writeQuestionSet() const;
    void remove(const QString &name) const;

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// A picture of one colour with a different colour in each corner, so cut-offs show.
QImage markedPicture(QSize size, const QColor &colour);

// What a command-line tool did: its exit status (-1 when it did not end normally) and output.
struct ToolRun
{
    int status = -1;
    QString out;
    QString err;
};

// Runs `program` in the working directory, in this process's environment with `settings` added,
// and waits for it to end.
ToolRun runTool(const QString &program, const QStringList &arguments,
                const QStringList &settings = {});

// Everything in a folder, hidden entries too: each name with its kind and bytes or link target.
QStringList folderSnapshot(const QString &folder);

// A random source that gives the values it was told, then 0 for ever. Every draw must be over the
// range the program draws from at that point, told or not: after a reseed, the 20 questions of a
// test from the pool left (30, 29, ...), and then, as before any reseed, a slot of the correct
// tile (7). A draw over another range ends the test program with the two ranges.
class ScriptedRandom final : public RandomSource
{
public:
    void reseedFromClock() override;
    int below(int n) override;

    void push(std::initializer_list<int> values) { m_values.insert(m_values.end(), values); }
    int reseeds() const { return m_reseeds; }

private:
    int expectedRange() const;

    std::deque<int> m_values;
    int m_reseeds = 0;
    int m_drawsSinceReseed = 0;
};

// The program's three windows over a complete question set in a scratch working folder, the
// main window shown, and the draw scripted: with nothing pushed, every pick is the first.
class RunningProgram
{
public:
    RunningProgram();

    ScratchFolder &folder() { return m_folder; }
    ScriptedRandom &random() { return m_random; }

private:
    ScratchFolder m_folder;
    ScriptedRandom m_random;
    ProgramWindows m_windows;
};

// Replacements of lines of a text: line number (from 1) → the lines that stand there instead
// (none deletes it).
using LineEdits = std::map<int, QByteArrayList>;

// The source of a valid question set of `questions` questions, one entry a line with no blank
// lines, so question n stands on line 8(n − 1) + 1 and its answer k on the line after it plus
// k − 1, with `edits` made.
QByteArray questionSetText(int questions, const LineEdits &edits = {});

// Faults as "line: message", for comparing them as one list.
template <typename Error>
QStringList errorLines(const QList<Error> &errors)
{
    QStringList lines;
    for (const Error &error : errors)
        lines << QStringLiteral("%1: %2").arg(error.line).arg(error.message);
    return lines;
}
