// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedTextBox.h"
#include "HelpText.h"
#include "JpegPicture.h"
#include "Matem1.h"
#include "Matem2.h"
#include "Matem3.h"
#include "PictureBox.h"
#include "ProgramWindows.h"
#include "QtTranslation.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <array>
#include <functional>
#include <memory>

namespace {

// The tests write these files into the scratch folder and also build the expected error messages
// from the names.
const QString AboutFile = QStringLiteral("Pro_Zarnivo_Soavtor.jpg");
const QString BannerFile = QStringLiteral("ZasPol_Soavtor.jpg");

enum class Secondary { Help, About };

// The cast gives both branches of the conditional the common type QWidget *, which the compiler
// would not find by itself for pointers to two different window classes.
QWidget *secondaryWindow(Secondary which)
{
    return which == Secondary::Help ? static_cast<QWidget *>(Help) : Pro;
}

// The help window's text as it shows it, one line per entry of its table.
QString fixedHelpText()
{
    QStringList lines;
    for (const char *line : HelpText::lines)
        lines.append(QString::fromUtf8(line));
    // Join puts no newline after the last entry, and empty entries still count, so blank lines at
    // the end of the table survive in the result.
    return lines.join(QLatin1Char('\n'));
}

// Compares channel by channel, since JPEG compression and text smoothing shift colours slightly.
// With tolerance 12, (250, 5, 3) passes for pure red, while (240, 0, 0) fails because its red is
// off by 15.
bool isClose(QColor actual, QColor expected, int tolerance)
{
    return qAbs(actual.red() - expected.red()) <= tolerance &&
           qAbs(actual.green() - expected.green()) <= tolerance &&
           qAbs(actual.blue() - expected.blue()) <= tolerance;
}

// Sees the program's stop request, whether sent at once or posted for the event loop.
class StopWatch : public QObject
{
public:
    bool stopped = false;

protected:
    // Installed on the application object, the filter sees events before their receivers do. It
    // returns false so that each event still takes its normal course; the flag, once set, stays
    // set.
    bool eventFilter(QObject *, QEvent *event) override
    {
        stopped = stopped || event->type() == QEvent::Quit;
        return false;
    }
};

// Runs the event loop for `action` and what it posts; true when it asked the program to stop.
bool stopsTheProgram(const std::function<void()> &action)
{
    StopWatch watch;
    qApp->installEventFilter(&watch);
    // The action has to run inside the loop, because a quit request made before exec() has nothing
    // to stop. With the watch as context, a timer still pending when the function returns is
    // dropped and cannot end a later loop.
    QTimer::singleShot(0, &watch, [&] {
        action();
        // Queued only after the action, so events it has posted get their turn first. exit() ends
        // the loop without sending a Quit event, so this fallback is not mistaken for a stop
        // request.
        QTimer::singleShot(0, &watch, [] { QCoreApplication::exit(0); });
    });
    QCoreApplication::exec();
    return watch.stopped;
}

} // namespace

// Lets the enum travel through the test tables as a column type. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace and before the first
// addColumn<Secondary>().
Q_DECLARE_METATYPE(Secondary)

class HelpAboutTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each data
    // row, so no row inherits windows, files or recorded errors from another.
    void init();
    void cleanup();

    void helpTextIsExact();
    void helpOpensAtTheBeginningAndCannotBeEdited();
    void helpTextMenuSpeaksUkrainian();
    void helpComesToTheFront_data();
    void helpComesToTheFront();
    void closingOnlyHides_data();
    void closingOnlyHides();
    void windowFrames_data();
    void windowFrames();
    void windowsShowTheirColours();

    void aboutShowsTheFilePicture();
    void aboutFailureKeepsItHidden_data();
    void aboutFailureKeepsItHidden();
    void bannerClick_data();
    void bannerClick();

    void functionKeyF1_data() { addSecondaryRows(); }
    void functionKeyF1();
    void functionKeyF2_data() { addSecondaryRows(); }
    void functionKeyF2();
    void functionKeyF10_data() { addSecondaryRows(); }
    void functionKeyF10();

private:
    // Kept out of the private slots, because Qt Test would run a slot of this name as a test of
    // its own.
    static void addSecondaryRows();
    // Brings the help or about window up as its menu command does, and waits until it is active.
    void openActive(Secondary which);

    // Declared in the order init() creates them; if cleanup() has not run, they are still
    // destroyed in reverse, windows first.
    std::unique_ptr<ScratchFolder> m_folder;
    std::unique_ptr<ErrorRecorder> m_errors;
    std::unique_ptr<ProgramWindows> m_windows;
};

void HelpAboutTest::init()
{
    // The folder and the recorder come first, so both are in place for the whole life of the
    // windows.
    m_folder = std::make_unique<ScratchFolder>();
    m_errors = std::make_unique<ErrorRecorder>();
    m_windows = std::make_unique<ProgramWindows>();
    F1->show();
    F1->activateWindow();
    // A failure here makes Qt Test skip the test function, so the tests can count on an active
    // main window.
    QVERIFY(QTest::qWaitForWindowActive(F1));
}

void HelpAboutTest::cleanup()
{
    // One test object serves all the tests. Without these resets the old objects would live on
    // until init() assigns new ones, and two sets would briefly exist side by side.
    m_windows.reset();
    m_errors.reset();
    m_folder.reset();
}

void HelpAboutTest::addSecondaryRows()
{
    QTest::addColumn<Secondary>("which");
    QTest::newRow("help window active") << Secondary::Help;
    QTest::newRow("about window active") << Secondary::About;
}

void HelpAboutTest::openActive(Secondary which)
{
    if (which == Secondary::Help) {
        F1->N6Click();
    } else {
        // The about window stays hidden when its file cannot be read, so a valid picture is
        // written first. Its width of 300 is what aboutFailureKeepsItHidden() later expects to
        // find.
        m_folder->writePicture(AboutFile, QSize(300, 120));
        F1->N5Click();
    }
    // In a helper QVERIFY returns only from the helper: the test is marked as failed, but the
    // caller goes on with its next line.
    QVERIFY(QTest::qWaitForWindowActive(secondaryWindow(which)));
}

void HelpAboutTest::helpTextIsExact()
{
    // Written out in full instead of read from HelpText::lines, so an accidental change to that
    // table, even in its spacing, makes the test fail.
    const QStringList expected = {
        u8"   Програма   Zarnivo  призначена   для   пере-",
        u8"вірки   знань учнів з запропонованої вчителем ",
        u8"теми.",
        u8"    Під час роботи  програма Zarnivo вибирає   20",
        u8"завдань   з   30   і   задає  їх  в  довільному порядку.",
        u8"В   довільному   порядку   учневі    пропонуються   8 ",
        u8"варіантів відповідей серед  яких  учень  на  протязі",
        u8"30  секунд повинен вибрати правильний, і кликнути ",
        u8"на ньому. Коли  залишається  25% часу на роздуми",
        u8"індикатор  часу  змінює   свій   колір   на  червоний.",
        u8"Тому краще ввести відповідь, бо буде автоматично ",
        u8"задане наступне  питання. Всього  на  тестування",
        u8"одного учня затрачається до 10 хв (30сек*20=600с=",
        u8"=10 хв). Залежно від кількості набраних балів ",
        u8"індикатор балів змінює свій колір:",
        u8"  червоний - відповідає низькому рівню;",
        u8"  синій - середньому і достатньому;",
        u8"  салатовий - високому рівню знань.",
        u8"  Оцінювання проводиться за критеріями МОіН.",
        u8"  ",
        u8"  Відповідальність за наповнюваність програми",
        u8"графічними зображеннями несе користувач, а не",
        u8"розробник Zarnivo.",
        u8"",
        u8"",
        u8"   ",
    };
    // Laid out when the window is first shown, not at the start.
    QVERIFY(Help->M1->document()->isEmpty());
    openActive(Secondary::Help);
    // The split keeps empty parts, so the blank lines at the end are compared as well.
    QCOMPARE(Help->M1->toPlainText().split(QLatin1Char('\n')), expected);
    // A block is one line of the text, however it is wrapped on screen, so the 26 entries must
    // give 26 blocks.
    QCOMPARE(Help->M1->document()->blockCount(), 26);
}

void HelpAboutTest::helpOpensAtTheBeginningAndCannotBeEdited()
{
    openActive(Secondary::Help);
    const QString text = Help->M1->toPlainText();

    QCOMPARE(QApplication::focusWidget(), Help->M1);
    QCOMPARE(Help->M1->verticalScrollBar()->value(), 0);
    QVERIFY2(Help->M1->verticalScrollBar()->maximum() > 0, "the box shows only the first lines");
    QVERIFY(!Help->M1->horizontalScrollBar()->isVisible());

    // Typing, a new line, deletion in both directions and the cut shortcut are all tried before
    // the text is compared once.
    QTest::keyClicks(Help->M1, QStringLiteral("abc"));
    QTest::keyClick(Help->M1, Qt::Key_Return);
    QTest::keyClick(Help->M1, Qt::Key_Delete);
    QTest::keyClick(Help->M1, Qt::Key_Backspace);
    QTest::keyClick(Help->M1, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(Help->M1->toPlainText(), text);

    // The only stop in the window's keyboard order.
    QTest::keyClick(Help->M1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Help->M1);

    // The pupil reaches the rest of the text from the keyboard as well.
    QTest::keyClick(Help->M1, Qt::Key_End, Qt::ControlModifier);
    // This means something only because the scroll bar's maximum was found above zero earlier; a
    // text that fitted the box could not scroll.
    QVERIFY(Help->M1->verticalScrollBar()->value() > 0);
}

void HelpAboutTest::helpTextMenuSpeaksUkrainian()
{
    // The menu takes its captions from the installed translator when it is created, so the
    // translator has to exist first and stay alive in this variable.
    const std::unique_ptr<QTranslator> qtTexts = installQtTranslation();
    QVERIFY2(qtTexts, "Qt's Ukrainian translation (qt6-translations-l10n) is installed");

    // Qt hands the caller ownership of this menu, hence the smart pointer.
    const std::unique_ptr<QMenu> menu(Help->M1->createStandardContextMenu());
    QStringList captions;
    for (const QAction *action : menu->actions()) {
        // An action's text may carry a shortcut after a tab and an ampersand before the access
        // key, so "&Копіювати\tCtrl+C" is reduced to "Копіювати".
        if (!action->isSeparator())
            captions << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    // The exact list also shows that the menu offers no editing commands such as cut or paste.
    QCOMPARE(captions, (QStringList{QStringLiteral("Копіювати"), QStringLiteral("Виділити все")}));
}

void HelpAboutTest::helpComesToTheFront_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("hidden") << "hidden";
    QTest::newRow("open behind the main window") << "covered";
    QTest::newRow("open in front") << "open";
}

void HelpAboutTest::helpComesToTheFront()
{
    QFETCH(QString, before);
    // Both the "covered" and the "open" row start with the help window up; "covered" then gives
    // the front back to the main window.
    if (before != "hidden")
        openActive(Secondary::Help);
    if (before == "covered") {
        F1->raise();
        F1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(F1));
    }
    const QString text = fixedHelpText();

    F1->N6Click();

    QVERIFY(Help->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(Help));
    QCOMPARE(QApplication::activeWindow(), Help);
    QCOMPARE(QApplication::focusWidget(), Help->M1);
    // The same place is expected in all three rows, so opening the window again must not move it.
    QCOMPARE(Help->frameGeometry().topLeft(), QPoint(99, 318));
    QCOMPARE(Help->M1->toPlainText(), text);
    QVERIFY(F1->isVisible());
}

void HelpAboutTest::closingOnlyHides_data()
{
    QTest::addColumn<Secondary>("which");
    QTest::addColumn<bool>("byWindowSystem");
    QTest::newRow("help, close()") << Secondary::Help << false;
    QTest::newRow("help, close box") << Secondary::Help << true;
    QTest::newRow("about, close()") << Secondary::About << false;
    QTest::newRow("about, close box") << Secondary::About << true;
}

void HelpAboutTest::closingOnlyHides()
{
    QFETCH(Secondary, which);
    QFETCH(bool, byWindowSystem);
    openActive(which);
    // QPointer turns null if the window is deleted, which lets the check after closing tell a
    // hidden window from a destroyed one.
    QPointer<QWidget> window = secondaryWindow(which);
    const QString text = Help->M1->toPlainText();
    // With the main window hidden, a window that ended the program on closing would be the last.
    F1->hide();

    QVERIFY(!stopsTheProgram([&] {
        // One row closes through the native window handle, as the close box does, the other
        // through the widget's own close(); both must only hide the window.
        if (byWindowSystem)
            window->windowHandle()->close();
        else
            window->close();
    }));

    QVERIFY(window);
    QVERIFY(!window->isVisible());

    F1->show();
    // Opening the same window again proves that it is still usable after closing, and the help
    // text must have survived too.
    openActive(which);
    QCOMPARE(Help->M1->toPlainText(), text);
}

void HelpAboutTest::windowFrames_data()
{
    QTest::addColumn<Secondary>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("help") << Secondary::Help << u8"Довідка користувача" << QPoint(99, 318)
                          << QSize(583, 215);
    QTest::newRow("about") << Secondary::About << u8"Про програму" << QPoint(109, 75)
                           << QSize(594, 395);
}

void HelpAboutTest::windowFrames()
{
    QFETCH(Secondary, which);
    QFETCH(QString, caption);
    QFETCH(QPoint, place);
    QFETCH(QSize, clientSize);
    QWidget *window = secondaryWindow(which);

    // The frame is checked before the first opening, so these properties must already be set when
    // the window is built.
    QVERIFY(!window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowTitle(), caption);
    QVERIFY(!window->windowIcon().isNull());
    const Qt::WindowFlags flags = window->windowFlags();
    // Qt::Dialog includes the bit of Qt::Window, so the whole window type is compared instead of
    // testing single flags.
    QCOMPARE(window->windowType(), Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->testAttribute(Qt::WA_DeleteOnClose));

    openActive(which);
    QCOMPARE(window->size(), clientSize);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window->minimumSize(), clientSize);
    QCOMPARE(window->maximumSize(), clientSize);
    QCOMPARE(window->frameGeometry().topLeft(), place);
}

void HelpAboutTest::windowsShowTheirColours()
{
    openActive(Secondary::Help);
    const QImage help = Help->grab().toImage();
    // The two points lie close to opposite corners of the 583 by 215 client area, so the
    // background is checked at both ends.
    QCOMPARE(help.pixelColor(3, 3), Help->palette().color(QPalette::ToolTipBase));
    QCOMPARE(help.pixelColor(580, 212), Help->palette().color(QPalette::ToolTipBase));

    const QImage text = Help->M1->viewport()->grab().toImage();
    const QColor base = Help->M1->palette().color(QPalette::Base);
    bool navySeen = false;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            const QColor pixel = text.pixelColor(x, y);
            // Smoothed glyph edges blend navy with the background, so a few pixels near pure navy
            // are enough. The blue test alone would also accept grey or black text, which is why
            // navySeen is checked as well.
            navySeen = navySeen || isClose(pixel, QColor(0, 0, 128), 24);
            QVERIFY2(pixel.blue() >= pixel.red() && pixel.blue() >= pixel.green(),
                     "only navy text on the window colour");
        }
    }
    QVERIFY(navySeen);
    QCOMPARE(text.pixelColor(text.width() - 2, text.height() - 2), base);

    // Called directly instead of through openActive(), which would overwrite this red picture with
    // its own.
    m_folder->writePicture(AboutFile, QSize(600, 250), Qt::red);
    F1->N5Click();
    const QImage about = Pro->grab().toImage();
    const QColor face = Pro->palette().color(QPalette::Button);
    QCOMPARE(about.pixelColor(0, 0), face);
    const QImage title = Pro->I1->picture()->decoded(Pro->I1->size());
    // The title picture starts one pixel in from the window's corner, so window point (300, 100)
    // corresponds to picture point (299, 99).
    QCOMPARE(about.pixelColor(1, 1), title.pixelColor(0, 0));
    QCOMPARE(about.pixelColor(300, 100), title.pixelColor(299, 99));
    // The last pixel of the 594 by 395 window is (593, 394), so the file's picture must fill the
    // lower part right into that corner. The tolerance allows for JPEG loss.
    QVERIFY(isClose(about.pixelColor(1, 197), Qt::red, 12));
    QVERIFY(isClose(about.pixelColor(593, 394), Qt::red, 12));
}

void HelpAboutTest::aboutShowsTheFilePicture()
{
    m_folder->writePicture(AboutFile, QSize(300, 120));
    F1->N5->trigger();

    QVERIFY(Pro->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(Pro));
    // I2 holds the picture from the file; I1 keeps its own, 589 wide, whatever the file contains.
    QCOMPARE(Pro->I2->picture()->width(), 300);
    QCOMPARE(Pro->I1->picture()->width(), 589);
    QVERIFY(m_errors->messages().isEmpty());

    // Every opening reads the file afresh.
    m_folder->writePicture(AboutFile, QSize(410, 90));
    // The window is still open at this point, so the new width also shows that an open window is
    // refreshed.
    F1->N5->trigger();
    QVERIFY(QTest::qWaitForWindowActive(Pro));
    QCOMPARE(Pro->I2->picture()->width(), 410);
    QCOMPARE(Pro->I1->picture()->width(), 589);
}

void HelpAboutTest::aboutFailureKeepsItHidden_data()
{
    QTest::addColumn<bool>("wasOpen");
    // Empty contents stand for a missing file; the test writes a file only when there are bytes to
    // put in it.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    QTest::newRow("absent, hidden")
        << false << QByteArray() << "Cannot open file " + AboutFile + '.';
    QTest::newRow("absent, open") << true << QByteArray() << "Cannot open file " + AboutFile + '.';
    QTest::newRow("not a picture, open")
        << true << QByteArray("not a picture") << QStringLiteral("JPEG error #53.");
}

void HelpAboutTest::aboutFailureKeepsItHidden()
{
    QFETCH(bool, wasOpen);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    if (wasOpen)
        openActive(Secondary::About);
    m_folder->remove(AboutFile);
    if (!contents.isEmpty())
        m_folder->writeBytes(AboutFile, contents);
    // The address is kept as well as the width checked, so a failed load must leave the very same
    // picture object in place.
    const JpegPicture *before = Pro->I2->picture();

    F1->N5->trigger();

    QCOMPARE(m_errors->messages(), QStringList{message});
    // In the rows that start with the window open, the failure must also hide it.
    QVERIFY(!Pro->isVisible());
    QCOMPARE(Pro->I2->picture(), before);
    // After an earlier successful opening the 300 wide picture remains; otherwise I2 still has the
    // 589 wide one it starts with.
    QCOMPARE(Pro->I2->picture()->width(), wasOpen ? 300 : 589);
}

void HelpAboutTest::bannerClick_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("filePresent");
    QTest::newRow("upper banner, file present") << true << true;
    QTest::newRow("lower banner, file present") << false << true;
    QTest::newRow("upper banner, file absent") << true << false;
    QTest::newRow("lower banner, file absent") << false << false;
}

void HelpAboutTest::bannerClick()
{
    QFETCH(bool, upper);
    QFETCH(bool, filePresent);
    if (filePresent)
        m_folder->writePicture(BannerFile, QSize(200, 150));
    const JpegPicture *upperBefore = F1->Zas->picture();
    const JpegPicture *lowerBefore = F1->ZasPol->picture();
    PictureBox *banner = upper ? F1->Zas : F1->ZasPol;

    // The second click shows that the first, whether it loaded a picture or failed, leaves the
    // banner visible and working.
    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(F1->Zas->picture(), upperBefore);
        if (filePresent) {
            QVERIFY(m_errors->messages().isEmpty());
            // A click on either banner loads the file into the lower one; the upper one keeps its
            // picture object.
            QCOMPARE(F1->ZasPol->picture()->width(), 200);
        } else {
            // Exactly one message is expected per click, so the list has to be emptied by take()
            // before the second round.
            QCOMPARE(m_errors->take(), QStringList{"Cannot open file " + BannerFile + '.'});
            QCOMPARE(F1->ZasPol->picture(), lowerBefore);
        }
        QVERIFY(F1->Zas->isVisible());
        QVERIFY(F1->ZasPol->isVisible());
    }
}

void HelpAboutTest::functionKeyF1()
{
    QFETCH(Secondary, which);
    openActive(which);

    // The key goes to the secondary window, not the main one, so the shortcut has to work while
    // the main window is inactive.
    QTest::keyClick(secondaryWindow(which)->windowHandle(), Qt::Key_F1);

    QVERIFY(Help->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(Help));
}

void HelpAboutTest::functionKeyF2()
{
    QFETCH(Secondary, which);
    openActive(which);
    // The question set has to be in the folder before the key is pressed, since F2 starts a test
    // at once.
    m_folder->writeQuestionSet();

    QTest::keyClick(secondaryWindow(which)->windowHandle(), Qt::Key_F2);

    // A disabled N2 and an active T1 are the signs that the test is running.
    QVERIFY(!F1->N2->isEnabled());
    QVERIFY(F1->T1->isActive());
    QVERIFY(m_errors->messages().isEmpty());
    // A modeless window stays up while the test runs.
    QVERIFY(secondaryWindow(which)->isVisible());
}

void HelpAboutTest::functionKeyF10()
{
    QFETCH(Secondary, which);
    openActive(which);

    // The opposite of closingOnlyHides(): here the stop request must arrive. The key is pressed
    // inside the event loop, so a request that is posted is caught as well as one sent directly.
    QVERIFY(stopsTheProgram(
        [which] { QTest::keyClick(secondaryWindow(which)->windowHandle(), Qt::Key_F10); }));
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(HelpAboutTest)
#include "tst_helpabout.moc"
