// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionSetFolder.h"

#include "BenchPictures.h"
#include "JpegWriter.h"
#include "Photograph.h"
#include "PicturePlaces.h"

#include <QFile>

#include <array>
#include <memory>
#include <stdexcept>

#include <unistd.h>

namespace {

// Makes eight JPEGs and gives them all the names of a question set through hard links. One index
// runs through everything: 0 is the question picture and 1 to 7 are the answers, in the texts, the
// stored names and m_files. The constructor writes every file before it links, since a hard link
// needs an existing target. shared() keeps one folder for each kind of picture.
constexpr int FileCount = 1 + PicturePlaces::AnswerFileCount;
constexpr QSize QuestionSize = PicturePlaces::QuestionPicture.design;
constexpr QSize AnswerSize = PicturePlaces::AnswerTile.design;
const QSize PhotographSize(4000, 3000);

QImage designPicture(int index)
{
    // The order is that of the file index. With a larger FileCount the missing texts would be null
    // pointers, with no compile error.
    static const std::array<const char *, FileCount> texts = {
        "sin(3π/2 − α) = ?", "−cos α", "cos α", "sin α", "−sin α", "tg α", "−ctg α", "ctg α"};
    return BenchPictures::formula(index == 0 ? QuestionSize : AnswerSize,
                                  QString::fromUtf8(texts.at(index)));
}

QString storedName(int index)
{
    return QStringLiteral("picture-%1.jpg").arg(index);
}

} // namespace

QuestionSetFolder::QuestionSetFolder(Pictures pictures)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    JpegOptions options;
    // Only the progressive kind changes the options; the design pictures are encoded with the
    // defaults, like the baseline photographs.
    options.progressive = pictures == Pictures::ProgressivePhotographs;
    for (int index = 0; index < FileCount; ++index) {
        const QImage image = pictures == Pictures::DesignSize
                                 ? designPicture(index)
                                 : photograph(PhotographSize, unsigned(index + 1));
        writeFile(index, encodeJpeg(image, options));
    }
    linkQuestions();
}

const QuestionSetFolder &QuestionSetFolder::shared(Pictures pictures)
{
    // The size must match the number of Pictures values, as at() throws for a kind beyond it. If
    // making a folder throws, its slot stays empty and the next call tries again.
    static std::array<std::unique_ptr<QuestionSetFolder>, 3> folders;
    std::unique_ptr<QuestionSetFolder> &folder = folders.at(size_t(pictures));
    if (!folder)
        folder = std::make_unique<QuestionSetFolder>(pictures);
    return *folder;
}

void QuestionSetFolder::writeFile(int index, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(storedName(index)));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    // Appended only after a full write, so the position in m_files equals the index as long as the
    // calls come in order.
    m_files.push_back(bytes);
}

void QuestionSetFolder::linkQuestions() const
{
    // Hard links: each name opens as a file of its own does, as in a teacher's folder, where a
    // symbolic link would cost the program an extra look-up at every open.
    const auto link = [this](int index, const QString &name) {
        // link() does not replace an existing name, so a name used twice would throw here. The
        // stored names and the links share one folder, and so one file system, as hard links
        // require.
        if (::link(QFile::encodeName(m_dir.filePath(storedName(index))).constData(),
                   QFile::encodeName(m_dir.filePath(name)).constData()) != 0)
            throw std::runtime_error("cannot link " + name.toStdString());
    };
    for (int question = 1; question <= PicturePlaces::QuestionCount; ++question) {
        link(0, PicturePlaces::questionFile(question));
        for (int answer = 1; answer <= PicturePlaces::AnswerFileCount; ++answer)
            link(answer, PicturePlaces::answerFile(question, answer));
    }
}
