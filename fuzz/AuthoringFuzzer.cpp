// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to what reads a teacher's files: as the text of a question set, parsed
// with a picture folder that holds the same bytes as a picture, and as a teacher's picture,
// checked and read into a question's and an answer's frame. The SVG reader above all: a drawing
// is looked through, inflated and drawn.

#include "FuzzTarget.h"
#include "QuestionSet.h"
#include "TeacherPicture.h"

#include <QGuiApplication>
#include <QSize>

namespace {

// The frames of a question's picture and of an answer's, inside their borders.
constexpr QSize QuestionRoom(497, 105);
constexpr QSize AnswerRoom(334, 54);

class TeacherFiles : public FuzzTarget
{
public:
    TeacherFiles(int &argc, char **argv)
        // Under the name the seeds' texts give their pictures.
        : FuzzTarget("authoring", QStringLiteral("picture"))
        , m_application(argc, argv)
    {}

    void feed(QByteArrayView input) override
    {
        writeInput(input);
        QuestionSet::parse(input.toByteArray(), folder());
        if (pictureFault(inputFile()))
            return;
        readPicture(inputFile(), QuestionRoom);
        readPicture(inputFile(), AnswerRoom);
    }

private:
    QGuiApplication m_application;
};

} // namespace

std::unique_ptr<FuzzTarget> makeFuzzTarget(int &argc, char **argv)
{
    return std::make_unique<TeacherFiles>(argc, argv);
}
