// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionSet.h"

#include "MathSpelling.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

// Texts that differ only in spacing look alike on a picture, so they count as the same.
QString comparisonKey(const QString &text)
{
    QString key = text;
    // With all whitespace gone, "2 x" and "2x" share a key. The key serves only for comparing; the
    // stored text keeps its spaces.
    key.removeIf([](QChar c) { return c.isSpace(); });
    return key;
}

// Remembers `value` under the text's key; returns the value remembered before, if any.
std::optional<int> remember(QHash<QString, int> &seen, const QString &text, int value)
{
    const QString key = comparisonKey(text);
    if (const auto earlier = seen.constFind(key); earlier != seen.cend())
        return *earlier;
    // Only a text's first appearance is stored, so a third copy is reported against the first, not
    // the second.
    seen.insert(key, value);
    return std::nullopt;
}

int lineCount(const QByteArray &utf8)
{
    // A final newline ends the last line and does not begin another: "a\nb" and "a\nb\n" both
    // count as 2, and empty input counts as 1.
    return std::max(1, int(utf8.count('\n')) + (utf8.endsWith('\n') ? 0 : 1));
}

// Builds up the questions and errors line by line in lists owned by the caller, which must outlive
// it. readLine() must be called in source order, then finish() once, because a question's answers
// can be counted only when the next question or the end is reached.
class Reader
{
public:
    Reader(QList<Question> &questions, QList<SourceError> &errors)
        : m_questions(questions)
        , m_errors(errors)
    {}

    void readLine(const QString &line, int number);
    void finish(int lastLine);

private:
    void startQuestion(const QString &text, int line);
    void addAnswer(const QString &text, int line);
    void closeQuestion();
    void fail(int line, const QString &message) { m_errors.append({line, message}); }

    QList<Question> &m_questions;
    QList<SourceError> &m_errors;
    // Set by the first question and never reset; until then m_questions is empty and last() must
    // not be called on it.
    bool m_inQuestion = false;
    // Maps each question's key to its line, over the whole set.
    QHash<QString, int> m_questionLines;
    // Maps each answer's key to its number within the current question; cleared for each new one,
    // so different questions may share an answer.
    QHash<QString, int> m_answerNumbers;
};

void Reader::readLine(const QString &line, int number)
{
    // Matched against the trimmed line. Either case and spaces before the colon are accepted: "q :
    // x" gives "q" and " x".
    static const QRegularExpression entry(QStringLiteral("^([QqAa])\\s*:(.*)$"));
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return;
    const QRegularExpressionMatch match = entry.match(trimmed);
    if (!match.hasMatch()) {
        fail(number, QStringLiteral("expected \"Q: question\", \"A: answer\", a comment "
                                    "starting with \"#\" or a blank line"));
        return;
    }
    const QString text = spelledMath(match.captured(2).simplified());
    if (match.captured(1).compare(QLatin1String("Q"), Qt::CaseInsensitive) == 0)
        startQuestion(text, number);
    else
        addAnswer(text, number);
}

void Reader::startQuestion(const QString &text, int line)
{
    // Must come before the append, since closeQuestion() looks at the last question in the list.
    closeQuestion();
    m_inQuestion = true;
    m_answerNumbers.clear();
    // Added even when empty or one too many, so that the answers below it attach to it and later
    // numbers stay right.
    m_questions.append(Question{{text, line}, {}});
    const int number = int(m_questions.size());
    // Testing for equality reports the excess once, at the first question over the limit, and not
    // again for each one after it.
    if (number == QuestionSet::QuestionCount + 1)
        fail(line, QStringLiteral("question %1: a set holds exactly %2 questions")
                       .arg(number)
                       .arg(QuestionSet::QuestionCount));
    // An empty text is not remembered, so two empty questions are not also called duplicates.
    if (text.isEmpty()) {
        fail(line, QStringLiteral("question %1 is empty").arg(number));
        return;
    }
    if (const auto earlier = remember(m_questionLines, text, line))
        fail(line, QStringLiteral("question %1 is the same as the question on line %2")
                       .arg(number)
                       .arg(*earlier));
}

void Reader::addAnswer(const QString &text, int line)
{
    if (!m_inQuestion) {
        fail(line, QStringLiteral("an answer before the first question (\"Q: ...\")"));
        return;
    }
    QList<SourceText> &answers = m_questions.last().answers;
    // An empty or repeated answer still takes its place, so the question is not also reported as
    // having too few.
    answers.append({text, line});
    const int number = int(answers.size());
    const int question = int(m_questions.size());
    if (number == QuestionSet::AnswerCount + 1)
        fail(line, QStringLiteral("question %1 has more than %2 answers")
                       .arg(question)
                       .arg(QuestionSet::AnswerCount));
    if (text.isEmpty()) {
        fail(line, QStringLiteral("answer %1 of question %2 is empty").arg(number).arg(question));
        return;
    }
    if (const auto earlier = remember(m_answerNumbers, text, number))
        fail(line, QStringLiteral("answer %1 of question %2 is the same as answer %3")
                       .arg(number)
                       .arg(question)
                       .arg(*earlier));
}

void Reader::closeQuestion()
{
    if (!m_inQuestion)
        return;
    const Question &question = m_questions.last();
    // The fault is put on the question's own line, although it is found only later, when the
    // question closes.
    if (question.answers.size() < QuestionSet::AnswerCount)
        fail(question.leftSide.line, QStringLiteral("question %1 has %2 of its %3 answers")
                                         .arg(m_questions.size())
                                         .arg(question.answers.size())
                                         .arg(QuestionSet::AnswerCount));
}

void Reader::finish(int lastLine)
{
    // No further question follows the last one to close it, so its answers are counted here.
    closeQuestion();
    if (m_questions.size() < QuestionSet::QuestionCount)
        fail(lastLine, QStringLiteral("the set ends after %1 questions; it needs %2")
                           .arg(m_questions.size())
                           .arg(QuestionSet::QuestionCount));
}

} // namespace

QuestionSet QuestionSet::parse(const QByteArray &utf8)
{
    QuestionSet set;
    Reader reader(set.m_questions, set.m_errors);
    // The newline byte never occurs inside a longer UTF-8 character, so splitting before decoding
    // cuts none. A carriage return left at a line's end goes with the trimming in readLine().
    const QList<QByteArray> lines = utf8.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int number = int(index + 1);
        // A new decoder for each line keeps the error flag to that line, so bad bytes are reported
        // where they stand.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder(lines[index]);
        if (decoder.hasError())
            set.m_errors.append({number, QStringLiteral("not UTF-8 text; save the file as UTF-8")});
        reader.readLine(line, number);
    }
    reader.finish(lineCount(utf8));
    std::stable_sort(set.m_errors.begin(), set.m_errors.end(),
                     [](const SourceError &a, const SourceError &b) { return a.line < b.line; });
    return set;
}
