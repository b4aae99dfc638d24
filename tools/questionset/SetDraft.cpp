// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetDraft.h"

#include <algorithm>

void SetDraft::update(const QByteArray &utf8, const QString &pictureFolder)
{
    m_set = QuestionSet::parse(utf8, pictureFolder, m_readings);
    m_faults = m_set.errors();
    updateArtwork();
    m_faults += m_artwork.errors;
    ++m_updates;
    qsizetype pictureCount = 0;
    for (qsizetype index = 0; index < questions().size(); ++index) {
        const PlannedQuestion &question = plannedOf(int(index));
        for (qsizetype i = 0; i < question.pictures.size(); ++i) {
            const PlannedPicture &picture = question.pictures[i];
            // A line whose text is at fault already is not measured as a picture as well.
            if (lineAtFault(picture.line))
                continue;
            if (const auto fault = movedTo(question.faults[i], picture))
                m_faults.append(*fault);
        }
        pictureCount += question.pictures.size();
    }
    forgetOldPlans(pictureCount);
    QSet<QString> questionKeys;
    for (const PlannedQuestion &question : std::as_const(m_planned))
        if (question.lastUpdate == m_updates)
            questionKeys.insert(question.key);
    m_drawn.removeIf([&](const auto &entry) { return !questionKeys.contains(entry.key()); });
    m_faultyQuestions.clear();
    for (const SourceError &fault : std::as_const(m_faults))
        m_faultyQuestions.insert(fault.question);
    // The set's own faults are in line order already, and mostly all there is.
    if (m_faults.size() > m_set.errors().size())
        std::stable_sort(m_faults.begin(), m_faults.end(), SourceError::inLineOrder);
}

// The artwork lines usually head the text, so typing below them draws nothing again.
void SetDraft::updateArtwork()
{
    QString key;
    for (const ArtworkLine *line :
         {&m_set.artwork().title, &m_set.artwork().subtitle, &m_set.artwork().author})
        key += QString::number(line->line) + QLatin1Char(':') + line->text + QChar(u'\x1f');
    if (key == m_artworkKey)
        return;
    m_artwork = testArtwork(m_set.artwork());
    m_artworkKey = key;
}

bool SetDraft::lineAtFault(int line) const
{
    const QList<SourceError> &faults = m_set.errors();
    const auto at = std::lower_bound(faults.cbegin(), faults.cend(), SourceError{line, {}, 0},
                                     SourceError::inLineOrder);
    return (at != faults.cend() && at->line == line) ||
           std::any_of(m_artwork.errors.cbegin(), m_artwork.errors.cend(),
                       [line](const SourceError &fault) { return fault.line == line; });
}

int SetDraft::questionAt(int line) const
{
    const auto after = std::upper_bound(
        questions().cbegin(), questions().cend(), line,
        [](int line, const Question &question) { return line < question.leftSide.line; });
    return int(after - questions().cbegin()) - 1;
}

SetDraft::QuestionState SetDraft::stateOf(int index) const
{
    if (index >= questions().size())
        return QuestionState::Missing;
    return m_faultyQuestions.contains(index + 1) ? QuestionState::Incomplete
                                                 : QuestionState::Complete;
}

QList<SetDraft::Picture> SetDraft::picturesOf(int index)
{
    const PlannedQuestion &question = plannedOf(index);
    const QList<PlannedPicture> &planned = question.pictures;
    // A question's answers are set alike, so they are drawn together, again when any changes.
    auto drawn = m_drawn.find(question.key);
    if (drawn == m_drawn.end()) {
        QList<QByteArray> files;
        for (const DrawnPicture &picture : drawQuestionPictures(planned))
            files.append(encodedPicture(picture.image));
        drawn = m_drawn.insert(question.key, files);
    }
    QList<Picture> pictures;
    for (qsizetype i = 0; i < planned.size(); ++i) {
        if (lineAtFault(planned[i].line)) {
            pictures.append({planned[i], {}, {}, true});
            continue;
        }
        Picture picture{planned[i], {}, movedTo(question.faults[i], planned[i])};
        if (!picture.fault)
            picture.jpeg = drawn->value(i);
        pictures.append(std::move(picture));
    }
    return pictures;
}

// Planned again only when the question's words or its number change; where its lines moved,
// its pictures move with them.
const SetDraft::PlannedQuestion &SetDraft::plannedOf(int index)
{
    const Question &question = questions()[index];
    const QString words = wordsOf(question, index + 1);
    auto known = m_planned.find(words);
    if (known == m_planned.end())
        known = m_planned.insert(words, plan(question, index + 1));
    known->lastUpdate = m_updates;
    for (qsizetype i = 0; i < known->pictures.size(); ++i) {
        const int line = i == 0 ? question.leftSide.line : question.answers[i - 1].line;
        if (std::as_const(known->pictures)[i].line != line) {
            known->pictures[i].line = line;
            known->pictures[i].source.line = line;
        }
    }
    return *known;
}

SetDraft::PlannedQuestion SetDraft::plan(const Question &question, int number)
{
    PlannedQuestion planned{picturesOfQuestion(question, number), {}, {}, {}};
    for (const PlannedPicture &picture : std::as_const(planned.pictures)) {
        planned.pictureKeys.append(keyOf(picture));
        planned.key += planned.pictureKeys.back() + QChar(u'\x1f');
        planned.faults.append(measuredFault(picture, planned.pictureKeys.back()));
    }
    return planned;
}

// Everything its pictures are planned from, its lines aside: its number, its equals signs, and
// the texts and picture files of the question and of the answers that have a picture.
QString SetDraft::wordsOf(const Question &question, int number)
{
    QString words = QString::number(number) + QLatin1Char(':') +
                    QString::number(int(question.equals)) + QChar(u'\x1f');
    const qsizetype answers =
        std::min<qsizetype>(question.answers.size(), QuestionSet::AnswerCount);
    for (qsizetype k = -1; k < answers; ++k) {
        const SourceText &source = k < 0 ? question.leftSide : question.answers[k];
        words += source.text + QChar(u'\x1e') + source.picture + QChar(u'\x1f');
    }
    return words;
}

// A picture file is known by its path, which moves with the text's folder.
QString SetDraft::keyOf(const PlannedPicture &picture)
{
    return (picture.kind == PlannedPicture::Kind::Question ? QLatin1Char('Q') : QLatin1Char('A')) +
           picture.text + QLatin1Char('\n') + picture.source.picture;
}

// Measured once for each kind and text, whichever question shows it.
std::optional<SourceError> SetDraft::measuredFault(const PlannedPicture &picture,
                                                   const QString &key)
{
    auto known = m_measured.constFind(key);
    if (known == m_measured.cend())
        known = m_measured.insert(key, pictureFault(picture));
    return *known;
}

// Rebuilt from the questions and texts that are still there once those gone outnumber them, so
// that what the teacher typed on the way is forgotten.
void SetDraft::forgetOldPlans(qsizetype pictureCount)
{
    if (m_planned.size() > 2 * questions().size() + 64)
        m_planned.removeIf(
            [this](const auto &entry) { return entry.value().lastUpdate != m_updates; });
    if (m_measured.size() <= 2 * pictureCount + 64)
        return;
    QHash<QString, std::optional<SourceError>> kept;
    for (const PlannedQuestion &question : std::as_const(m_planned))
        for (const QString &key : question.pictureKeys)
            kept.insert(key, m_measured.value(key));
    m_measured = std::move(kept);
}

// A fault measured for a text, moved to where the text stands now.
std::optional<SourceError> SetDraft::movedTo(std::optional<SourceError> fault,
                                             const PlannedPicture &picture)
{
    if (fault) {
        fault->line = picture.line;
        fault->question = picture.question;
    }
    return fault;
}
