// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to what reads a teacher's files: as the text of a question set, parsed
// with a picture folder that holds the same bytes as a picture, and as a teacher's picture,
// checked and read into a question's and an answer's frame. The SVG reader above all: a drawing
// is looked through, inflated and drawn. libFuzzer's entry points; ReplayMain.cpp drives them in
// ordinary builds.

#include "QuestionSet.h"
#include "TeacherPicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QSize>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The frames of a question's picture and of an answer's, inside their borders.
constexpr QSize QuestionRoom(497, 105);
constexpr QSize AnswerRoom(334, 54);

class TeacherFiles
{
public:
    TeacherFiles(int &argc, char **argv)
        : m_application(argc, argv)
    {
        if (!m_folder.isValid()) {
            std::fprintf(stderr, "authoring fuzzer: cannot make a folder for the input file\n");
            std::abort();
        }
    }

    void feed(const std::uint8_t *data, std::size_t size)
    {
        const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
        writePicture(bytes);
        QuestionSet::parse(bytes, m_folder.path());
        const QString picture = m_folder.filePath(QStringLiteral("picture"));
        if (pictureFault(picture))
            return;
        readPicture(picture, QuestionRoom);
        readPicture(picture, AnswerRoom);
    }

private:
    // Under the name the seeds' texts give their pictures.
    void writePicture(const QByteArray &bytes)
    {
        const QString name = m_folder.filePath(QStringLiteral("picture"));
        QFile::remove(name);
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "authoring fuzzer: cannot write the input file\n");
            std::abort();
        }
    }

    QGuiApplication m_application;
    QTemporaryDir m_folder;
};

TeacherFiles *files = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process exits: libFuzzer ends the run with exit().
    static TeacherFiles instance(*argc, *argv);
    files = &instance;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    files->feed(data, size);
    return 0;
}
