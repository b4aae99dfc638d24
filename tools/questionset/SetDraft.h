// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QuestionPictures.h"
#include "QuestionSet.h"
#include "TestArtwork.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// A question set as the teacher writes it, read again after every change: every fault
// zarnivo-set would report, in the text and in its pictures; the question each line belongs to;
// and each question's pictures exactly as zarnivo-set writes them. Each text is measured and
// drawn once, so after a change only the pictures whose text changed are drawn again.
class SetDraft
{
public:
    enum class QuestionState { Missing, Incomplete, Complete };

    struct Picture
    {
        PlannedPicture planned;
        QByteArray jpeg; // empty when the picture or its line has a fault
        std::optional<SourceError> fault;
        // The line's text is at fault already, so it is not drawn at all.
        bool lineAtFault = false;
    };

    // Reads the whole text again, its picture files named from `pictureFolder` (the folder of
    // the text; the current one when empty). Needs a QGuiApplication for the fonts.
    void update(const QByteArray &utf8, const QString &pictureFolder = {});

    // In line order, the faults of the text, then within a line those of its pictures.
    const QList<SourceError> &faults() const { return m_faults; }
    const QuestionSet &set() const { return m_set; }
    // The test's two artwork pictures as the text says, drawn again only when its words change.
    const TestArtwork &artwork() const { return m_artwork; }
    const QList<Question> &questions() const { return m_set.questions(); }
    // The question, counted from 0, that `line` belongs to: from its "Q:" line to the line before
    // the next question's; -1 above the first.
    int questionAt(int line) const;
    // Missing past the last question written; Complete with no fault on any of its lines.
    QuestionState stateOf(int index) const;
    // The question picture and the answer pictures of the question counted from 0.
    QList<Picture> picturesOf(int index);

private:
    // A question's pictures, the key of each, the key of them all, under which they are drawn,
    // and the fault measured for each.
    struct PlannedQuestion
    {
        QList<PlannedPicture> pictures;
        QStringList pictureKeys;
        QString key;
        QList<std::optional<SourceError>> faults;
        quint64 lastUpdate = 0; // the update that last found the question in the text
    };

    const PlannedQuestion &plannedOf(int index);
    PlannedQuestion plan(const Question &question, int number);
    static QString wordsOf(const Question &question, int number);
    static QString keyOf(const PlannedPicture &picture);
    void updateArtwork();
    // Whether the text of `line` is at fault, as a line of the set or of its artwork.
    bool lineAtFault(int line) const;
    std::optional<SourceError> measuredFault(const PlannedPicture &picture, const QString &key);
    void forgetOldPlans(qsizetype pictureCount);
    static std::optional<SourceError> movedTo(std::optional<SourceError> fault,
                                              const PlannedPicture &picture);

    LineReadings m_readings;
    QuestionSet m_set;
    QList<SourceError> m_faults;
    QSet<int> m_faultyQuestions; // counted from 1, with 0 for the set as a whole
    // By picture kind and text, the measured ones; by the texts of a question's pictures, the
    // files drawn of them.
    QHash<QString, std::optional<SourceError>> m_measured;
    QHash<QString, QList<QByteArray>> m_drawn;
    QHash<QString, PlannedQuestion> m_planned; // by wordsOf()
    quint64 m_updates = 0;
    std::optional<QString> m_artworkKey; // the words and lines m_artwork was drawn from
    TestArtwork m_artwork;
};
