#include "app/ErrorBox.h"
#include "app/Guard.h"
#include "support/TestSupport.h"

#include <QTest>

class ErrorBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void periodRule_data();
    void periodRule();
    void failureAbandonsChainAndReportsOnce();
};

void ErrorBoxTest::periodRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ends in a Latin letter") << "Cannot open file I7.jpg" << "Cannot open file I7.jpg.";
    QTest::newRow("ends in a digit") << "JPEG error #53" << "JPEG error #53.";
    QTest::newRow("ends in a Cyrillic letter") << u8"Помилка" << u8"Помилка.";
    QTest::newRow("ends in a period") << "Done." << "Done.";
    QTest::newRow("ends in a parenthesis") << "Unknown picture file extension (.)"
                                           << "Unknown picture file extension (.)";
    QTest::newRow("ends in a comma") << "a," << "a,";
    QTest::newRow("ends in an exclamation mark") << "a!" << "a!";
    QTest::newRow("ends in a hyphen") << "a-" << "a-";
    QTest::newRow("ends in a quote") << "a\"" << "a\"";
    QTest::newRow("ends in a space") << "a " << "a ";
    QTest::newRow("ends in a slash") << "a/" << "a/.";
    QTest::newRow("ends in a colon") << "a:" << "a:.";
    QTest::newRow("empty") << "" << "";
}

void ErrorBoxTest::periodRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBox::withPeriod(message), shown);

    ErrorRecorder recorder;
    ErrorBox::show(message);
    QCOMPARE(recorder.messages(), QStringList{shown});
}

void ErrorBoxTest::failureAbandonsChainAndReportsOnce()
{
    ErrorRecorder recorder;
    QStringList steps;
    const auto inner = [&] {
        steps << "inner before";
        throw Failure("Cannot open file I5.jpg");
    };
    const auto outer = [&] {
        steps << "outer before";
        inner();
        steps << "outer after";
    };

    guarded(outer);

    QCOMPARE(steps, (QStringList{"outer before", "inner before"}));
    QCOMPARE(recorder.messages(), QStringList{"Cannot open file I5.jpg."});
}

QTEST_MAIN(ErrorBoxTest)
#include "tst_errorbox.moc"
