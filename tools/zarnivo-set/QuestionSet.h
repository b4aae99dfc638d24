// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/PicturePlaces.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A piece of a question set's source: the text as the pictures show it, and the line it was
// written on, so that every fault can name its line.
struct SourceText
{
    QString text;
    int line = 0;
};

struct SourceError
{
    int line = 0; // 0 for the source as a whole
    QString message;
    // The question whose lines hold the fault, counted from 1; 0 for a fault of the whole set.
    int question = 0;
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
};

// The 30 questions of a test, read from a teacher's UTF-8 text:
//
//     # a comment; blank lines are ignored
//     Q: sin(pi/2 + alpha)
//     A: cos alpha          <- the right answer comes first
//     A: -sin alpha
//     ...                   (seven answers in all)
//
// Texts are taken through spelledMath(), so "pi/2" and "π/2" are the same text, and through
// shownText(), so a text is what its picture shows: two texts that would look the same are the
// same, and a control character is refused. Limits keep the work bounded before anything is
// measured or drawn.
class QuestionSet
{
public:
    static constexpr int QuestionCount = PicturePlaces::QuestionCount;
    static constexpr int AnswerCount = PicturePlaces::AnswerFileCount;
    static constexpr qsizetype MaxSourceBytes = 1024 * 1024;
    static constexpr qsizetype MaxLineBytes = 1000;
    static constexpr qsizetype MaxTextLength = 200; // far more than a picture can hold legibly

    // Reads the whole source and collects every fault in it, in line order.
    static QuestionSet parse(const QByteArray &utf8);
    // Why a source over MaxSourceBytes is refused.
    static QString tooLargeText();

    bool isValid() const { return m_errors.isEmpty(); }
    const QList<SourceError> &errors() const { return m_errors; }
    const QList<Question> &questions() const { return m_questions; }

private:
    QList<Question> m_questions;
    QList<SourceError> m_errors;
};
