// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormulaTree.h"
#include "PicturePlaces.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// A piece of a question set's source, a formula, a sentence or a teacher's own picture, with
// the line it was written on, so that every fault can name its line.
struct SourceText
{
    // As the picture shows it, on one line: "sin(π/2 + α)", "picture: map.png", or a sentence
    // over a picture, "За графіком знайдіть швидкість. picture: graph.png".
    QString text;
    int line = 0;
    FormulaNode formula; // what the picture shows, when it is no picture file; or its sentence
    QString picture;     // the path of the picture file, when it is one

    bool isPicture() const { return !picture.isEmpty(); }
    // A picture with a sentence above it.
    bool hasCaption() const { return isPicture() && !formula.isEmptyRow(); }
};
// Its members all move in memory as they are, so a list of answers grows without copies.
Q_DECLARE_TYPEINFO(SourceText, Q_RELOCATABLE_TYPE);

// Where a question's pictures carry equals signs, as a comment line of the set says:
// "# equals: auto" (the start), "# equals: on" or "# equals: off", for the questions after it.
enum class EqualsSigns {
    Automatic, // when the question is a formula that states no relation of its own, it ends in
               // "=", and its answers that are formulas stating none begin with "="
    On,        // on every question and answer that is no picture file
    Off,       // on none
};

// A comment line of the set that says what the test's own artwork shows, its words as typed:
// "# title: Формули зведення" has "Формули зведення".
struct ArtworkLine
{
    QString text; // empty when the set has no such line
    int line = 0;
};

// The words of the test's own lower title banner and about picture, from the comment lines
// "# title:", "# subtitle:" (the topic, the class) and "# author:" (the teacher, the school),
// each given once anywhere in the set. Without a title the test has the sample's artwork.
struct ArtworkSource
{
    ArtworkLine title;
    ArtworkLine subtitle;
    ArtworkLine author;

    bool isEmpty() const { return title.text.isEmpty(); }
};

struct SourceError
{
    int line = 0; // 0 for the source as a whole
    QString message;
    // The question whose lines hold the fault, counted from 1; 0 for a fault of the whole set.
    int question = 0;

    // The order faults are reported and shown in.
    static bool inLineOrder(const SourceError &a, const SourceError &b) { return a.line < b.line; }
};

// What one line of a question set's source is, and where its text starts after the "Q:" or "A:".
struct SourceLine
{
    enum class Kind { Blank, Comment, Question, Answer, Unknown };

    static SourceLine of(const QString &line);

    Kind kind = Kind::Blank;
    qsizetype textStart = 0; // of a question or answer, else 0
};

struct Question
{
    SourceText leftSide;
    QList<SourceText> answers; // the first one is the right one
    EqualsSigns equals = EqualsSigns::Automatic;
};

// What the lines of a text were read as, and what its picture files were found to be, kept from
// one reading of a text to the next: a text read again after a change then reads only the lines
// that changed, and a picture file again only when the file changed. The teacher's editor reads
// its text after every keystroke.
class LineReadings
{
public:
    LineReadings();
    ~LineReadings();
    LineReadings(const LineReadings &) = delete;
    LineReadings &operator=(const LineReadings &) = delete;

private:
    friend class QuestionSet;
    struct Kept;
    std::unique_ptr<Kept> m_kept;
};

// The 30 questions of a test, read from a teacher's UTF-8 text:
//
//     # a comment; blank lines are ignored
//     Q: sin(pi/2 + alpha)
//     A: cos alpha          <- the right answer comes first
//     A: -sin alpha
//     ...                   (seven answers in all)
//     # title: Формули зведення  <- the words of the test's own artwork (see ArtworkSource)
//     A: picture: graph.png <- a picture file, named from the set's own folder
//     Q: За графіком знайдіть швидкість. picture: graph.png
//                           <- a sentence with the picture under it
//
// Texts are read by parseFormula(), so "pi/2", "\frac{\pi}{2}" and "π/2" are the same text,
// after shownText(), so a text is what its picture shows: two texts that would look the same
// are the same, and a control character is refused. Limits keep the work bounded before
// anything is measured or drawn.
class QuestionSet
{
public:
    static constexpr int QuestionCount = PicturePlaces::QuestionCount;
    static constexpr int AnswerCount = PicturePlaces::AnswerFileCount;
    static constexpr qsizetype MaxSourceBytes = 1024 * 1024;
    static constexpr qsizetype MaxLineBytes = 1000;
    static constexpr qsizetype MaxTextLength = 200; // far more than a picture can hold legibly

    // Reads the whole source and collects every fault in it, in line order. Picture files are
    // named relative to `pictureFolder`, the folder of the source file (the current one when
    // empty).
    static QuestionSet parse(const QByteArray &utf8, const QString &pictureFolder = {});
    // The same, the lines and picture files that are as they were when `kept` last read a text
    // not read again.
    static QuestionSet parse(const QByteArray &utf8, const QString &pictureFolder,
                             LineReadings &kept);
    // Why a source over MaxSourceBytes is refused.
    static QString tooLargeText();

    bool isValid() const { return m_errors.isEmpty(); }
    const QList<SourceError> &errors() const { return m_errors; }
    const QList<Question> &questions() const { return m_questions; }
    const ArtworkSource &artwork() const { return m_artwork; }

private:
    QList<Question> m_questions;
    ArtworkSource m_artwork;
    QList<SourceError> m_errors;
};
