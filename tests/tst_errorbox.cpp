// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorBox.h"
#include "FailureReporter.h"
#include "Guard.h"
#include "Matem1.h"
#include "Matem2.h"
#include "ProgramWindows.h"
#include "QtTranslation.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

// Tests the path of a failure from its throw to the box on the screen. A Failure thrown inside
// guarded() goes to the installed reporter; initTestCase installs ErrorBox::show there, and the
// tests rely on that unless they swap in a reporter of their own. Where only the wording matters,
// an ErrorRecorder collects the messages; where the box itself matters, closeNextBox must be
// called before the box opens, since it plans the reading and the closing that let the blocked
// call return.
class ErrorBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // As the program does at its start.
    void initTestCase() { installFailureReporter(ErrorBox::show); }
    void periodRule_data();
    void periodRule();
    void failureAbandonsChainAndReportsOnce();
    void failureReachesTheReporterInstalledLast();
    void boxIsModalCriticalAndTimersKeepTicking();
    void mainWindowTakesKeysWhenActiveWindowWasHidden();
    void boxKeepsItsOkButtonUnderQtsTranslation();

private:
    struct OpenBox
    {
        // The default values differ from what the tests expect, so a box that was not read fails
        // the comparisons.
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::WindowModality modality = Qt::NonModal;
        QStringList buttons;
    };
    // Reads the box that opens next and closes it with its OK button.
    static void closeNextBox(OpenBox &seen, const std::function<void()> &whileOpen = {});
};

void ErrorBoxTest::closeNextBox(OpenBox &seen, const std::function<void()> &whileOpen)
{
    // The timer fires inside the box's own event loop, while the caller is still blocked in show.
    // The caller's record is held by reference and must outlive the box; the callback is copied,
    // because the argument, often a temporary, is gone by then.
    QTimer::singleShot(100, [&seen, whileOpen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed QVERIFY leaves only this lambda: the record keeps its defaults and the test
        // goes on.
        QVERIFY(box);
        seen = {box->windowTitle(), box->text(), box->icon(), box->windowModality(), {}};
        for (const QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        if (whileOpen)
            whileOpen();
        // The button is looked up by its standard role and not by its text, so this works under a
        // translation too. The click ends the box and lets show return.
        box->button(QMessageBox::Ok)->click();
    });
}

void ErrorBoxTest::periodRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ends in a Latin letter") << "Cannot open file I7.jpg"
                                            << "Cannot open file I7.jpg.";
    QTest::newRow("ends in a digit") << "JPEG error #53"
                                     << "JPEG error #53.";
    QTest::newRow("ends in a Cyrillic letter") << u8"Помилка" << u8"Помилка.";
    QTest::newRow("ends in a period") << "Done."
                                      << "Done.";
    // The period inside the parentheses does not count; the closing parenthesis is the last
    // character, and nothing is added after it.
    QTest::newRow("ends in a parenthesis") << "Unknown picture file extension (.)"
                                           << "Unknown picture file extension (.)";
    QTest::newRow("ends in a comma") << "a,"
                                     << "a,";
    QTest::newRow("ends in an exclamation mark") << "a!"
                                                 << "a!";
    QTest::newRow("ends in a hyphen") << "a-"
                                      << "a-";
    QTest::newRow("ends in a quote") << "a\""
                                     << "a\"";
    QTest::newRow("ends in a space") << "a "
                                     << "a ";
    // Slash and colon take a period although they are punctuation, unlike the comma, hyphen and
    // quote above.
    QTest::newRow("ends in a slash") << "a/"
                                     << "a/.";
    QTest::newRow("ends in a colon") << "a:"
                                     << "a:.";
    // An empty message stays empty and does not become a lone period.
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorBoxTest::periodRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(PeriodRule::withPeriod(message), shown);

    ErrorRecorder recorder;
    // The same message through the box must show the rule applied once: "Done." arrives as "Done."
    // and "a/" as "a/.".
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

    // The throw unwinds both lambdas up to guarded, so "outer after" is missing from the steps.
    QCOMPARE(steps, (QStringList{"outer before", "inner before"}));
    QCOMPARE(recorder.messages(), QStringList{"Cannot open file I5.jpg."});
}

void ErrorBoxTest::failureReachesTheReporterInstalledLast()
{
    ErrorRecorder recorder;
    QStringList reported;
    {
        // Takes the place of the error box until the closing brace, when the reporter from
        // initTestCase is back and receives the I6 failure.
        const ScopedFailureReporter reporter(
            [&reported](const QString &message) { reported << message; });
        guarded([] { throw Failure("Cannot open file I5.jpg"); });
    }
    guarded([] { throw Failure("Cannot open file I6.jpg"); });

    // With none installed, the failure goes to the log and no box opens.
    {
        // With parentheses instead of braces this line would declare a function, and the error box
        // would stay installed.
        const ScopedFailureReporter none{FailureReporter()};
        // Must come before the failure. QTest also fails the test if the expected message does not
        // arrive, which is what proves the logging.
        QTest::ignoreMessage(QtCriticalMsg, "Cannot open file I7.jpg");
        guarded([] { throw Failure("Cannot open file I7.jpg"); });
    }

    // The reporter gets the failure's own words; the error box adds the period.
    QCOMPARE(reported, QStringList{"Cannot open file I5.jpg"});
    QCOMPARE(recorder.messages(), QStringList{"Cannot open file I6.jpg."});
}

void ErrorBoxTest::boxIsModalCriticalAndTimersKeepTicking()
{
    QApplication::setApplicationName(QStringLiteral("Zarnivo"));
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    int ticks = 0;
    QTimer answerTimer;
    connect(&answerTimer, &QTimer::timeout, [&ticks] { ++ticks; });
    // Nothing runs the event loop between here and show, so ticks counted by the time the box is
    // read came while it was open. At 10 ms against the 100 ms delay there is room for several;
    // one is enough.
    answerTimer.start(10);
    int ticksWhileOpen = 0;
    // Starts as true so that a callback that does not run fails the test.
    bool windowTookInput = true;

    OpenBox seen;
    closeNextBox(seen, [&] {
        ticksWhileOpen = ticks;
        windowTookInput = QApplication::activeModalWidget() == nullptr;
    });
    ErrorBox::show(QStringLiteral("Cannot open file I7.jpg"));

    QCOMPARE(seen.title, QStringLiteral("Zarnivo"));
    QCOMPARE(seen.text, QStringLiteral("Cannot open file I7.jpg."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(!windowTookInput);
    QVERIFY(ticksWhileOpen > 0);
    // The window system gives activation back with a delay, so the comparison is retried.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

void ErrorBoxTest::mainWindowTakesKeysWhenActiveWindowWasHidden()
{
    ProgramWindows windows;
    F1->show();
    Help->show();
    Help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Help));

    OpenBox seen;
    closeNextBox(seen);
    // The active window disappears in the same action that fails, so the box opens with no visible
    // active window to return to but F1.
    guarded([] {
        Help->hide();
        throw Failure(QStringLiteral("Cannot open file Pro_Zarnivo_Soavtor.jpg"));
    });

    QCOMPARE(seen.text, QStringLiteral("Cannot open file Pro_Zarnivo_Soavtor.jpg."));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(F1));
}

void ErrorBoxTest::boxKeepsItsOkButtonUnderQtsTranslation()
{
    // Kept in a variable for the whole test: a QTranslator that is destroyed is removed from the
    // application.
    const std::unique_ptr<QTranslator> qtTexts = installQtTranslation();
    QVERIFY2(qtTexts, "Qt's Ukrainian translation (qt6-translations-l10n) is installed");

    OpenBox seen;
    closeNextBox(seen);
    ErrorBox::show(QStringLiteral("Stream read error"));

    // Compares the whole list, so a second button would fail as well as a translated one.
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
}

QTEST_MAIN(ErrorBoxTest)
#include "tst_errorbox.moc"
