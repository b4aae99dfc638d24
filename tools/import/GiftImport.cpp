// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GiftImport.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ImportedSet)
};

struct Choice
{
    bool right = false;
    QString text;
};

// The questions of a GIFT file: blocks parted by blank lines, comment lines dropped.
QStringList questionBlocks(const QString &text)
{
    // Starts with one empty block, so back() is valid from the first line on. A new block is
    // opened only once the last one has text, so a run of blank lines makes one break and not
    // several empty questions.
    QStringList blocks{QString()};
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QStringLiteral("//")) || trimmed.startsWith(u'$'))
            continue; // comments, and "$CATEGORY:" lines that sort questions in Moodle
        if (trimmed.isEmpty()) {
            if (!blocks.back().isEmpty())
                blocks.append(QString());
            continue;
        }
        // The line is kept untrimmed and with its line break, since a question that cannot be used
        // is later written out line by line.
        blocks.back() += (blocks.back().isEmpty() ? QString() : QStringLiteral("\n")) + line;
    }
    if (blocks.back().isEmpty())
        blocks.removeLast();
    return blocks;
}

// The position of the first `wanted` that no backslash escapes, from `from`; -1 for none.
qsizetype unescaped(const QString &text, QChar wanted, qsizetype from = 0)
{
    // A backslash uses up the character after it: in "a\}b}" the first brace is passed over and a
    // search for "}" gives 4.
    for (qsizetype at = from; at < text.size(); ++at) {
        if (text[at] == u'\\')
            ++at;
        else if (text[at] == wanted)
            return at;
    }
    return -1;
}

// What a GIFT text shows: escapes undone, HTML tags dropped, TeX's delimiters taken off.
QString shownText(QString text)
{
    static const QRegularExpression format(
        QStringLiteral("^\\s*\\[(html|moodle|plain|markdown)\\]"));
    static const QRegularExpression breakTag(QStringLiteral("<br\\s*/?>"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression tex(QStringLiteral("\\$\\$(.*?)\\$\\$|\\\\\\((.*?)\\\\\\)"));
    text.remove(format);
    text.replace(breakTag, QStringLiteral(" ")).remove(tag);
    // Entities are undone after the tags are dropped; the other way round, a written "&lt;b&gt;"
    // would become a tag and vanish. "&amp;" comes last, so "&amp;lt;" ends as "&lt;" and is not
    // undone twice.
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // Only one of the two groups takes part in a match and the other is empty, so "$$x^2$$" and
    // "\(x^2\)" both become "x^2".
    text.replace(tex, QStringLiteral("\\1\\2"));
    QString shown;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Only the backslash is skipped; the character behind it falls through to the append, so
        // "\=" shows "=". Before other characters it mostly stays, which keeps a TeX command such
        // as \frac whole.
        if (text[at] == u'\\' && at + 1 < text.size() &&
            QStringLiteral("~=#{}:\\").contains(text[at + 1]))
            ++at;
        else if (text[at] == u'\\' && at + 1 < text.size() && text[at + 1] == u'n') {
            shown += u' ';
            ++at;
            continue;
        }
        shown += text[at];
    }
    return shown.simplified();
}

// The choices of an answer block: "=" starts the right one, "~" a wrong one; a weight ("%50%")
// or feedback ("#…") after them is not the pupil's to see. An "=" inside TeX ($$x = 2$$) is the
// formula's, escaped or not.
QList<Choice> choicesOf(const QString &block)
{
    QList<Choice> choices;
    bool inTex = false;
    for (qsizetype at = 0; at < block.size(); ++at) {
        if (block.mid(at, 2) == QStringLiteral("$$"))
            inTex = !inTex;
        // Inside a formula "=" and "~" are plain text. A backslash still goes to the next branch,
        // which copies it together with its follower, so that escapes reach shownText unbroken.
        if (inTex && !choices.isEmpty() && block[at] != u'\\') {
            choices.back().text += block[at];
        } else if (block[at] == u'\\') {
            // Anything before the first "=" or "~" belongs to no choice and is dropped.
            if (!choices.isEmpty())
                choices.back().text += block.mid(at, 2);
            ++at;
        } else if (block[at] == u'=' || block[at] == u'~') {
            choices.append(Choice{block[at] == u'=', {}});
        } else if (!choices.isEmpty()) {
            choices.back().text += block[at];
        }
    }
    static const QRegularExpression weight(QStringLiteral("^\\s*%(-?[0-9.]+)%"));
    for (Choice &choice : choices) {
        // A weight overrides the sign: "~%100%Kyiv" becomes a right answer although "~" had marked
        // it wrong.
        if (const auto match = weight.match(choice.text); match.hasMatch()) {
            choice.right = match.captured(1).toDouble() >= 100;
            choice.text.remove(0, match.capturedLength());
        }
        // Cut while the escapes still stand: once shownText has turned "\#" into "#", a hash in
        // the answer could not be told from the start of feedback.
        if (const qsizetype feedback = unescaped(choice.text, u'#'); feedback >= 0)
            choice.text.truncate(feedback);
        choice.text = shownText(choice.text);
    }
    return choices;
}

// Why an answer block is not one of picked answers; empty when it is.
QString otherType(const QString &block, const QList<Choice> &choices)
{
    const QString answers = block.trimmed();
    static const QRegularExpression trueOrFalse(QStringLiteral("^(T|F|TRUE|FALSE)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (answers.isEmpty())
        return Texts::tr("an essay question, which has no answers to pick from");
    if (answers.startsWith(u'#'))
        return Texts::tr("a numerical question, which has no answers to pick from");
    if (trueOrFalse.match(answers).hasMatch())
        return Texts::tr("a true-or-false question, which has two answers, not seven");
    // Asked before the check below, because matching pairs begin with "=" and would otherwise pass
    // for short answers.
    if (answers.contains(QStringLiteral("->")))
        return Texts::tr("a matching question, which pairs answers rather than picks one");
    if (std::none_of(choices.cbegin(), choices.cend(), [](const Choice &c) { return !c.right; }))
        return Texts::tr("a short-answer question, which has no wrong answers to pick from");
    return {};
}

// Hands one block to the writer exactly once, as a question or, with the reason, as comments. The
// comments get the untouched block, title included.
void importQuestion(ImportedSetWriter &writer, const QString &where, const QString &block)
{
    QString text = block;
    static const QRegularExpression title(QStringLiteral("^\\s*::(.*?)::"));
    // The title goes first, since a brace in it would be taken for the start of the answers.
    text.remove(title);
    const qsizetype open = unescaped(text, u'{');
    const qsizetype close = open < 0 ? -1 : unescaped(text, u'}', open);
    if (open < 0 || close < 0) {
        writer.keepAsComment(where, Texts::tr("no answers in braces"), block);
        return;
    }
    const QString answers = text.mid(open + 1, close - open - 1);
    const QList<Choice> choices = choicesOf(answers);
    if (const QString why = otherType(answers, choices); !why.isEmpty()) {
        writer.keepAsComment(where, why, block);
        return;
    }
    // "Text {answers} more text" asks for the missing word.
    const QString after = text.mid(close + 1).trimmed();
    // For example, "Water {=boils ~freezes} at 100 degrees" gives "Water … at 100 degrees".
    const QString question =
        shownText(text.left(open)) +
        (after.isEmpty() ? QString() : QStringLiteral(" … ") + shownText(after));
    // The writer expects the right answer first, hence two passes over the choices: "~a =b ~c"
    // becomes b, a, c.
    QStringList ordered;
    for (const Choice &choice : choices) {
        if (choice.right)
            ordered << choice.text;
    }
    if (ordered.size() > 1)
        writer.note(Texts::tr("%1: %n right answers; the first is the right one, the others "
                              "stand among the wrong ones",
                              nullptr, int(ordered.size()))
                        .arg(where));
    for (const Choice &choice : choices) {
        if (!choice.right)
            ordered << choice.text;
    }
    writer.addQuestion(where, question, ordered);
}

} // namespace

namespace GiftImport {

ImportedSet fromGift(const QString &text, const QString &origin)
{
    ImportedSetWriter writer(origin);
    const QStringList blocks = questionBlocks(text);
    // The number counts blocks from 1, those kept as comments included, so it matches the
    // question's position in the source text.
    for (qsizetype index = 0; index < blocks.size(); ++index)
        importQuestion(writer, Texts::tr("question %1").arg(index + 1), blocks[index]);
    return writer.result();
}

} // namespace GiftImport
