// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionSet.h"

#include "FormulaParser.h"
#include "FormulaTree.h"
#include "ShownText.h"
#include "TeacherPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(QuestionSet)
};

// Remembers `value` under the look of what the picture shows; returns the value remembered
// before, if any.
std::optional<int> remember(QHash<QString, int> &seen, const SourceText &source, int value)
{
    const QString key =
        source.isPicture()
            ? QStringLiteral("picture:") + source.picture + QLatin1Char('\n') +
                  (source.hasCaption() ? lookAlikeKey(formulaText(source.formula)) : QString())
            : lookAlikeKey(source.text);
    if (const auto earlier = seen.constFind(key); earlier != seen.cend())
        return *earlier;
    seen.insert(key, value);
    return std::nullopt;
}

// The start of a line too long to decode whole, decoded leniently: it may not be UTF-8.
QString quotedStart(const QByteArray &line)
{
    constexpr qsizetype MostBytesPerCharacter = 4;
    return excerpt(QString::fromUtf8(line.left((ExcerptLength + 1) * MostBytesPerCharacter)));
}

int lineCount(const QByteArray &utf8)
{
    return std::max(1, int(utf8.count('\n')) + (utf8.endsWith('\n') ? 0 : 1));
}

class Reader
{
public:
    Reader(QList<Question> &questions, ArtworkSource &artwork, QList<SourceError> &errors,
           const QString &pictureFolder)
        : m_questions(questions)
        , m_artwork(artwork)
        , m_errors(errors)
        , m_pictureFolder(pictureFolder)
    {}

    void readLine(const QString &line, int number);
    // A fault on a line between a question and the next belongs to that question.
    void fail(int line, const QString &message)
    {
        m_errors.append({line, message, m_inQuestion ? int(m_questions.size()) : 0});
    }
    void finish(int lastLine);

private:
    void readComment(const QString &comment, int line);
    void readEquals(const QString &value, int line);
    void readArtworkLine(const QString &name, const QString &words, int line);
    // A fault of a line that belongs to no question, wherever it stands.
    void failSet(int line, const QString &message) { m_errors.append({line, message, 0}); }
    SourceText entry(const QString &typed, int line);
    SourceText pictureEntry(const QString &name, int line);
    SourceText captionedPictureEntry(const QString &caption, const QString &name, int line);
    void startQuestion(const SourceText &source);
    void addAnswer(const SourceText &source);
    void closeQuestion();

    QList<Question> &m_questions;
    ArtworkSource &m_artwork;
    QList<SourceError> &m_errors;
    QDir m_pictureFolder;
    EqualsSigns m_equals = EqualsSigns::Automatic;
    bool m_inQuestion = false;
    QHash<QString, int> m_questionLines;
    QHash<QString, int> m_answerNumbers;
};

void Reader::readLine(const QString &line, int number)
{
    const QString shown = shownText(line);
    const SourceLine source = SourceLine::of(shown);
    if (source.kind == SourceLine::Kind::Blank)
        return;
    if (source.kind == SourceLine::Kind::Comment) {
        readComment(shown.trimmed(), number);
        return;
    }
    // Refused, but still counted as what it is, so that the faults after it stay true.
    if (const auto control = firstControlCharacter(shown.trimmed()))
        fail(number, Texts::tr("a control character (%1) in \"%2\"; a picture cannot show it")
                         .arg(codePointName(*control), excerpt(shown.trimmed())));
    // Both tools read a line whole: a line or paragraph separator inside it is no line end.
    if (const auto separator = firstLineSeparator(shown))
        fail(number, Texts::tr("a line separator (%1) in \"%2\"; a question or an answer is one "
                               "line: put a space there")
                         .arg(codePointName(*separator), excerpt(shown.trimmed())));
    if (source.kind == SourceLine::Kind::Unknown) {
        fail(number, Texts::tr("expected \"Q: question\", \"A: answer\", a comment "
                               "starting with \"#\" or a blank line"));
        return;
    }
    const SourceText entered = entry(shown.mid(source.textStart).simplified(), number);
    if (source.kind == SourceLine::Kind::Question)
        startQuestion(entered);
    else
        addAnswer(entered);
}

// "# equals: on", "off" or "auto" sets the equals signs of the questions after it; "# title:",
// "# subtitle:" and "# author:" give the words of the test's artwork; any other comment is the
// teacher's own.
void Reader::readComment(const QString &comment, int line)
{
    static const QRegularExpression directive(
        QStringLiteral("^#\\s*(equals|title|subtitle|author)\\s*:\\s*(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = directive.match(comment);
    if (!match.hasMatch())
        return;
    const QString name = match.captured(1).toLower();
    if (name == QLatin1String("equals"))
        readEquals(match.captured(2).trimmed(), line);
    else
        readArtworkLine(name, match.captured(2).simplified(), line);
}

void Reader::readEquals(const QString &value, int line)
{
    static const QHash<QString, EqualsSigns> values{
        {QStringLiteral("auto"), EqualsSigns::Automatic},
        {QStringLiteral("on"), EqualsSigns::On},
        {QStringLiteral("off"), EqualsSigns::Off}};
    const auto known = values.constFind(value.toLower());
    if (known == values.cend()) {
        fail(line, Texts::tr("\"# equals:\" takes \"on\", \"off\" or \"auto\", not \"%1\"")
                       .arg(excerpt(value)));
        return;
    }
    m_equals = *known;
}

// The words are shown as typed, without the spelling of formulas.
void Reader::readArtworkLine(const QString &name, const QString &words, int line)
{
    ArtworkLine &artworkLine = name == QLatin1String("title")      ? m_artwork.title
                               : name == QLatin1String("subtitle") ? m_artwork.subtitle
                                                                   : m_artwork.author;
    if (artworkLine.line > 0) {
        failSet(line, Texts::tr("\"# %1:\" is given already on line %2; the artwork shows one")
                          .arg(name)
                          .arg(artworkLine.line));
        return;
    }
    artworkLine.line = line;
    if (words.isEmpty()) {
        failSet(line, Texts::tr("\"# %1:\" needs the words its picture shows").arg(name));
        return;
    }
    if (const auto control = firstControlCharacter(words)) {
        failSet(line, Texts::tr("a control character (%1) in \"%2\"; a picture cannot show it")
                          .arg(codePointName(*control), excerpt(words)));
        return;
    }
    if (words.size() > QuestionSet::MaxTextLength) {
        failSet(line, Texts::tr("a text of %1 characters, too long for a picture (at most "
                                "%2): \"%3\"")
                          .arg(words.size())
                          .arg(QuestionSet::MaxTextLength)
                          .arg(excerpt(words)));
        return;
    }
    artworkLine.text = words;
}

SourceText Reader::entry(const QString &typed, int line)
{
    static const QRegularExpression picture(QStringLiteral("^picture\\s*:(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = picture.match(typed); match.hasMatch())
        return pictureEntry(match.captured(1).trimmed(), line);
    static const QRegularExpression captioned(QStringLiteral("^(.*?\\S)\\s+picture\\s*:(.*)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = captioned.match(typed); match.hasMatch())
        return captionedPictureEntry(match.captured(1), match.captured(2).trimmed(), line);

    ParsedFormula parsed = parseFormula(typed);
    if (!parsed.fault.isEmpty()) {
        fail(line, Texts::tr("%1 in \"%2\"").arg(parsed.fault, excerpt(typed)));
        return {typed, line, {}, {}};
    }
    const QString text = formulaText(parsed.tree);
    const qsizetype length = codePointCount(text);
    if (length > QuestionSet::MaxTextLength)
        fail(line, Texts::tr("a text of %1 characters, too long for a picture (at most "
                             "%2): \"%3\"")
                       .arg(length)
                       .arg(QuestionSet::MaxTextLength)
                       .arg(excerpt(text)));
    return {text, line, std::move(parsed.tree), {}};
}

SourceText Reader::pictureEntry(const QString &name, int line)
{
    const QString text = QStringLiteral("picture: ") + name;
    if (name.isEmpty()) {
        fail(line, Texts::tr("\"picture:\" needs the name of a picture file"));
        return {text, line, {}, {}};
    }
    const QString path = QDir::cleanPath(QFileInfo(m_pictureFolder, name).absoluteFilePath());
    if (const auto fault = pictureFault(path))
        fail(line, Texts::tr("picture \"%1\": %2").arg(excerpt(name), *fault));
    return {text, line, {}, path};
}

// "За графіком знайдіть швидкість. picture: graph.png": the sentence is read as any text.
SourceText Reader::captionedPictureEntry(const QString &caption, const QString &name, int line)
{
    SourceText picture = pictureEntry(name, line);
    const SourceText sentence = entry(caption, line);
    picture.text = sentence.text + QLatin1Char(' ') + picture.text;
    picture.formula = sentence.formula;
    return picture;
}

void Reader::startQuestion(const SourceText &source)
{
    closeQuestion();
    m_inQuestion = true;
    m_answerNumbers.clear();
    m_questions.append(Question{source, {}, m_equals});
    const int line = source.line;
    const int number = int(m_questions.size());
    if (number == QuestionSet::QuestionCount + 1)
        fail(line, Texts::tr("question %1: a set holds exactly %2 questions")
                       .arg(number)
                       .arg(QuestionSet::QuestionCount));
    if (source.text.isEmpty()) {
        fail(line, Texts::tr("question %1 is empty").arg(number));
        return;
    }
    if (const auto earlier = remember(m_questionLines, source, line))
        fail(line, Texts::tr("question %1 is the same as the question on line %2")
                       .arg(number)
                       .arg(*earlier));
}

void Reader::addAnswer(const SourceText &source)
{
    const int line = source.line;
    if (!m_inQuestion) {
        fail(line, Texts::tr("an answer before the first question (\"Q: ...\")"));
        return;
    }
    QList<SourceText> &answers = m_questions.last().answers;
    answers.append(source);
    const int number = int(answers.size());
    const int question = int(m_questions.size());
    if (number == QuestionSet::AnswerCount + 1)
        fail(line, Texts::tr("question %1 has more than %2 answers")
                       .arg(question)
                       .arg(QuestionSet::AnswerCount));
    if (source.text.isEmpty()) {
        fail(line, Texts::tr("answer %1 of question %2 is empty").arg(number).arg(question));
        return;
    }
    if (const auto earlier = remember(m_answerNumbers, source, number))
        fail(line, Texts::tr("answer %1 of question %2 is the same as answer %3")
                       .arg(number)
                       .arg(question)
                       .arg(*earlier));
}

void Reader::closeQuestion()
{
    if (!m_inQuestion)
        return;
    const Question &question = m_questions.last();
    if (question.answers.size() < QuestionSet::AnswerCount)
        fail(question.leftSide.line, Texts::tr("question %1 has %2 of its %3 answers")
                                         .arg(m_questions.size())
                                         .arg(question.answers.size())
                                         .arg(QuestionSet::AnswerCount));
}

void Reader::finish(int lastLine)
{
    closeQuestion();
    m_inQuestion = false;
    // The title heads both pictures, so the other lines draw nothing without it.
    if (m_artwork.title.line == 0)
        for (const ArtworkLine *other : {&m_artwork.subtitle, &m_artwork.author})
            if (other->line > 0)
                failSet(other->line,
                        Texts::tr("\"# %1:\" needs a \"# title:\" line as well; the title "
                                  "heads the artwork")
                            .arg(other == &m_artwork.subtitle ? QStringLiteral("subtitle")
                                                              : QStringLiteral("author")));
    if (m_questions.size() < QuestionSet::QuestionCount)
        fail(lastLine, Texts::tr("the set ends after %n questions; it needs %1", nullptr,
                                 int(m_questions.size()))
                           .arg(QuestionSet::QuestionCount));
}

} // namespace

SourceLine SourceLine::of(const QString &line)
{
    static const QRegularExpression mark(QStringLiteral("^([QqAa])\\s*:"));
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return {Kind::Blank};
    if (trimmed.startsWith(QLatin1Char('#')))
        return {Kind::Comment};
    const QRegularExpressionMatch match = mark.match(trimmed);
    if (!match.hasMatch())
        return {Kind::Unknown};
    const qsizetype indent = line.indexOf(trimmed.front());
    const bool question = match.captured(1).compare(QLatin1String("Q"), Qt::CaseInsensitive) == 0;
    return {question ? Kind::Question : Kind::Answer, indent + match.capturedEnd()};
}

QuestionSet QuestionSet::parse(const QByteArray &utf8, const QString &pictureFolder)
{
    QuestionSet set;
    if (utf8.size() > MaxSourceBytes) {
        set.m_errors.append({0, tooLargeText()});
        return set;
    }
    Reader reader(set.m_questions, set.m_artwork, set.m_errors, pictureFolder);
    const QList<QByteArray> lines = utf8.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int number = int(index + 1);
        if (lines[index].size() > MaxLineBytes) {
            reader.fail(number, Texts::tr("a line of %1 bytes, too long (at most %2): \"%3\"")
                                    .arg(lines[index].size())
                                    .arg(MaxLineBytes)
                                    .arg(quotedStart(lines[index])));
            continue;
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder(lines[index]);
        if (decoder.hasError())
            reader.fail(number, Texts::tr("not UTF-8 text; save the file as UTF-8"));
        reader.readLine(line, number);
    }
    reader.finish(lineCount(utf8));
    std::stable_sort(set.m_errors.begin(), set.m_errors.end(),
                     [](const SourceError &a, const SourceError &b) { return a.line < b.line; });
    return set;
}

QString QuestionSet::tooLargeText()
{
    return Texts::tr("larger than a question set can be (at most %1 bytes; a real one is a "
                     "few thousand)")
        .arg(MaxSourceBytes);
}
