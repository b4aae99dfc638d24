// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GiftImport.h"
#include "LegacyText.h"
#include "SpreadsheetImport.h"

#include <QTest>

namespace {

// The question-set lines of an import, its first line (where it came from) left out.
QStringList setLines(const ImportedSet &set)
{
    // Skipping empty parts drops any blank lines as well, so the test rows list just the Q, A and
    // # lines.
    QStringList lines = set.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // removeFirst needs a list that is not empty, so the text must hold at least the line about
    // its source.
    lines.removeFirst();
    return lines;
}

// Both ends are included: answers(1, 7) gives a1 to a7, and a start above the end gives an empty
// list.
QStringList answers(int from, int to)
{
    QStringList lines;
    for (int k = from; k <= to; ++k)
        lines << QStringLiteral("a%1").arg(k);
    return lines;
}

} // namespace

// Feeds the importers from memory, so no files are needed. QTest pairs each _data function with
// the test of the same name and runs that test once per row, comparing the lines made and the
// number of notes raised.
class ImportTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWindows1251();
    void readsSpreadsheetRows_data();
    void readsSpreadsheetRows();
    void readsGiftQuestions_data();
    void readsGiftQuestions();
};

void ImportTest::readsWindows1251()
{
    // Every byte from 0x80 up, as Windows-1251 has it; 0x98 is no letter at all.
    QByteArray high;
    // The counter is an int because an 8-bit one could not pass 0xFF and the loop would not end.
    // Leaving out 0x98 makes 127 bytes for the 127 characters expected.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (byte != 0x98)
            high += char(byte);
    }
    // The no-break space (0xA0) and the soft hyphen (0xAD) are written as escapes because they
    // could not be seen in the source.
    const QString expected =
        QStringLiteral("ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
                       "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
    QCOMPARE(LegacyText::fromWindows1251(high), expected);
    // One unmapped byte makes the conversion return nothing, rather than text with a replacement
    // character.
    QCOMPARE(LegacyText::fromWindows1251("\x98"), std::nullopt);
    // UTF-8 is taken for what it is, with or without its byte-order mark.
    QCOMPARE(LegacyText::decode("\xEF\xBB\xBFQ: \xD0\x9A\xD1\x83\xD1\x82"),
             QStringLiteral("Q: Кут"));
    // 0xCA would open a two-byte UTF-8 sequence, but 0xF3 cannot continue one. The bytes are thus
    // not UTF-8 and are read as Windows-1251.
    QCOMPARE(LegacyText::decode("Q: \xCA\xF3\xF2"), QStringLiteral("Q: Кут"));
}

void ImportTest::readsSpreadsheetRows_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("notes");

    // Every answer holds a single "a", so the replacement just adds the prefix: a1 becomes "A:
    // a1". With the question that makes eight lines.
    const QStringList full = QStringList{"Q: q"} + answers(1, 7).replaceInStrings("a", "A: a");
    QTest::addRow("commas") << QByteArray("q,a1,a2,a3,a4,a5,a6,a7\n") << full << 0;
    QTest::addRow("semicolons, as Excel saves for Ukraine")
        << QByteArray("q;a1;a2;a3;a4;a5;a6;a7\r\n") << full << 0;
    QTest::addRow("tabs") << QByteArray("q\ta1\ta2\ta3\ta4\ta5\ta6\ta7") << full << 0;
    // Rows of nothing but separators give neither lines nor notes, and the trailing empty cells do
    // not count as answers beyond the seventh.
    QTest::addRow("padded with empty cells, empty rows between")
        << QByteArray("\n;;;\nq;a1;a2;a3;a4;a5;a6;a7;;;\n;;\n") << full << 0;
    // A quoted cell may hold a comma, a doubled quote or a line break. The break becomes a space,
    // since each answer has to stay on one line.
    QTest::addRow("quoted cells")
        << QByteArray("\"sin(a, b)\";\"он сказав \"\"так\"\"\";\"два\nрядки\";a3;a4;a5;a6;a7\n")
        << QStringList{"Q: sin(a, b)", "A: он сказав \"так\"",
                       "A: два рядки", "A: a3",
                       "A: a4",        "A: a5",
                       "A: a6",        "A: a7"}
        << 0;
    QTest::addRow("Windows-1251") << QByteArray("\xCA\xF3\xF2;a1;a2;a3;a4;a5;a6;a7\n")
                                  << QStringList{"Q: Кут"} + full.mid(1) << 0;
    // Taken as data, the heading would be a question with two answers; instead it is left out and
    // noted.
    QTest::addRow("a heading row")
        << QByteArray("Питання;Правильна відповідь;Інші\nq;a1;a2;a3;a4;a5;a6;a7\n") << full << 1;
    QTest::addRow("too few answers")
        << QByteArray("q;a1;a2;a3\n") << QStringList{"Q: q", "A: a1", "A: a2", "A: a3"} << 1;
    // The note count is per row here: two surplus answers raise one note.
    QTest::addRow("too many answers, kept as comments")
        << QByteArray("q;a1;a2;a3;a4;a5;a6;a7;a8;a9\n") << full + QStringList{"# A: a8", "# A: a9"}
        << 1;
    QTest::addRow("a row with a question only") << QByteArray("q\n") << QStringList{"Q: q"} << 1;
}

void ImportTest::readsSpreadsheetRows()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, lines);
    QFETCH(int, notes);
    // The importer gets raw bytes, so decoding is tested along with the splitting into cells.
    const ImportedSet set = SpreadsheetImport::fromCsv(csv, QStringLiteral("table.csv"));
    QCOMPARE(setLines(set), lines);
    // Only the number of notes is compared, so their wording can change without touching the rows.
    QCOMPARE(set.notes.size(), notes);
    // Checks the first line, which setLines has dropped from the comparison above.
    QVERIFY(set.text.startsWith(QStringLiteral("# ")));
}

void ImportTest::readsGiftQuestions_data()
{
    QTest::addColumn<QString>("gift");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("notes");

    // Six wrong answers, which with one right answer make the seven a question needs to pass
    // without a note.
    const QString wrong = QStringLiteral("~b ~c ~d ~e ~f ~g");
    const QStringList wrongLines{"A: b", "A: c", "A: d", "A: e", "A: f", "A: g"};
    // The right answer stands third in the input and comes out first; the wrong ones keep their
    // order.
    QTest::addRow("multiple choice, the right one first")
        << "Питання? {~b ~c =a ~d ~e ~f ~g}" << QStringList{"Q: Питання?", "A: a"} + wrongLines
        << 0;
    QTest::addRow("title, comments and a category")
        << "// from Moodle\n$CATEGORY: algebra\n::Q1:: Питання? {=a " + wrong + "}"
        << QStringList{"Q: Питання?", "A: a"} + wrongLines << 0;
    // Four backslashes in the C++ literal are two in the GIFT text, where the pair is an escape
    // for one.
    QTest::addRow("TeX kept as the text's own")
        << "Розв'яжіть $$x^2 = 4$$ {=$$x = \\\\pm 2$$ " + wrong + "}"
        << QStringList{"Q: Розв'яжіть x^2 = 4", "A: x = \\pm 2"} + wrongLines << 0;
    // mid(3) cuts "~b " off the shared list, because b is given here with its own weight and
    // feedback.
    QTest::addRow("escapes, weights and feedback")
        << "a \\= b \\{c\\} {=%100%ok#Добре ~%-50%b#ні " + wrong.mid(3) + "}"
        << QStringList{"Q: a = b {c}", "A: ok", "A: b", "A: c", "A: d", "A: e", "A: f", "A: g"}
        << 0;
    QTest::addRow("HTML") << "[html]<p>Перший<br>рядок</p> &amp; ще {=a " + wrong + "}"
                          << QStringList{"Q: Перший рядок & ще", "A: a"} + wrongLines << 0;
    // The answers stand inside the sentence, so an ellipsis marks the gap they leave.
    QTest::addRow("missing word") << "Кут {=прямий " + wrong + "} дорівнює 90°"
                                  << QStringList{"Q: Кут … дорівнює 90°", "A: прямий"} + wrongLines
                                  << 0;
    QTest::addRow("too few wrong answers")
        << "Питання? {=a ~b ~c}" << QStringList{"Q: Питання?", "A: a", "A: b", "A: c"} << 1;
    QTest::addRow("two right answers")
        << "Питання? {=a =b ~c ~d ~e ~f ~g}"
        << QStringList{"Q: Питання?", "A: a", "A: b", "A: c", "A: d", "A: e", "A: f", "A: g"} << 1;
    // The reason and the source both become comments, so the set gains no question but the user's
    // text is not lost.
    QTest::addRow("true or false, kept as a comment")
        << "Земля кругла {T}"
        << QStringList{"# question 1: a true-or-false question, which has "
                       "two answers, not seven",
                       "# Земля кругла {T}"}
        << 1;
    // Blank lines part the questions, and skipped ones still count in the numbering. The last two
    // both hold just "=" entries; the arrows tell matching from short answer.
    QTest::addRow("numerical, essay, matching and short answer")
        << "a {#2}\n\nb {}\n\nc {=x -> y =z -> w}\n\nd {=один =одна}"
        << QStringList{"# question 1: a numerical question, which has no answers to pick from",
                       "# a {#2}",
                       "# question 2: an essay question, which has no answers to pick from",
                       "# b {}",
                       "# question 3: a matching question, which pairs answers rather than "
                       "picks one",
                       "# c {=x -> y =z -> w}",
                       "# question 4: a short-answer question, which has no wrong answers to "
                       "pick from",
                       "# d {=один =одна}"}
        << 4;
}

void ImportTest::readsGiftQuestions()
{
    QFETCH(QString, gift);
    QFETCH(QStringList, lines);
    QFETCH(int, notes);
    const ImportedSet set = GiftImport::fromGift(gift, QStringLiteral("quiz.gift"));
    QCOMPARE(setLines(set), lines);
    QCOMPARE(set.notes.size(), notes);
}

// The class is defined in this source file, so its moc output has to be included below for the
// program to link.
QTEST_MAIN(ImportTest)
#include "tst_import.moc"
