// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetDraft.h"

#include <algorithm>

void SetDraft::update(const QByteArray &utf8, const QString &pictureFolder)
{
    m_set = QuestionSet::parse(utf8, pictureFolder);
    m_faults = m_set.errors();
    updateArtwork();
    m_faults += m_artwork.errors;
    // Rebuilt from the texts that are still there, so what the teacher typed on the way is
    // forgotten.
    // A line whose text is at fault already is not measured as a picture as well.
    m_faultyLines.clear();
    for (const SourceError &fault : m_faults)
        m_faultyLines.insert(fault.line);
    QHash<QString, std::optional<SourceError>> measured;
    for (qsizetype index = 0; index < questions().size(); ++index) {
        for (const PlannedPicture &picture :
             picturesOfQuestion(questions()[index], int(index + 1))) {
            if (m_faultyLines.contains(picture.line))
                continue;
            if (const auto fault = faultOf(picture, measured))
                m_faults.append(*fault);
        }
    }
    m_measured = std::move(measured);
    QSet<QString> questionKeys;
    for (qsizetype index = 0; index < questions().size(); ++index)
        questionKeys.insert(keyOf(picturesOfQuestion(questions()[index], int(index + 1))));
    m_drawn.removeIf([&](const auto &entry) { return !questionKeys.contains(entry.key()); });
    std::stable_sort(m_faults.begin(), m_faults.end(),
                     [](const SourceError &a, const SourceError &b) { return a.line < b.line; });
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
    const bool faulty =
        std::any_of(m_faults.cbegin(), m_faults.cend(),
                    [index](const SourceError &f) { return f.question == index + 1; });
    return faulty ? QuestionState::Incomplete : QuestionState::Complete;
}

QList<SetDraft::Picture> SetDraft::picturesOf(int index)
{
    const QList<PlannedPicture> planned = picturesOfQuestion(questions()[index], index + 1);
    // A question's answers are set alike, so they are drawn together, again when any changes.
    const QString key = keyOf(planned);
    auto drawn = m_drawn.find(key);
    if (drawn == m_drawn.end()) {
        QList<QByteArray> files;
        for (const DrawnPicture &picture : drawQuestionPictures(planned))
            files.append(encodedPicture(picture.image));
        drawn = m_drawn.insert(key, files);
    }
    QList<Picture> pictures;
    for (qsizetype i = 0; i < planned.size(); ++i) {
        if (m_faultyLines.contains(planned[i].line)) {
            pictures.append({planned[i], {}, {}, true});
            continue;
        }
        Picture picture{planned[i], {}, faultOf(planned[i], m_measured)};
        if (!picture.fault)
            picture.jpeg = drawn->value(i);
        pictures.append(std::move(picture));
    }
    return pictures;
}

QString SetDraft::keyOf(const QList<PlannedPicture> &pictures)
{
    QString key;
    for (const PlannedPicture &picture : pictures)
        key += keyOf(picture) + QChar(u'\x1f');
    return key;
}

// A picture file is known by its path, which moves with the text's folder.
QString SetDraft::keyOf(const PlannedPicture &picture)
{
    return (picture.kind == PlannedPicture::Kind::Question ? QLatin1Char('Q') : QLatin1Char('A')) +
           picture.text + QLatin1Char('\n') + picture.source.picture;
}

// The fault measured before for the same kind and text, moved to where the text stands now.
std::optional<SourceError>
SetDraft::faultOf(const PlannedPicture &picture,
                  QHash<QString, std::optional<SourceError>> &measured) const
{
    const QString key = keyOf(picture);
    auto known = measured.find(key);
    if (known == measured.end()) {
        const auto earlier = m_measured.constFind(key);
        known =
            measured.insert(key, earlier != m_measured.cend() ? *earlier : pictureFault(picture));
    }
    std::optional<SourceError> fault = *known;
    if (fault) {
        fault->line = picture.line;
        fault->question = picture.question;
    }
    return fault;
}
