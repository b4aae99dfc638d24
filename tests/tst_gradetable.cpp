// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GradeTable.h"

#include <QColor>
#include <QTest>

namespace {

// The colours by their design names, written out here rather than taken from the program.
const QColor Red(255, 0, 0);
const QColor Fuchsia(255, 0, 255);
const QColor Blue(0, 0, 255);
const QColor Lime(0, 255, 0);

} // namespace

// Qt Test calls gradeOfEachScore_data() once, then runs gradeOfEachScore() separately for each
// row, so a failing score does not keep the others from being checked.
class GradeTableTest : public QObject
{
    Q_OBJECT

private slots:
    void gradeOfEachScore_data();
    void gradeOfEachScore();
};

// Every score a test can end with, 0 to 100 in steps of 5, and what the results view shows for it.
void GradeTableTest::gradeOfEachScore_data()
{
    // QFETCH looks the columns up by name and type, so a column renamed or retyped here needs the
    // same change in gradeOfEachScore().
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("wordLeft");

    // The fields change at different scores: the word at 20 and 55, the colour at 45, 75 and 95,
    // wordLeft at 20, 55 and 95. Thus 50 and 55 share Fuchsia but differ in word and wordLeft.
    QTest::addRow("0") << 0 << "1" << Red << "бал" << 585;
    QTest::addRow("5") << 5 << "1" << Red << "бал" << 585;
    QTest::addRow("10") << 10 << "1" << Red << "бал" << 585;
    QTest::addRow("15") << 15 << "1" << Red << "бал" << 585;
    QTest::addRow("20") << 20 << "2" << Red << "бали" << 570;
    QTest::addRow("25") << 25 << "2" << Red << "бали" << 570;
    QTest::addRow("30") << 30 << "3" << Red << "бали" << 570;
    QTest::addRow("35") << 35 << "3" << Red << "бали" << 570;
    QTest::addRow("40") << 40 << "3" << Red << "бали" << 570;
    QTest::addRow("45") << 45 << "4" << Fuchsia << "бали" << 570;
    QTest::addRow("50") << 50 << "4" << Fuchsia << "бали" << 570;
    QTest::addRow("55") << 55 << "5" << Fuchsia << "балів" << 565;
    QTest::addRow("60") << 60 << "5" << Fuchsia << "балів" << 565;
    QTest::addRow("65") << 65 << "6" << Fuchsia << "балів" << 565;
    QTest::addRow("70") << 70 << "6" << Fuchsia << "балів" << 565;
    QTest::addRow("75") << 75 << "7" << Blue << "балів" << 565;
    QTest::addRow("80") << 80 << "8" << Blue << "балів" << 565;
    QTest::addRow("85") << 85 << "9" << Blue << "балів" << 565;
    QTest::addRow("90") << 90 << "9" << Blue << "балів" << 565;
    QTest::addRow("95") << 95 << "10" << Lime << "балів" << 590;
    QTest::addRow("100") << 100 << "11" << Lime << "балів" << 590;
}

void GradeTableTest::gradeOfEachScore()
{
    QFETCH(int, score);
    QFETCH(QString, digits);
    QFETCH(QColor, color);
    QFETCH(QString, word);
    QFETCH(int, wordLeft);

    // QCOMPARE leaves the function at the first mismatch, so a row reports only its first wrong
    // field.
    const Grade grade = gradeForScore(score);
    QCOMPARE(grade.digits, digits);
    QCOMPARE(grade.color, color);
    QCOMPARE(grade.word, word);
    QCOMPARE(grade.wordLeft, wordLeft);
}

// No application object is created; the test compares plain values and needs neither windows nor
// an event loop.
QTEST_APPLESS_MAIN(GradeTableTest)
#include "tst_gradetable.moc"
