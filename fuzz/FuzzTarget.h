// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// What a fuzz target feeds its inputs to. FuzzTarget.cpp holds libFuzzer's entry points: the
// target is made once, on the offscreen platform, before the first input, and lives until the
// process exits (libFuzzer ends the run with exit()); ReplayMain.cpp drives the same entry points
// in ordinary builds.
class FuzzTarget
{
public:
    virtual ~FuzzTarget() = default;

    virtual void feed(QByteArrayView input) = 0;

protected:
    // `name` begins the messages of a target that cannot go on; `inputName` is the name of the
    // input's file in a temporary folder of the target's own.
    FuzzTarget(const char *name, const QString &inputName);

    QString folder() const { return m_folder.path(); }
    // A full name, so that libFuzzer's relative corpus and artifact paths keep working.
    QString inputFile() const { return m_folder.filePath(m_inputName); }
    // Writes `input` as a new inputFile().
    void writeInput(QByteArrayView input) const;
    // Ends the run: a target that cannot do its work must not pass for one that finds nothing.
    [[noreturn]] void fail(const char *why) const;

private:
    const char *m_name;
    QString m_inputName;
    QTemporaryDir m_folder;
};

// Each fuzz target's own: makes its target from libFuzzer's command line, which the target may
// keep (the arguments live until the process exits).
std::unique_ptr<FuzzTarget> makeFuzzTarget(int &argc, char **argv);
