// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionSet.h"

#include "FormulaParser.h"
#include "FormulaTree.h"
#include "ShownText.h"
#include "TeacherPicture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(QuestionSet)
};

// The key under which a question or an answer is the same as another: the look of what its
// picture shows.
QString lookAlikeKeyOf(const SourceText &source)
{
    return source.isPicture()
               ? QStringLiteral("picture:") + source.picture + QLatin1Char('\n') +
                     (source.hasCaption() ? lookAlikeKey(formulaText(source.formula)) : QString())
               : lookAlikeKey(source.text);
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

// What one line reads as on its own, wherever it stands: what it is, what it holds and the
// faults found in it alone. The same bytes always read the same.
struct LineReading
{
    SourceLine::Kind kind = SourceLine::Kind::Blank;
    QStringList faults; // in the order they are found
    // A question's or an answer's text, its line left 0, and the look it is compared by.
    SourceText entry;
    QString lookAlike;
    // Of a picture file: its name as typed, and where among the faults its own goes; the file
    // is looked at where the line is taken, since it may change while the line does not.
    QString pictureName;
    qsizetype pictureFaultAt = -1;
    // Of a comment that says something to the set: what, and its words.
    QString directive;
    QString directiveWords;
};

// Reads lines on their own, their picture files named from `pictureFolder`.
class LineReader
{
public:
    explicit LineReader(const QString &pictureFolder)
        : m_pictureFolder(pictureFolder)
    {}

    LineReading read(const QByteArray &bytes) const;

private:
    void readComment(const QString &comment, LineReading &reading) const;
    SourceText entry(const QString &typed, LineReading &reading) const;
    SourceText pictureEntry(const QString &name, LineReading &reading) const;
    SourceText captionedPictureEntry(const QString &caption, const QString &name,
                                     LineReading &reading) const;

    QDir m_pictureFolder;
};

LineReading LineReader::read(const QByteArray &bytes) const
{
    LineReading reading;
    // Too long to be read at all: a fault, and a line that is nothing.
    if (bytes.size() > QuestionSet::MaxLineBytes) {
        reading.faults << Texts::tr("a line of %1 bytes, too long (at most %2): \"%3\"")
                              .arg(bytes.size())
                              .arg(QuestionSet::MaxLineBytes)
                              .arg(quotedStart(bytes));
        return reading;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString line = decoder(bytes);
    if (decoder.hasError())
        reading.faults << Texts::tr("not UTF-8 text; save the file as UTF-8");
    const QString shown = shownText(line);
    const SourceLine source = SourceLine::of(shown);
    reading.kind = source.kind;
    if (source.kind == SourceLine::Kind::Blank)
        return reading;
    if (source.kind == SourceLine::Kind::Comment) {
        readComment(shown.trimmed(), reading);
        return reading;
    }
    // Refused, but still counted as what it is, so that the faults after it stay true.
    if (const auto control = firstControlCharacter(shown.trimmed()))
        reading.faults << Texts::tr("a control character (%1) in \"%2\"; a picture cannot show it")
                              .arg(codePointName(*control), excerpt(shown.trimmed()));
    // Both tools read a line whole: a line or paragraph separator inside it is no line end.
    if (const auto separator = firstLineSeparator(shown))
        reading.faults << Texts::tr("a line separator (%1) in \"%2\"; a question or an answer "
                                    "is one line: put a space there")
                              .arg(codePointName(*separator), excerpt(shown.trimmed()));
    if (source.kind == SourceLine::Kind::Unknown) {
        reading.faults << Texts::tr("expected \"Q: question\", \"A: answer\", a comment "
                                    "starting with \"#\" or a blank line");
        return reading;
    }
    reading.entry = entry(shown.mid(source.textStart).simplified(), reading);
    reading.lookAlike = lookAlikeKeyOf(reading.entry);
    return reading;
}

// "# equals: on", "off" or "auto" sets the equals signs of the questions after it; "# title:",
// "# subtitle:" and "# author:" give the words of the test's artwork; any other comment is the
// teacher's own.
void LineReader::readComment(const QString &comment, LineReading &reading) const
{
    static const QRegularExpression directive(
        QStringLiteral("^#\\s*(equals|title|subtitle|author)\\s*:\\s*(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = directive.match(comment);
    if (!match.hasMatch())
        return;
    reading.directive = match.captured(1).toLower();
    // The artwork's words are shown as typed, without the spelling of formulas.
    reading.directiveWords = reading.directive == QLatin1String("equals")
                                 ? match.captured(2).trimmed()
                                 : match.captured(2).simplified();
}

SourceText LineReader::entry(const QString &typed, LineReading &reading) const
{
    static const QRegularExpression picture(QStringLiteral("^picture\\s*:(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = picture.match(typed); match.hasMatch())
        return pictureEntry(match.captured(1).trimmed(), reading);
    static const QRegularExpression captioned(QStringLiteral("^(.*?\\S)\\s+picture\\s*:(.*)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = captioned.match(typed); match.hasMatch())
        return captionedPictureEntry(match.captured(1), match.captured(2).trimmed(), reading);

    ParsedFormula parsed = parseFormula(typed);
    if (!parsed.fault.isEmpty()) {
        reading.faults << Texts::tr("%1 in \"%2\"").arg(parsed.fault, excerpt(typed));
        return {typed, 0, {}, {}};
    }
    const QString text = formulaText(parsed.tree);
    const qsizetype length = codePointCount(text);
    if (length > QuestionSet::MaxTextLength)
        reading.faults << Texts::tr("a text of %1 characters, too long for a picture (at most "
                                    "%2): \"%3\"")
                              .arg(length)
                              .arg(QuestionSet::MaxTextLength)
                              .arg(excerpt(text));
    return {text, 0, std::move(parsed.tree), {}};
}

SourceText LineReader::pictureEntry(const QString &name, LineReading &reading) const
{
    const QString text = QStringLiteral("picture: ") + name;
    if (name.isEmpty()) {
        reading.faults << Texts::tr("\"picture:\" needs the name of a picture file");
        return {text, 0, {}, {}};
    }
    reading.pictureName = name;
    reading.pictureFaultAt = reading.faults.size();
    return {text, 0, {}, QDir::cleanPath(QFileInfo(m_pictureFolder, name).absoluteFilePath())};
}

// "За графіком знайдіть швидкість. picture: graph.png": the sentence is read as any text.
SourceText LineReader::captionedPictureEntry(const QString &caption, const QString &name,
                                             LineReading &reading) const
{
    SourceText picture = pictureEntry(name, reading);
    const SourceText sentence = entry(caption, reading);
    picture.text = sentence.text + QLatin1Char(' ') + picture.text;
    picture.formula = sentence.formula;
    return picture;
}

// A picture file as it stands: a check of it holds while none of this changes.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QDateTime changed;

    static FileStamp of(const QString &path)
    {
        const QFileInfo file(path);
        return file.exists()
                   ? FileStamp{true, file.size(), file.lastModified(), file.metadataChangeTime()}
                   : FileStamp{};
    }
    bool operator==(const FileStamp &) const = default;
};

// How many bytes `a` and `b` have in common from their start, looking at `most` at most.
qsizetype sameAtStart(const char *a, const char *b, qsizetype most)
{
    constexpr qsizetype Block = 4096;
    qsizetype same = 0;
    while (same + Block <= most && std::memcmp(a + same, b + same, Block) == 0)
        same += Block;
    while (same < most && a[same] == b[same])
        ++same;
    return same;
}

// How many bytes the `aSize` bytes at `a` and the `bSize` at `b` have in common at their end,
// looking at `most` at most.
qsizetype sameAtEnd(const char *a, qsizetype aSize, const char *b, qsizetype bSize, qsizetype most)
{
    constexpr qsizetype Block = 4096;
    qsizetype same = 0;
    while (same + Block <= most &&
           std::memcmp(a + aSize - same - Block, b + bSize - same - Block, Block) == 0)
        same += Block;
    while (same < most && a[aSize - same - 1] == b[bSize - same - 1])
        ++same;
    return same;
}

// A fault whose words depend on numbers only, as "answer 9 of question 30 is the same as
// answer 2": a text of many faulty lines has them by the thousand after every keystroke.
struct NumberedFault
{
    enum class Kind {
        AnswerBeforeQuestion,
        EmptyQuestion, // question
        SameQuestion,  // question, the line of the question it is the same as
        MoreAnswers,   // question
        EmptyAnswer,   // answer, question
        SameAnswer,    // answer, question, the answer it is the same as
        FewAnswers,    // question, its answers
    };
    Kind kind;
    int first = 0;
    int second = 0;
    int third = 0;

    bool operator==(const NumberedFault &) const = default;
};

// Over the bytes, which spreads numbers that differ little as widely as any.
size_t qHash(const NumberedFault &fault, size_t seed = 0)
{
    static_assert(sizeof(NumberedFault) == 4 * sizeof(int), "no padding to hash");
    return qHashBits(&fault, sizeof fault, seed);
}

QString wordsOf(const NumberedFault &fault)
{
    using Kind = NumberedFault::Kind;
    switch (fault.kind) {
    case Kind::AnswerBeforeQuestion:
        return Texts::tr("an answer before the first question (\"Q: ...\")");
    case Kind::EmptyQuestion:
        return Texts::tr("question %1 is empty").arg(fault.first);
    case Kind::SameQuestion:
        return Texts::tr("question %1 is the same as the question on line %2")
            .arg(fault.first)
            .arg(fault.second);
    case Kind::MoreAnswers:
        return Texts::tr("question %1 has more than %2 answers")
            .arg(fault.first)
            .arg(QuestionSet::AnswerCount);
    case Kind::EmptyAnswer:
        return Texts::tr("answer %1 of question %2 is empty").arg(fault.first).arg(fault.second);
    case Kind::SameAnswer:
        return Texts::tr("answer %1 of question %2 is the same as answer %3")
            .arg(fault.first)
            .arg(fault.second)
            .arg(fault.third);
    case Kind::FewAnswers:
        return Texts::tr("question %1 has %2 of its %3 answers")
            .arg(fault.first)
            .arg(fault.second)
            .arg(QuestionSet::AnswerCount);
    }
    Q_UNREACHABLE();
}

// A line of a text as it was read, an empty line aside: its number, counted from 1, its reading,
// and the words of the last numbered fault it was found to have.
struct ReadLine
{
    qsizetype line = 0;
    const LineReading *reading = nullptr;
    NumberedFault fault{};
    QString words;
};

// What the readings of a text keep for the next.
struct ReadingMemory
{
    struct PictureCheck
    {
        FileStamp stamp;
        std::optional<QString> fault;
        quint64 lastRead = 0; // the reading of a text that last looked at it
    };

    // What the picture file at `path` is found to be; looked at again when it changed.
    std::optional<QString> pictureFault(const QString &path)
    {
        const FileStamp stamp = FileStamp::of(path);
        auto check = pictures.find(path);
        if (check == pictures.end() || check->stamp != stamp)
            check = pictures.insert(path, {stamp, ::pictureFault(path)});
        check->lastRead = textsRead;
        return check->fault;
    }
    // The words of the numbered fault of `line`, counted from 1; taken from those the line had
    // in the text read last when they are the same fault.
    const QString &wordsOf(int line, const NumberedFault &fault)
    {
        ReadLine &read = readLine(line);
        if (read.words.isNull() || !(read.fault == fault)) {
            read.fault = fault;
            read.words = wordsOf(fault);
        }
        return read.words;
    }
    // The line `line` of lastLines; found at once when it follows the line asked for before, as
    // the faults of a text mostly do.
    ReadLine &readLine(qsizetype line)
    {
        const auto isLine = [&](size_t at) {
            return at < lastLines.size() && lastLines[at].line == line;
        };
        if (!isLine(lineAskedFor) && !isLine(++lineAskedFor))
            lineAskedFor = size_t(std::lower_bound(lastLines.cbegin(), lastLines.cend(), line,
                                                   [](const ReadLine &read, qsizetype line) {
                                                       return read.line < line;
                                                   }) -
                                  lastLines.cbegin());
        Q_ASSERT(isLine(lineAskedFor));
        return lastLines[lineAskedFor];
    }
    // The words of `fault`, made once for each fault.
    const QString &wordsOf(const NumberedFault &fault)
    {
        auto words = faultWords.find(fault);
        if (words == faultWords.end())
            words = faultWords.insert(fault, {::wordsOf(fault)});
        words->lastRead = textsRead;
        return words->text;
    }
    // Starts the reading of a text: the readings of another picture folder name other files.
    void startText(const QString &folder)
    {
        if (folder != pictureFolder) {
            lastText.clear();
            lastLineCount = 0;
            lastLines.clear();
            lines.clear();
            pictures.clear();
            pictureFolder = folder;
        }
        ++textsRead;
    }
    // The readings of the lines of `text` that are not empty, in order. The lines that stand
    // as they stood at the start or the end of the text read last are not even looked up, since
    // a change is mostly in one place, and keep the words of their faults.
    const std::vector<ReadLine> &readingsOf(const QByteArray &text, const LineReader &reader)
    {
        const qsizetype most = std::min(text.size(), lastText.size());
        const qsizetype same = sameAtStart(text.constData(), lastText.constData(), most);
        const qsizetype sameEnd = sameAtEnd(text.constData(), text.size(), lastText.constData(),
                                            lastText.size(), most - same);
        const qsizetype lineCount = text.count('\n') + 1;
        const qsizetype linesAdded = lineCount - lastLineCount;
        std::vector<ReadLine> readings;
        auto last = lastLines.begin();
        // The line numbered `line` in the text read last, which is there and not empty.
        const auto lastRead = [&](qsizetype line) {
            while (last->line < line)
                ++last;
            return std::move(*last);
        };
        for (qsizetype start = 0, line = 1; start <= text.size(); ++line) {
            qsizetype end = text.indexOf('\n', start);
            if (end < 0)
                end = text.size();
            if (end == start) {      // an empty line is nothing, as often as it comes
            } else if (end < same) { // the line and its end stand as they stood
                readings.push_back(lastRead(line));
            } else if (start > 0 && start - 1 >= text.size() - sameEnd) { // as do line and start
                readings.push_back(lastRead(line - linesAdded));
                readings.back().line = line;
            } else {
                const std::string_view bytes(text.constData() + start, size_t(end - start));
                readings.push_back({line, &reading(bytes, reader), NumberedFault{}, QString()});
            }
            start = end + 1;
        }
        lastText = text;
        lastLineCount = lineCount;
        lastLines = std::move(readings);
        lineAskedFor = 0;
        return lastLines;
    }
    // Forgets, once they outnumber the kept ones, what the texts typed on the way held.
    void forgetOld()
    {
        const size_t kept = 2 * lastLines.size() + 256;
        if (lines.size() > kept) {
            std::unordered_set<const LineReading *> live;
            for (const ReadLine &read : lastLines)
                live.insert(read.reading);
            std::erase_if(lines, [&](const auto &entry) { return !live.contains(&entry.second); });
        }
        const auto old = [this](const auto &entry) { return entry.value().lastRead != textsRead; };
        if (size_t(pictures.size()) > kept)
            pictures.removeIf(old);
        if (size_t(faultWords.size()) > kept)
            faultWords.removeIf(old);
    }

    // By the line's bytes, looked up without a copy of them.
    struct BytesHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view bytes) const
        {
            return std::hash<std::string_view>()(bytes);
        }
    };
    const LineReading &reading(std::string_view bytes, const LineReader &reader)
    {
        auto known = lines.find(bytes);
        if (known == lines.end())
            known = lines
                        .emplace(std::string(bytes),
                                 reader.read(QByteArray(bytes.data(), qsizetype(bytes.size()))))
                        .first;
        return known->second;
    }

    QString pictureFolder;
    quint64 textsRead = 0;
    std::unordered_map<std::string, LineReading, BytesHash, std::equal_to<>> lines;
    QByteArray lastText;
    qsizetype lastLineCount = 0;
    std::vector<ReadLine> lastLines; // of lastText, as readingsOf() gave them
    size_t lineAskedFor = 0;         // in lastLines, by readLine()
    QHash<QString, PictureCheck> pictures;
    struct Words
    {
        QString text;
        quint64 lastRead = 0;
    };
    QHash<NumberedFault, Words> faultWords;
};

// Takes the lines of a set in their order: what the lines mean together.
class Reader
{
public:
    Reader(QList<Question> &questions, ArtworkSource &artwork, QList<SourceError> &errors,
           ReadingMemory &kept)
        : m_questions(questions)
        , m_artwork(artwork)
        , m_errors(errors)
        , m_kept(kept)
    {}

    void take(const LineReading &reading, int line);
    void finish(int lastLine);

private:
    // A fault on a line between a question and the next belongs to that question.
    void fail(int line, const QString &message)
    {
        m_errors.append({line, message, m_inQuestion ? int(m_questions.size()) : 0});
    }
    void fail(int line, const NumberedFault &fault) { fail(line, m_kept.wordsOf(line, fault)); }
    // A fault of a line that belongs to no question, wherever it stands.
    void failSet(int line, const QString &message) { m_errors.append({line, message, 0}); }
    void failOnItsOwn(const LineReading &reading, int line);
    void takeComment(const LineReading &reading, int line);
    void readEquals(const QString &value, int line);
    void readArtworkLine(const QString &name, const QString &words, int line);
    void startQuestion(const SourceText &source, const QString &lookAlike);
    void addAnswer(SourceText source, const QString &lookAlike);
    void closeQuestion();
    // Remembers `value` under `key`; returns the value remembered before, if any.
    static std::optional<int> remember(QHash<QString, int> &seen, const QString &key, int value);

    QList<Question> &m_questions;
    ArtworkSource &m_artwork;
    QList<SourceError> &m_errors;
    ReadingMemory &m_kept;
    EqualsSigns m_equals = EqualsSigns::Automatic;
    bool m_inQuestion = false;
    QHash<QString, int> m_questionLines;
    QHash<QString, int> m_answerNumbers;
};

void Reader::take(const LineReading &reading, int line)
{
    switch (reading.kind) {
    case SourceLine::Kind::Question: {
        // Its own faults are the faults of the question it starts.
        closeQuestion();
        m_inQuestion = true;
        m_answerNumbers.clear();
        m_questions.append(Question{reading.entry, {}, m_equals});
        m_questions.last().leftSide.line = line;
        failOnItsOwn(reading, line);
        startQuestion(m_questions.last().leftSide, reading.lookAlike);
        return;
    }
    case SourceLine::Kind::Answer: {
        failOnItsOwn(reading, line);
        SourceText answer = reading.entry;
        answer.line = line;
        addAnswer(std::move(answer), reading.lookAlike);
        return;
    }
    case SourceLine::Kind::Comment:
        failOnItsOwn(reading, line);
        takeComment(reading, line);
        return;
    case SourceLine::Kind::Blank:
    case SourceLine::Kind::Unknown:
        failOnItsOwn(reading, line);
        return;
    }
}

// The line's own faults, its picture file's in its place among them.
void Reader::failOnItsOwn(const LineReading &reading, int line)
{
    for (qsizetype at = 0; at <= reading.faults.size(); ++at) {
        if (at == reading.pictureFaultAt) {
            if (const auto fault = m_kept.pictureFault(reading.entry.picture))
                fail(line,
                     Texts::tr("picture \"%1\": %2").arg(excerpt(reading.pictureName), *fault));
        }
        if (at < reading.faults.size())
            fail(line, reading.faults[at]);
    }
}

void Reader::takeComment(const LineReading &reading, int line)
{
    if (reading.directive.isEmpty())
        return;
    if (reading.directive == QLatin1String("equals"))
        readEquals(reading.directiveWords, line);
    else
        readArtworkLine(reading.directive, reading.directiveWords, line);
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

std::optional<int> Reader::remember(QHash<QString, int> &seen, const QString &key, int value)
{
    if (const auto earlier = seen.constFind(key); earlier != seen.cend())
        return *earlier;
    seen.insert(key, value);
    return std::nullopt;
}

void Reader::startQuestion(const SourceText &source, const QString &lookAlike)
{
    const int line = source.line;
    const int number = int(m_questions.size());
    if (number == QuestionSet::QuestionCount + 1)
        fail(line, Texts::tr("question %1: a set holds exactly %2 questions")
                       .arg(number)
                       .arg(QuestionSet::QuestionCount));
    using Kind = NumberedFault::Kind;
    if (source.text.isEmpty()) {
        fail(line, {Kind::EmptyQuestion, number});
        return;
    }
    if (const auto earlier = remember(m_questionLines, lookAlike, line))
        fail(line, {Kind::SameQuestion, number, *earlier});
}

void Reader::addAnswer(SourceText source, const QString &lookAlike)
{
    using Kind = NumberedFault::Kind;
    const int line = source.line;
    if (!m_inQuestion) {
        fail(line, {Kind::AnswerBeforeQuestion});
        return;
    }
    const bool empty = source.text.isEmpty();
    QList<SourceText> &answers = m_questions.last().answers;
    answers.append(std::move(source));
    const int number = int(answers.size());
    const int question = int(m_questions.size());
    if (number == QuestionSet::AnswerCount + 1)
        fail(line, {Kind::MoreAnswers, question});
    if (empty) {
        fail(line, {Kind::EmptyAnswer, number, question});
        return;
    }
    if (const auto earlier = remember(m_answerNumbers, lookAlike, number))
        fail(line, {Kind::SameAnswer, number, question, *earlier});
}

void Reader::closeQuestion()
{
    if (!m_inQuestion)
        return;
    const Question &question = m_questions.last();
    if (question.answers.size() < QuestionSet::AnswerCount)
        fail(question.leftSide.line, {NumberedFault::Kind::FewAnswers, int(m_questions.size()),
                                      int(question.answers.size())});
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

struct LineReadings::Kept : ReadingMemory
{};

LineReadings::LineReadings()
    : m_kept(std::make_unique<Kept>())
{}

LineReadings::~LineReadings() = default;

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
    LineReadings once;
    return parse(utf8, pictureFolder, once);
}

QuestionSet QuestionSet::parse(const QByteArray &utf8, const QString &pictureFolder,
                               LineReadings &kept)
{
    QuestionSet set;
    if (utf8.size() > MaxSourceBytes) {
        set.m_errors.append({0, tooLargeText()});
        return set;
    }
    ReadingMemory &memory = *kept.m_kept;
    memory.startText(pictureFolder);
    Reader reader(set.m_questions, set.m_artwork, set.m_errors, memory);
    for (const ReadLine &read : memory.readingsOf(utf8, LineReader(pictureFolder)))
        reader.take(*read.reading, int(read.line));
    reader.finish(lineCount(utf8));
    memory.forgetOld();
    // Mostly found in line order already.
    if (!std::is_sorted(set.m_errors.cbegin(), set.m_errors.cend(), SourceError::inLineOrder))
        std::stable_sort(set.m_errors.begin(), set.m_errors.end(), SourceError::inLineOrder);
    return set;
}

QString QuestionSet::tooLargeText()
{
    return Texts::tr("larger than a question set can be (at most %1 bytes; a real one is a "
                     "few thousand)")
        .arg(MaxSourceBytes);
}
