// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include "ErrorBox.h"
#include "Matem1.h"
#include "PictureKinds.h"
#include "PicturePlaces.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include <utility>

// Gives tests a controlled setting for the program: errors caught in a list, a scratch working
// folder filled with encoded pictures, scripted draws, and windows built over them. The error
// presenter and the working directory belong to the whole process, so the two classes that change
// them put them back in their destructors. The scripted source follows the program's draws by
// counting from the last reseed. The free functions run tools, list folders and build set texts
// whose results tests can compare.
ErrorRecorder::ErrorRecorder()
    : m_reporter(ErrorBox::show)
{
    ErrorBox::setPresenter([this](const QString &text) { m_messages.append(text); });
}

ErrorRecorder::~ErrorRecorder()
{
    // The presenter holds `this`, so it has to go before the message list does.
    ErrorBox::setPresenter({});
}

QStringList ErrorRecorder::take()
{
    return std::exchange(m_messages, {});
}

ScratchFolder::ScratchFolder()
    : m_previous(QDir::currentPath())
{
    // On failure QVERIFY returns from the constructor here, leaving the working directory
    // unchanged.
    QVERIFY(m_dir.isValid());
    QDir::setCurrent(m_dir.path());
}

ScratchFolder::~ScratchFolder()
{
    // Runs before m_dir is destroyed, so the process has left the folder when it is deleted.
    QDir::setCurrent(m_previous);
}

void ScratchFolder::writeBytes(const QString &name, const QByteArray &bytes) const
{
    QFile file(filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void ScratchFolder::writePicture(const QString &name, QSize size, const QColor &colour,
                                 const JpegOptions &options) const
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    writeBytes(name, encodeJpeg(image, options));
}

void ScratchFolder::writeQuestion(int question) const
{
    using namespace PicturePlaces;
    writePicture(questionFile(question), QuestionPicture.design, Qt::white);
    for (int answer = 1; answer <= AnswerFileCount; ++answer)
        writePicture(answerFile(question, answer), AnswerTile.design, Qt::white);
}

void ScratchFolder::writeQuestionSet() const
{
    for (int question = 1; question <= PicturePlaces::QuestionCount; ++question)
        writeQuestion(question);
}

void ScratchFolder::remove(const QString &name) const
{
    QFile::remove(filePath(name));
}

QImage markedPicture(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    QPainter painter(&image);
    const QSize mark(8, 8);
    painter.fillRect(QRect(QPoint(0, 0), mark), Qt::red);
    painter.fillRect(QRect(QPoint(size.width() - 8, 0), mark), Qt::green);
    painter.fillRect(QRect(QPoint(0, size.height() - 8), mark), Qt::blue);
    painter.fillRect(QRect(QPoint(size.width() - 8, size.height() - 8), mark), Qt::black);
    return image;
}

ToolRun runTool(const QString &program, const QStringList &arguments, const QStringList &settings)
{
    QProcess tool;
    // The tools speak the language of the system: English, unless the test says otherwise.
    tool.setEnvironment(QProcess::systemEnvironment() + QStringList{"LC_ALL=C.UTF-8"} + settings);
    tool.start(program, arguments);
    // Also false when the program could not be started or outlasts the default 30 seconds; the
    // status is then -1 and both outputs are empty.
    if (!tool.waitForFinished())
        return {};
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

QStringList folderSnapshot(const QString &folder)
{
    QStringList entries;
    const QDir dir(folder);
    for (const QFileInfo &entry : dir.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile file(entry.filePath());
        // Links are tested first, since isDir() and isFile() look at the target. A pipe is never
        // opened, which could block: it is "other", as is a file that cannot be read.
        const QString content = entry.isSymLink() ? "link to " + entry.symLinkTarget()
                                : entry.isDir()   ? "folder"
                                : entry.isFile() && file.open(QIODevice::ReadOnly)
                                    ? "file " + file.readAll().toHex()
                                    : "other";
        entries << entry.fileName() + ": " + content;
    }
    return entries;
}

void ScriptedRandom::reseedFromClock()
{
    ++m_reseeds;
    m_drawsSinceReseed = 0;
}

int ScriptedRandom::expectedRange() const
{
    using namespace PicturePlaces;
    // After a reseed, draw 0 is over 30, draw 1 over 29 and draw 19 over 11; from draw 20 on the
    // range is 7.
    if (m_reseeds > 0 && m_drawsSinceReseed < QuestionsPerTest)
        return QuestionCount - m_drawsSinceReseed;
    return AnswerFileCount;
}

int ScriptedRandom::below(int n)
{
    if (n != expectedRange())
        qFatal("a draw over 0..%d where the program draws over 0..%d", n - 1, expectedRange() - 1);
    // Counted after the check above, which needs the number of draws made before this one.
    ++m_drawsSinceReseed;
    if (m_values.empty())
        return 0;
    const int value = m_values.front();
    m_values.pop_front();
    if (value < 0 || value >= n)
        qFatal("scripted value %d is outside 0..%d", value, n - 1);
    return value;
}

RunningProgram::RunningProgram()
{
    PictureKinds::registerAll();
    QApplication::setApplicationName(QStringLiteral("Zarnivo"));
    // The windows already exist here, but the files must be in place before F1 is shown.
    m_folder.writeQuestionSet();
    F1->setRandomSource(m_random);
    F1->show();
    QVERIFY(QTest::qWaitForWindowExposed(F1));
}

QByteArray questionSetText(int questions, const LineEdits &edits)
{
    QByteArrayList lines;
    for (int n = 1; n <= questions; ++n) {
        lines << "Q: q" + QByteArray::number(n);
        for (int k = 1; k <= PicturePlaces::AnswerFileCount; ++k)
            lines << "A: a" + QByteArray::number(k);
    }
    // Goes from the last edit to the first, so lines added or removed do not shift the numbers of
    // edits still to come.
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        const int index = edit->first - 1;
        lines.remove(index);
        for (qsizetype i = 0; i < edit->second.size(); ++i)
            lines.insert(index + i, edit->second[i]);
    }
    return lines.join('\n') + '\n';
}
