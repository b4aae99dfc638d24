// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorPrompts.h"
#include "EditorTexts.h"
#include "EditorWindow.h"
#include "FaultList.h"
#include "FileDialogs.h"
#include "FileSizeLimit.h"
#include "FindBar.h"
#include "JpegPicture.h"
#include "JpegWriter.h"
#include "Photograph.h"
#include "PictureFile.h"
#include "PictureKinds.h"
#include "PicturePlaces.h"
#include "PreviewTile.h"
#include "QuestionList.h"
#include "QuestionPreview.h"
#include "RecentFilesMenu.h"
#include "SourceEditor.h"
#include "SpellChecker.h"
#include "SpellingPalette.h"
#include "TestSupport.h"
#include "ToolTranslation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>

#include <deque>

namespace {

using Tone = EditorPrompts::Tone;
using UnsavedChoice = EditorPrompts::UnsavedChoice;

// Answers the editor's questions from a script and keeps what it was told.
class ScriptedPrompts final : public EditorPrompts
{
public:
    // One call of tell() as the window made it. Tests read these records back by position in told,
    // so the order of the calls is part of what they check.
    struct Message
    {
        Tone tone;
        QString title;
        QString text;
        QString details;
    };

    // Records the document's name before answering, so a test can check both that the question was
    // put and how often. The parent widget is ignored in these overrides, since no dialog is
    // opened and the answer comes back at once.
    UnsavedChoice askAboutUnsaved(QWidget *, const QString &document) override
    {
        asked << QStringLiteral("unsaved: ") + document;
        return unsaved;
    }
    // One value answers whatever yes-or-no question comes, so a test that expects a particular
    // question must look for its title in asked. The text of the question is not kept.
    bool confirm(QWidget *, const QString &title, const QString &) override
    {
        asked << QStringLiteral("confirm: ") + title;
        return confirmed;
    }
    // The choosers for opening, the test folder, images, proof sheets and imports hand back their
    // scripted path without recording the call, so their use leaves no trace in asked. A test sees
    // them through their effects alone.
    QString chooseTextToOpen(QWidget *, const QString &) override { return textToOpen; }
    // Unlike the other choosers, this one records the path the dialog would start from, which lets
    // a test check the name proposed for a new text. A null textToSave stands for a dialog closed
    // without a name.
    QString chooseTextToSave(QWidget *, const QString &start) override
    {
        asked << QStringLiteral("save as: ") + start;
        return textToSave;
    }
    QString chooseTestFolder(QWidget *, const QString &) override { return testFolder; }
    QString chooseImage(QWidget *, const QString &) override { return image; }
    QString chooseProofSheet(QWidget *, const QString &) override { return proofSheet; }
    QString chooseFileToImport(QWidget *, const QString &) override { return toImport; }
    // Puts the preview after the document on lines of its own, so one comparison of asked covers
    // the path and the decoded text together.
    bool confirmConversion(QWidget *, const QString &document, const QString &preview) override
    {
        asked << QStringLiteral("convert: ") + document + QLatin1Char('\n') + preview;
        return convert;
    }
    // Appends and returns at once, where a real message would wait for the user. Tests can thus
    // trigger an action and check told on the next line.
    void tell(QWidget *, Tone tone, const QString &title, const QString &text,
              const QString &details) override
    {
        told.append({tone, title, text, details});
    }

    // The starting answers are the cautious ones: stay open, do not confirm, do not convert. A
    // test that sets nothing therefore exercises the refusal path, and one that wants a change
    // made must say so first.
    UnsavedChoice unsaved = UnsavedChoice::Cancel;
    bool confirmed = false;
    bool convert = false;
    QString textToOpen, textToSave, testFolder, image, proofSheet, toImport;
    // Questions in the order they were put, each with a prefix for its kind, such as "confirm: "
    // or "unsaved: ". Comparing the whole list also proves that no further recorded question was
    // asked.
    QStringList asked;
    QList<Message> told;
};

// The editor shown, with scripted prompts.
struct Editor
{
    // The window takes ownership of the prompts, while the raw pointer stays behind for the tests
    // to script and read. The window is exposed and activated before the focus is set, because
    // focus and key handling depend on an active window. A QVERIFY that fails here leaves the
    // constructor, not the test.
    Editor()
        : prompts(new ScriptedPrompts)
        , window(std::unique_ptr<EditorPrompts>(prompts))
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        window.sourceEditor()->setFocus();
    }

    SourceEditor *text() const { return window.sourceEditor(); }

    // Presses Return between the lines but not after the last one, so {"Q: q1"} leaves a text
    // without a final line break. Keys go through the widget's own handling, as typing does, and
    // so count as edits that can be undone.
    void type(const QStringList &lines)
    {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(text(), Qt::Key_Return);
            QTest::keyClicks(text(), lines[i]);
        }
    }
    // Replaces the text of `line` by typing.
    void retype(int line, const QString &replacement)
    {
        text()->goToLine(line);
        // The whole line, however it is wrapped on screen.
        QTextCursor cursor = text()->textCursor();
        // The selection stops before the line break, so the replacement keeps the number of lines
        // and later line numbers stay valid. It relies on goToLine having put the cursor at the
        // start of the line.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        text()->setTextCursor(cursor);
        // Typing an empty string would send no key and leave the old text selected but in place,
        // so an empty replacement is done with Delete.
        if (replacement.isEmpty())
            QTest::keyClick(text(), Qt::Key_Delete);
        else
            QTest::keyClicks(text(), replacement);
    }
    // Runs the event loop until the delayed review has been done, and returns at once if none is
    // due. Call it after an edit and before reading faults, question entries or pictures;
    // otherwise they may still describe the text before the edit. A timeout marks the test failed
    // but returns from this helper alone.
    void waitForReview() { QTRY_VERIFY(!window.isReviewPending()); }

    // Finds an action by its exact text as the window shows it, so labels must come from
    // EditorTexts under the same translation as the window. Returns null when there is none, which
    // callers have to check.
    QAction *action(const QString &label) const
    {
        for (QAction *action : window.findChildren<QAction *>()) {
            if (action->text() == label)
                return action;
        }
        return nullptr;
    }
    // The check keeps a missing label from being followed through a null pointer and names it in
    // the test log. It ends this helper, while the calling test runs on, already marked as failed.
    void trigger(const QString &label)
    {
        QAction *found = action(label);
        QVERIFY2(found, qPrintable(label));
        found->trigger();
    }

    // Owned by the window, so it is valid as long as the window is. It must be declared before the
    // window: members are initialised in the order of declaration, and the window is built from
    // this pointer.
    ScriptedPrompts *prompts;
    EditorWindow window;
};

// Questions `first`..`last`, eight lines each, question n reading "q<n>" and its answers
// "a1".."a7"; with first = 1, question n stands on line 8(n − 1) + 1.
QByteArray questions(int first, int last)
{
    QByteArray text;
    for (int n = first; n <= last; ++n) {
        text += "Q: q" + QByteArray::number(n) + "\n";
        for (int k = 1; k <= 7; ++k)
            text += "A: a" + QByteArray::number(k) + "\n";
    }
    return text;
}

// An unreadable or absent file gives an empty array, the same as an empty file. Where the
// difference matters, tests check for the file's existence separately.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the program's exit code, or -1 if it did not start, crashed or ran for more than 60
// seconds. Comparing with 0 therefore covers those failures too. The wait blocks this thread, so
// the editor handles no events meanwhile.
int run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The fault list's row, counted from 0.
QModelIndex faultRow(const Editor &editor, int row)
{
    return editor.window.faultList()->model()->index(row, 0);
}

// Counts rows, not faults: a text without faults still has one row, the one saying so. Use
// faultLines() to ask whether there are faults.
int faultRows(const Editor &editor)
{
    return editor.window.faultList()->model()->rowCount();
}

QString faultText(const Editor &editor, int row)
{
    return faultRow(editor, row).data().toString();
}

// The fault's words, without the line the list puts before them.
QString faultMessage(const Editor &editor, int row)
{
    const int line = faultRow(editor, row).data(FaultList::LineRole).toInt();
    return faultText(editor, row).mid(EditorTexts::faultLine().arg(line).arg(QString()).size());
}

// Gives one entry per fault in the order of the list, so a line with two faults appears twice. The
// row that says there are no faults carries no line number and is skipped, which makes an empty
// result mean a text without faults.
QList<int> faultLines(const Editor &editor)
{
    QList<int> lines;
    for (int row = 0; row < faultRows(editor); ++row) {
        const QVariant line = faultRow(editor, row).data(FaultList::LineRole);
        if (line.isValid())
            lines << line.toInt();
    }
    return lines;
}

// Reads the underlines from the editor's extra selections and picks them out by their wavy style,
// since selections may serve other purposes as well. Block numbers start at 0 and the lines here
// at 1. The selections' cursors move with the document, so the result follows edits even before a
// new review.
QList<int> underlinedLines(const Editor &editor)
{
    QList<int> lines;
    for (const QTextEdit::ExtraSelection &selection : editor.text()->extraSelections()) {
        if (selection.format.underlineStyle() == QTextCharFormat::WaveUnderline)
            lines << selection.cursor.blockNumber() + 1;
    }
    return lines;
}

// The lines, counted from 1, that stand on screen at least in part.
QList<int> shownLines(const Editor &editor)
{
    const SourceEditor *text = editor.text();
    // The top and bottom pixels of the viewport are turned into text positions. When the text ends
    // above the bottom edge, the position found is the nearest one, in the last line, so the range
    // never runs past the text.
    const int first = text->cursorForPosition(QPoint(0, 0)).blockNumber() + 1;
    const int last =
        text->cursorForPosition(QPoint(0, text->viewport()->height() - 1)).blockNumber() + 1;
    QList<int> lines;
    for (int line = first; line <= last; ++line)
        lines << line;
    return lines;
}

// Those of the faulty `lines` that stand on screen, each once: the lines to be underlined.
QList<int> shownOf(const Editor &editor, const QList<int> &lines)
{
    QList<int> shown;
    for (int line : shownLines(editor)) {
        if (lines.contains(line))
            shown << line;
    }
    return shown;
}

// After the 30 questions, `count` lines at fault, each long enough to wrap on screen and
// followed by a comment and a blank line: the first on line 241, the next three lines on.
QByteArray withFaultyLines(int count)
{
    QByteArray text;
    for (int n = 1; n <= count; ++n)
        text += "x" + QByteArray(" + y").repeated(40) + QByteArray::number(n) + "\n# ok\n\n";
    return text;
}

// The counterpart of withFaultyLines(): the two must agree on the step of three lines and on the
// 240 lines before. For a count of 3000 the last entry is 241 + 3 * 2999 = 9238.
QList<int> faultyLinesAfterTheQuestions(int count)
{
    QList<int> lines;
    for (int n = 0; n < count; ++n)
        lines << 241 + 3 * n;
    return lines;
}

// The tooltip of `line`, which stands on screen.
QString toolTipAt(const Editor &editor, int line)
{
    // The rectangle is in the viewport's coordinates and belongs to the start of the line, so it
    // can be pointed at only while the line is scrolled into view. The event goes to the viewport
    // because that is the widget the mouse is over in a scrolling editor.
    const QRect shown = editor.text()->cursorRect(
        QTextCursor(editor.text()->document()->findBlockByNumber(line - 1)));
    QHelpEvent hover(QEvent::ToolTip, shown.center(),
                     editor.text()->viewport()->mapToGlobal(shown.center()));
    // Sent, not posted, so the editor has dealt with it by the time the tooltip's text is read
    // below.
    QApplication::sendEvent(editor.text()->viewport(), &hover);
    return QToolTip::text();
}

// The index counts from 0, so question n is at n - 1. There must be an entry at that index, as the
// item is used without a check.
QString questionEntry(const Editor &editor, int index)
{
    return editor.window.questionList()->item(index)->text();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() once at the start
// and init() before each test. A slot ending in _data supplies the rows for the test of the same
// name, which then runs once per row with a new Editor and folder.
class EditorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Every test starts from settings of its own, never the user's.
    void init() { QSettings().clear(); }
    void typedQuestionShowsWhatZarnivoSetWrites();
    void redrawsOnlyWhatChanged();
    void faultAppearsAtItsLineAndGoes_data();
    void faultAppearsAtItsLineAndGoes();
    void underlinesTheFaultsOnScreen();
    void pastedFaultsFollowUndoAndRedo_data();
    void pastedFaultsFollowUndoAndRedo();
    void readsAndSavesALineWhole();
    void keepsACopyOfTheUnsavedText_data();
    void keepsACopyOfTheUnsavedText();
    void savesAFolderZarnivoCheckAccepts();
    void offersToRewriteSlowArtwork();
    void refusesToSaveAFaultyTest();
    void closingWithUnsavedChangesAsks_data();
    void closingWithUnsavedChangesAsks();
    void closingANewTextAsksWhereToSaveIt_data();
    void closingANewTextAsksWhereToSaveIt();
    void opensOnlyAQuestionSetText_data();
    void opensOnlyAQuestionSetText();
    void opensTheSampleAsANewText();
    void tellsWhereTheSampleShouldBe();
    void trialRunStartsTheProgramInTheTestFolder();
    void paletteInsertsSpellings_data();
    void paletteInsertsSpellings();
    void insertsAPictureLineRelativeToTheText_data();
    void insertsAPictureLineRelativeToTheText();
    void picturesAreNamedFromTheTextsFolder();
    void writesTheProofSheet();
    void findsAndReplaces();
    void saveDialogsGiveTheirSuffix_data();
    void saveDialogsGiveTheirSuffix();
    void folderDialogMakesATypedFolder_data();
    void folderDialogMakesATypedFolder();
    void everyDesktopHasTheKeys_data();
    void everyDesktopHasTheKeys();
    void contextMenuNamesAsTheWindowMenu();
    void remembersRecentTexts();
    void keepsItsLayoutBetweenRuns();
    void fitsASmallScreen();
    void previewHintsWhereALineIsAtFault_data();
    void previewHintsWhereALineIsAtFault();
    void everyTextShownIsUkrainian();
    void checksTheSpellingOfWords_data();
    void checksTheSpellingOfWords();
    void offersSpellingSuggestions();
    void offersToConvertWindows1251_data();
    void offersToConvertWindows1251();
    void importsIntoANewText();
    void makesAShortcutToTheTest_data();
    void makesAShortcutToTheTest();

private:
    // Holds the settings file for the whole run and deletes it when the test object goes. Tests
    // that open a second Editor to imitate the next run depend on it outliving the first one.
    QTemporaryDir m_settings;
};

// Prepares what the tests share. The settings must be redirected before init() first runs, since
// init() clears whatever settings a default QSettings opens, and would otherwise clear the user's.
void EditorTest::initTestCase()
{
    PictureKinds::registerAll();
    QVERIFY(m_settings.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("Zarnivo"));
    // A QSettings made without arguments uses the default format, and setPath() applies to one
    // format alone. Both calls must name the same format, or the redirection would not reach the
    // settings the editor opens.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void EditorTest::typedQuestionShowsWhatZarnivoSetWrites()
{
    ScratchFolder folder;
    folder.writeBytes("set.txt", "\n" + questions(2, 30));
    Editor editor;
    QVERIFY(editor.window.openFile(folder.filePath("set.txt")));
    editor.text()->goToLine(1);
    editor.type({"Q: sin(pi/2 + alpha)", "A: cos alpha", "A: -cos alpha", "A: sin alpha",
                 "A: -sin alpha", "A: -+sin alpha", "A: +-tg alpha", "A: ctg alpha"});
    // The pictures follow the text after a pause, not at every key.
    QVERIFY(editor.window.isReviewPending());
    editor.waitForReview();
    // The preview counts questions from 0 and follows the cursor, which typing left on answer 7 of
    // the first question.
    QCOMPARE(editor.window.preview()->shownQuestion(), 0);
    QVERIFY(questionEntry(editor, 0).startsWith(QStringLiteral("✓  1. sin(π/2 + α)")));
    QCOMPARE(faultLines(editor), QList<int>());

    QTest::keyClick(editor.text(), Qt::Key_S, Qt::ControlModifier);
    // The first line is 20 characters and its line break, so 21 bytes are compared. The file must
    // hold the spelling as typed, although the question list shows it with π and α.
    QCOMPARE(fileBytes(folder.filePath("set.txt")).left(21), QByteArray("Q: sin(pi/2 + alpha)\n"));
    // The command-line program draws the same file into a folder, and its pictures are then
    // compared byte for byte with those the preview shows. Tile 0 is the question and tiles 1 to 7
    // its answers. The save above has to come first, as the program reads the file and not the
    // editor.
    QCOMPARE(run(ZARNIVO_SET, {folder.filePath("set.txt"), folder.filePath("out")}), 0);
    QCOMPARE(editor.window.preview()->shownPicture(0),
             fileBytes(folder.filePath("out/" + PicturePlaces::questionFile(1))));
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(editor.window.preview()->shownPicture(k),
                 fileBytes(folder.filePath("out/" + PicturePlaces::answerFile(1, k))));
}

// Tells a picture kept from one drawn again by the image's cache key, which copies of an image
// share and a newly made image does not. Comparing pixels could not show this, since a needless
// redraw would give equal ones.
void EditorTest::redrawsOnlyWhatChanged()
{
    ScratchFolder folder;
    folder.writeBytes("set.txt", questions(1, 30));
    Editor editor;
    QVERIFY(editor.window.openFile(folder.filePath("set.txt")));
    editor.text()->goToLine(12); // answer 3 of question 2
    editor.waitForReview();
    QCOMPARE(editor.window.preview()->shownQuestion(), 1);
    QList<qint64> before;
    for (int tile = 0; tile < 8; ++tile)
        before << editor.window.preview()->tile(tile)->shownImage().cacheKey();

    editor.retype(12, "A: b3");
    editor.waitForReview();
    for (int tile = 0; tile < 8; ++tile) {
        const qint64 now = editor.window.preview()->tile(tile)->shownImage().cacheKey();
        if (tile == 3)
            QVERIFY(now != before[tile]);
        else
            QCOMPARE(now, before[tile]);
    }
}

// In each row the retyped line is the last one at fault, which lets the test click the last row of
// the list and expect the cursor on that line. The text looked for belongs to the first fault.
void EditorTest::faultAppearsAtItsLineAndGoes_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("faults");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("question");

    // Question n stands on line 8(n − 1) + 1, its answers on the seven lines after it.
    QTest::addRow("empty answer") << 12 << "A:" << QList<int>{12}
                                  << "answer 3 of question 2 is empty" << 2;
    QTest::addRow("same answer") << 20 << "A: a1" << QList<int>{20}
                                 << "answer 3 of question 3 is the same" << 3;
    QTest::addRow("unknown line") << 10 << "cos alpha" << QList<int>{9, 10}
                                  << "question 2 has 6 of its 7 answers" << 2;
    // The formula is 161 characters long and spelt correctly, so its fault comes from the room the
    // picture has and not from reading the line.
    QTest::addRow("too long to draw") << 42 << "A: " + QString("x + ").repeated(40) + "y"
                                      << QList<int>{42} << "does not fit" << 6;
}

void EditorTest::faultAppearsAtItsLineAndGoes()
{
    QFETCH(int, line);
    QFETCH(QString, typed);
    QFETCH(QList<int>, faults);
    QFETCH(QString, fault);
    QFETCH(int, question);
    ScratchFolder folder;
    folder.writeBytes("set.txt", questions(1, 30));
    Editor editor;
    QVERIFY(editor.window.openFile(folder.filePath("set.txt")));
    // Read without waiting: opening a file has to leave it reviewed by the time openFile()
    // returns, whereas typing starts a delayed review.
    QCOMPARE(faultLines(editor), QList<int>());

    editor.retype(line, typed);
    editor.waitForReview();
    QCOMPARE(faultLines(editor), faults);
    QVERIFY2(faultText(editor, 0).contains(fault), qPrintable(faultText(editor, 0)));
    QCOMPARE(underlinedLines(editor), faults);
    QVERIFY(questionEntry(editor, question - 1).startsWith(QStringLiteral("✗")));
    // The underlined line's tooltip gives the fault's words.
    const QString tip = toolTipAt(editor, faults.front());
    QVERIFY2(tip.contains(fault), qPrintable(tip));

    // The cursor is moved away first, so that the check after the click proves that the click
    // brought it back to the line.
    editor.text()->goToLine(1);
    FaultList *list = editor.window.faultList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(faultRow(editor, int(faults.size() - 1))).center());
    QCOMPARE(editor.text()->cursorLine(), line);

    // A single undo has to take back the whole retyping, the removal of the old line included;
    // otherwise faults would remain below. The key is sent to the editor directly, so it does not
    // matter that the click went to the list.
    QTest::keyClick(editor.text(), Qt::Key_Z, Qt::ControlModifier);
    editor.waitForReview();
    QCOMPARE(faultLines(editor), QList<int>());
    QCOMPARE(underlinedLines(editor), QList<int>());
    // With the faults gone, the list keeps one row with the words for no faults. It has no line
    // number, which is why faultLines() is empty although the row is there.
    QCOMPARE(faultRows(editor), 1);
    QCOMPARE(faultText(editor, 0), EditorTexts::noFaults());
    QVERIFY(questionEntry(editor, question - 1).startsWith(QStringLiteral("✓")));
}

// A text with thousands of faulty lines: every fault is listed, but only the lines on screen
// are underlined, whichever lines the scrolling, the wrapping or the window's size bring there.
void EditorTest::underlinesTheFaultsOnScreen()
{
    // Enough lines that underlining them all would stand out: three rows of text for each make
    // 9000 lines after the 240 of the questions, far more than a screen holds.
    constexpr int Count = 3000;
    ScratchFolder folder;
    QByteArray text = questions(1, 30) + withFaultyLines(Count);
    // Two faults on line 9, one on line 10.
    text.replace("Q: q2\nA: a1\n", "Q:\ncos alpha\n");
    folder.writeBytes("set.txt", text);
    Editor editor;
    QVERIFY(editor.window.openFile(folder.filePath("set.txt")));
    const QList<int> faulty = QList<int>{9, 10} + faultyLinesAfterTheQuestions(Count);
    QCOMPARE(faultLines(editor), QList<int>{9} + faulty);
    QCOMPARE(underlinedLines(editor), (QList<int>{9, 10}));

    // Each fault of a line in the tooltip, in the order of the list.
    QCOMPARE(toolTipAt(editor, 9), faultMessage(editor, 0) + u'\n' + faultMessage(editor, 1));

    const int far = faulty[2000]; // row 2001 of the list, after line 9's two
    editor.text()->goToLine(far);
    // The underlines may follow a scroll with a delay, so the comparison is retried. Both sides
    // are worked out anew at each try, because the lines on screen may still be changing as well.
    QTRY_COMPARE(underlinedLines(editor), shownOf(editor, faulty));
    QVERIFY(underlinedLines(editor).contains(far));
    QCOMPARE(faultRow(editor, 2001).data(FaultList::LineRole).toInt(), far);
    QCOMPARE(toolTipAt(editor, far), faultMessage(editor, 2001));

    QScrollBar *scrollBar = editor.text()->verticalScrollBar();
    scrollBar->setValue(scrollBar->maximum());
    QTRY_COMPARE(underlinedLines(editor), shownOf(editor, faulty));
    QCOMPARE(underlinedLines(editor).back(), faulty.back());
    // Jumps back to a part not shown before, so underlines left over from the end of the text
    // would show up as lines that are not on screen.
    scrollBar->setValue(scrollBar->maximum() / 3);
    QTRY_COMPARE(underlinedLines(editor), shownOf(editor, faulty));

    // Unwrapped, the screen holds three times the lines; and a taller window more again.
    const int wrapped = int(underlinedLines(editor).size());
    editor.trigger(EditorTexts::wrapLinesAction());
    QCOMPARE(editor.text()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QTRY_COMPARE(underlinedLines(editor), shownOf(editor, faulty));
    QVERIFY(underlinedLines(editor).size() > wrapped);
    const int unwrapped = int(underlinedLines(editor).size());
    // Resizing brings lines into view without any scrolling or editing, so the underlines have to
    // be renewed for this cause too. The count is compared as well, to prove that the window
    // really shows more.
    editor.window.resize(editor.window.width(), editor.window.height() + 200);
    QTRY_COMPARE(underlinedLines(editor), shownOf(editor, faulty));
    QVERIFY(underlinedLines(editor).size() > unwrapped);

    // A row far down the list goes to its line, which is then underlined.
    FaultList *list = editor.window.faultList();
    QCOMPARE(faultRows(editor), Count + 3);
    const QModelIndex row = faultRow(editor, Count);
    // The row has to be scrolled into view before its rectangle is taken. The rectangle of a row
    // out of sight lies outside the viewport, and a click there would hit nothing.
    list->scrollTo(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    const int chosen = row.data(FaultList::LineRole).toInt();
    QCOMPARE(chosen, faulty[Count - 1]);
    QCOMPARE(editor.text()->cursorLine(), chosen);
    QTRY_COMPARE(underlinedLines(editor), shownOf(editor, faulty));
    QVERIFY(underlinedLines(editor).contains(chosen));

    // A line put in above faulty ones: their underlines go down with them at once, before the
    // text is read again, and stay there once it has been.
    const QList<int> underlined = underlinedLines(editor);
    // The cursor is at the start of the chosen line after the click, so Return puts an empty line
    // above it and the chosen line moves from 9232 to 9233.
    QTest::keyClick(editor.text(), Qt::Key_Return);
    // Paints at once, without returning to the event loop. The delayed review thus has no chance
    // to run, and the next checks see the state between the edit and the review.
    editor.text()->viewport()->repaint();
    QVERIFY(editor.window.isReviewPending());
    // Gives the line numbers after the insertion: those before the chosen line stay and the rest
    // go up by one. With 9232 chosen, 9229 stays and 9235 becomes 9236. The list is taken by
    // value, so the caller's numbers are unchanged.
    const auto below = [chosen](QList<int> lines) {
        for (int &line : lines)
            line += line >= chosen ? 1 : 0;
        return lines;
    };
    QCOMPARE(underlinedLines(editor), below(underlined));
    editor.waitForReview();
    // The empty line is no fault and hides none, so the number of faults is the same as before the
    // insertion.
    QCOMPARE(faultLines(editor).size(), Count + 3);
    QTRY_COMPARE(underlinedLines(editor), shownOf(editor, below(faulty)));
    QVERIFY(underlinedLines(editor).contains(chosen + 1));
}

void EditorTest::pastedFaultsFollowUndoAndRedo_data()
{
    QTest::addColumn<bool>("overTheText");

    QTest::addRow("over the whole text") << true;
    QTest::addRow("after the last question") << false;
}

// Pasting thousands of faulty lines, its undoing and its redoing each leave the faults of the
// text as it then stands, and no others.
void EditorTest::pastedFaultsFollowUndoAndRedo()
{
    QFETCH(bool, overTheText);
    constexpr int Count = 3000;
    ScratchFolder folder;
    folder.writeBytes("set.txt", questions(1, 30));
    Editor editor;
    QVERIFY(editor.window.openFile(folder.filePath("set.txt")));
    QCOMPARE(faultLines(editor), QList<int>());

    if (overTheText) {
        QApplication::clipboard()->setText(questions(1, 30) + withFaultyLines(Count));
        editor.text()->selectAll();
    } else {
        QApplication::clipboard()->setText(withFaultyLines(Count));
        editor.text()->moveCursor(QTextCursor::End);
    }
    QTest::keyClick(editor.text(), Qt::Key_V, Qt::ControlModifier);
    editor.waitForReview();
    const QList<int> faulty = faultyLinesAfterTheQuestions(Count);
    QCOMPARE(faultLines(editor), faulty);
    // Checked apart from the comparison below, which would also hold if no faulty line were on
    // screen. After the paste the view must show at least one of them.
    QVERIFY(!underlinedLines(editor).isEmpty());
    QCOMPARE(underlinedLines(editor), shownOf(editor, faulty));

    // One undo must remove everything pasted and, where the text was replaced, bring the old one
    // back. The text is compared too, since a text without faults might still differ from the
    // original.
    editor.trigger(EditorTexts::undoAction());
    editor.waitForReview();
    QCOMPARE(editor.text()->sourceText().toUtf8(), questions(1, 30));
    QCOMPARE(faultLines(editor), QList<int>());
    QCOMPARE(underlinedLines(editor), QList<int>());

    editor.trigger(EditorTexts::redoAction());
    editor.waitForReview();
    QCOMPARE(faultLines(editor), faulty);
    QVERIFY(!underlinedLines(editor).isEmpty());
    QCOMPARE(underlinedLines(editor), shownOf(editor, faulty));
}

// A line or paragraph separator pasted from a web page stays inside its line: the editor finds
// the fault zarnivo-set finds, at the same line, and saving keeps the line as it was.
void EditorTest::readsAndSavesALineWhole()
{
    ScratchFolder folder;
    QByteArray text = questions(1, 30);
    text.replace("Q: q2\n", "Q: q2\u2028two\n");
    // A no-break space is kept as it is, not made a space.
    text.replace("A: a3\n", "A: a\u00a03\n");
    folder.writeBytes("set.txt", text);
    Editor editor;
    QVERIFY(editor.window.openFile(folder.filePath("set.txt")));
    QCOMPARE(faultLines(editor), QList<int>{9});
    // A block for each line break and one for the empty end: 241 here. Qt's text documents can
    // treat U+2028 and U+2029 as breaks, so a higher count would mean that the separator had split
    // its line and moved later faults down.
    QCOMPARE(editor.text()->blockCount(), text.count('\n') + 1);
    QVERIFY(faultText(editor, 0).contains("a line separator (U+2028)"));
    // The tool reads the same file, so its message must name the line the editor names. Its error
    // output is kept for the test log in case the two differ.
    const ToolRun tool = runTool(ZARNIVO_SET, {folder.filePath("set.txt"), folder.filePath("out")});
    QVERIFY2(tool.err.contains("set.txt:9: a line separator (U+2028)"), qPrintable(tool.err));

    // A paragraph separator pasted goes into the line as well, not onto a new one.
    editor.text()->goToLine(17);
    QApplication::clipboard()->setText(QStringLiteral("Q: q3\u2029three"));
    QTest::keyClick(editor.text(), Qt::Key_V, Qt::ControlModifier);
    editor.waitForReview();
    QCOMPARE(faultLines(editor), (QList<int>{9, 17}));
    QCOMPARE(editor.text()->blockCount(), text.count('\n') + 1);

    QTest::keyClick(editor.text(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = fileBytes(folder.filePath("set.txt"));
    QCOMPARE(saved.left(text.indexOf("Q: q3")), text.left(text.indexOf("Q: q3")));
    QVERIFY(saved.contains("Q: q2\u2028two\n"));
    QCOMPARE(saved.count('\n'), text.count('\n'));
}

void EditorTest::keepsACopyOfTheUnsavedText_data()
{
    QTest::addColumn<bool>("restore");

    QTest::newRow("restored") << true;
    QTest::newRow("let go") << false;
}

// What the teacher typed survives an editor that ends without saving: the next start offers the
// copy, restores it unsaved under its file's name, or lets it go for good.
void EditorTest::keepsACopyOfTheUnsavedText()
{
    QFETCH(bool, restore);
    ScratchFolder folder;
    folder.writeBytes("set.txt", questions(1, 30));
    const QString typed = QStringLiteral("Q: sin(pi/2 + alpha) + 1");
    {
        Editor crashed;
        QVERIFY(crashed.window.openFile(folder.filePath("set.txt")));
        crashed.retype(1, typed);
        // Asks for the copy directly, so the test need not wait for the editor to make one by
        // itself.
        crashed.window.keepRecoveryCopy();
        // Ends as a crash ends it: no closing, no question.
    }
    // The copy is kept apart from the text: the file on disk must still hold what was last saved.
    QCOMPARE(fileBytes(folder.filePath("set.txt")), questions(1, 30));

    Editor next;
    next.prompts->confirmed = restore;
    // The call returns whether a text was restored, so the scripted answer and the result must
    // agree. The question is checked as well, because a result of false would also come from
    // finding no copy.
    QCOMPARE(next.window.offerRecoveryCopy(), restore);
    QVERIFY(next.prompts->asked.contains(QStringLiteral("confirm: Restore the Unsaved Text?")));
    if (restore) {
        QCOMPARE(next.window.filePath(), folder.filePath("set.txt"));
        QVERIFY(next.window.isWindowModified());
        QCOMPARE(next.text()->document()->firstBlock().text(), typed);
        // Saved, the copy has done its work.
        QTest::keyClick(next.text(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(fileBytes(folder.filePath("set.txt")).startsWith(typed.toUtf8() + "\n"));
    }
    // Whether the copy was restored and saved or let go, a further start must find nothing to
    // offer. No answer is scripted here, and the result is false.
    Editor after;
    QVERIFY(!after.window.offerRecoveryCopy());
}

void EditorTest::savesAFolderZarnivoCheckAccepts()
{
    ScratchFolder folder;
    Editor editor;
    QVERIFY(editor.window.openFile(SAMPLE_SET));
    editor.prompts->testFolder = folder.filePath("test");
    editor.trigger(EditorTexts::saveTestAction());
    QCOMPARE(editor.prompts->told.size(), 1);
    QCOMPARE(editor.prompts->told[0].tone, Tone::Information);
    QCOMPARE(editor.prompts->told[0].title, EditorTexts::savedTitle());
    // The questions, and the title banner and about picture a click in class opens.
    QCOMPARE(QDir(folder.filePath("test")).entryList(QDir::Files).size(), 242);
    QCOMPARE(run(ZARNIVO_CHECK, {folder.filePath("test")}), 0);
    QCOMPARE(editor.window.testFolder(), folder.filePath("test"));

    // A folder that holds a test already is replaced only when the teacher says so.
    const QString question1 = folder.filePath("test/" + PicturePlaces::questionFile(1));
    // Spoils one picture on purpose. If it still reads "earlier" after the second save, the
    // refusal left the folder alone; and the check after the third save shows that the folder was
    // written anew.
    folder.writeBytes("test/" + PicturePlaces::questionFile(1), "earlier");
    editor.trigger(EditorTexts::saveTestAction());
    // One entry proves that the first save, into a folder that did not exist, asked nothing.
    QCOMPARE(editor.prompts->asked, QStringList{"confirm: " + EditorTexts::replaceTitle()});
    QCOMPARE(fileBytes(question1), QByteArray("earlier"));
    editor.prompts->confirmed = true;
    editor.trigger(EditorTexts::saveTestAction());
    QCOMPARE(run(ZARNIVO_CHECK, {folder.filePath("test")}), 0);
}

// The teacher's own artwork beside the test, a large progressive photograph, is offered to be
// rewritten as zarnivo-check --fix rewrites it, every shown pixel the same.
void EditorTest::offersToRewriteSlowArtwork()
{
    ScratchFolder folder;
    const QString banner = "test/" + QString::fromLatin1(PicturePlaces::LowerTitleBanner.file);
    QVERIFY(QDir().mkpath(folder.filePath("test")));
    // The picture is made in code, so its size and progressive form are known exactly. It is put
    // in the folder before the editor saves there, as artwork already present.
    const QByteArray photo = encodeJpeg(photograph({1600, 1200}), {.progressive = true});
    folder.writeBytes(banner, photo);
    Editor editor;
    QVERIFY(editor.window.openFile(SAMPLE_SET));
    editor.prompts->testFolder = folder.filePath("test");
    editor.prompts->confirmed = true;
    editor.trigger(EditorTexts::saveTestAction());

    // The folder exists but holds no test, so no question about replacing comes before the one
    // about the artwork. Of the two messages, the second reports the rewriting.
    QCOMPARE(editor.prompts->asked, QStringList{"confirm: " + EditorTexts::fixTitle()});
    QCOMPARE(editor.prompts->told.size(), 2);
    QCOMPARE(editor.prompts->told[1].text, EditorTexts::fixDone());
    const QSize control = PicturePlaces::LowerTitleBanner.control.size();
    JpegPicture rewritten = readPictureFile(folder.filePath(banner));
    QVERIFY(!rewritten.isProgressive());
    // Both pictures are decoded at the size of the banner's control and must match pixel for
    // pixel. The original is decoded from the bytes in memory, as the file has been overwritten by
    // now.
    QCOMPARE(rewritten.decoded(control),
             JpegPicture(JpegPicture::Bytes(photo.cbegin(), photo.cend())).decoded(control));
}

void EditorTest::refusesToSaveAFaultyTest()
{
    ScratchFolder folder;
    // One question short, and otherwise without fault: the set needs 30.
    folder.writeBytes("set.txt", questions(1, 29));
    Editor editor;
    QVERIFY(editor.window.openFile(folder.filePath("set.txt")));
    editor.prompts->testFolder = folder.filePath("test");
    editor.trigger(EditorTexts::saveTestAction());
    QCOMPARE(editor.prompts->told.size(), 1);
    QCOMPARE(editor.prompts->told[0].title, EditorTexts::notReadyTitle());
    // The refusal must come before anything is written, so not even the folder may have been made.
    QVERIFY(!QDir(folder.filePath("test")).exists());
    QVERIFY(questionEntry(editor, 29).contains(EditorTexts::missing()));
}

// Lists what may happen on closing with unsaved text: the two ways of not saving, a save that
// works and two that fail in different stages. In the failing rows the window has to stay open.
void EditorTest::closingWithUnsavedChangesAsks_data()
{
    QTest::addColumn<UnsavedChoice>("choice");
    QTest::addColumn<QString>("obstacle"); // what stops the text being saved, if anything
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("saved"); // the file afterwards; empty: no file there

    QTest::addRow("cancel") << UnsavedChoice::Cancel << QString() << false << QByteArray("Q: q1\n");
    QTest::addRow("discard") << UnsavedChoice::Discard << QString() << true
                             << QByteArray("Q: q1\n");
    QTest::addRow("save") << UnsavedChoice::Save << QString() << true << QByteArray("Q: q1 + x\n");
    // The window stays with the text, which is all there is of it now.
    QTest::addRow("save fails to open the file")
        << UnsavedChoice::Save << "folder" << false << QByteArray();
    // The file must still hold the earlier text, not a part of the new one, although the new text
    // could not be written completely.
    QTest::addRow("save fails to write the file whole")
        << UnsavedChoice::Save << "full disk" << false << QByteArray("Q: q1\n");
}

void EditorTest::closingWithUnsavedChangesAsks()
{
    QFETCH(UnsavedChoice, choice);
    QFETCH(QString, obstacle);
    QFETCH(bool, closes);
    QFETCH(QByteArray, saved);
    ScratchFolder folder;
    folder.writeBytes("set.txt", "Q: q1\n");
    Editor editor;
    QVERIFY(editor.window.openFile(folder.filePath("set.txt")));
    // Closing an unchanged text asks nothing. Closing hides the window but does not destroy it, so
    // it is shown again for the second part.
    QVERIFY(editor.window.close());
    QVERIFY(editor.prompts->asked.isEmpty());

    editor.window.show();
    editor.text()->goToLine(1);
    QTest::keyClick(editor.text(), Qt::Key_End);
    QTest::keyClicks(editor.text(), " + x");
    QVERIFY(editor.window.isWindowModified());
    editor.prompts->unsaved = choice;
    if (obstacle == "folder") {
        // A folder under the text's name, which no file can be saved over.
        QVERIFY(QFile::remove(folder.filePath("set.txt")));
        QVERIFY(QDir(folder.path()).mkdir("set.txt"));
    }
    {
        // Written in full only when the file is committed, then cut short.
        const std::optional<FileSizeLimit> fullDisk =
            obstacle == "full disk" ? std::make_optional<FileSizeLimit>(4) : std::nullopt;
        QCOMPARE(editor.window.close(), closes);
    }
    QCOMPARE(editor.prompts->asked, QStringList{"unsaved: set.txt"});
    QCOMPARE(editor.window.isVisible(), !closes);
    // The window object still holds the text whether it was closed or not, which allows one check
    // for all rows.
    QCOMPARE(editor.text()->toPlainText(), QStringLiteral("Q: q1 + x\n"));
    // The text counts as saved in the successful save row alone. After a failure or Cancel the
    // window is open and still modified, and after Discard it has closed without the change having
    // been saved.
    QCOMPARE(editor.window.isWindowModified(), !closes || choice == UnsavedChoice::Discard);
    QCOMPARE(editor.prompts->told.size(), obstacle.isEmpty() ? 0 : 1);
    if (!obstacle.isEmpty())
        QCOMPARE(editor.prompts->told[0].tone, Tone::Failure);
    if (!saved.isEmpty())
        QCOMPARE(fileBytes(folder.filePath("set.txt")), saved);
}

void EditorTest::closingANewTextAsksWhereToSaveIt_data()
{
    QTest::addColumn<QString>("chosen"); // the name chosen to save it under; empty: cancelled

    QTest::addRow("saved") << "new.txt";
    QTest::addRow("no name chosen") << QString();
}

// A text never saved is saved under a name asked for; without one, the window stays with it.
void EditorTest::closingANewTextAsksWhereToSaveIt()
{
    QFETCH(QString, chosen);
    ScratchFolder folder;
    Editor editor;
    editor.type({"Q: q1"});
    editor.prompts->unsaved = UnsavedChoice::Save;
    // A null name is what a cancelled dialog gives. Saving then has to count as not done, so that
    // close() returns false and the window stays.
    editor.prompts->textToSave = chosen.isEmpty() ? QString() : folder.filePath(chosen);

    QCOMPARE(editor.window.close(), !chosen.isEmpty());
    QCOMPARE(editor.window.isVisible(), chosen.isEmpty());
    QCOMPARE(editor.text()->toPlainText(), QStringLiteral("Q: q1"));
    // The file has no line break at its end, because none was typed: saving does not add one.
    if (!chosen.isEmpty())
        QCOMPARE(fileBytes(folder.filePath(chosen)), QByteArray("Q: q1"));
}

void EditorTest::opensOnlyAQuestionSetText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");

    // The byte 0x98 is a continuation byte without a lead byte in UTF-8, and Windows-1251 assigns
    // it no character, so neither encoding can read the text.
    QTest::addRow("neither UTF-8 nor Windows-1251") << "odd.txt" << QByteArray("Q: caf\x98\n");
    // One byte over 1 MiB, that is 1048577 bytes. Its bytes are plain ASCII, so the size alone is
    // the reason to refuse it.
    QTest::addRow("larger than a set") << "large.txt" << QByteArray(1024 * 1024 + 1, 'x');
    QTest::addRow("a folder") << "folder" << QByteArray();
    // This device gives bytes without end, so an editor that tried to read the whole of it would
    // not return. The path is absolute and stays as it is when joined to the test's folder.
    QTest::addRow("a device") << "/dev/zero" << QByteArray();
}

// What cannot be a question set is refused unread, and the text on screen stays.
void EditorTest::opensOnlyAQuestionSetText()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    ScratchFolder folder;
    if (!bytes.isEmpty())
        folder.writeBytes(path, bytes);
    QVERIFY(QDir(folder.path()).mkpath("folder"));
    const QString opened = QDir(folder.path()).absoluteFilePath(path);
    Editor editor;
    editor.type({"Q: kept"});
    QVERIFY(!editor.window.openFile(opened));
    // A single failure message is expected for each kind of path, and the typed text must still be
    // there after it. A file that was refused must also keep its bytes.
    QCOMPARE(editor.prompts->told.size(), 1);
    QCOMPARE(editor.prompts->told[0].tone, Tone::Failure);
    QCOMPARE(editor.text()->toPlainText(), QStringLiteral("Q: kept"));
    if (!bytes.isEmpty())
        QCOMPARE(fileBytes(opened), bytes);
}

// The sample opens as a text to start from: saving it asks for a name of the teacher's own, in
// the question sets' own type.
void EditorTest::opensTheSampleAsANewText()
{
    ScratchFolder folder;
    Editor editor;
    editor.window.setSampleText(SAMPLE_SET);
    editor.trigger(EditorTexts::openSampleAction());
    QCOMPARE(editor.text()->toPlainText().toUtf8(), fileBytes(SAMPLE_SET));
    // No path is set, so that a later save cannot write over the sample, and the text is not
    // marked modified, so closing it at once would lose nothing.
    QVERIFY(editor.window.filePath().isEmpty());
    QVERIFY(!editor.text()->document()->isModified());
    QVERIFY(questionEntry(editor, 29).startsWith(QStringLiteral("✓  30.")));

    editor.prompts->textToSave = folder.filePath("algebra.zarnivo");
    editor.trigger(EditorTexts::saveAction());
    // With no path, saving turns into asking for a name. The proposal is an untitled name with the
    // sets' suffix in the working folder, not in the folder of the sample.
    QCOMPARE(editor.prompts->asked,
             QStringList{QStringLiteral("save as: ") +
                         QDir::current().filePath(EditorTexts::untitled() + ".zarnivo")});
    QCOMPARE(fileBytes(folder.filePath("algebra.zarnivo")), fileBytes(SAMPLE_SET));
    QCOMPARE(editor.window.filePath(), folder.filePath("algebra.zarnivo"));
}

// Without the sample the teacher learns where it belongs, and the text on screen stays.
void EditorTest::tellsWhereTheSampleShouldBe()
{
    ScratchFolder folder;
    Editor editor;
    editor.type({"Q: kept"});
    const QString missing = folder.filePath("examples/reduction-formulas.zarnivo");
    editor.window.setSampleText(missing);
    // The typed text is unsaved, so the editor may ask about it. Discard is the answer that lets
    // the opening go ahead, and yet the text must stay, because there is no sample to put in its
    // place.
    editor.prompts->unsaved = UnsavedChoice::Discard;
    editor.trigger(EditorTexts::openSampleAction());
    QCOMPARE(editor.prompts->told.size(), 1);
    QCOMPARE(editor.prompts->told[0].tone, Tone::Failure);
    QVERIFY2(editor.prompts->told[0].text.contains(missing),
             qPrintable(editor.prompts->told[0].text));
    QCOMPARE(editor.text()->toPlainText(), QStringLiteral("Q: kept"));
}

void EditorTest::trialRunStartsTheProgramInTheTestFolder()
{
    ScratchFolder folder;
    Editor editor;
    QVERIFY(editor.window.openFile(SAMPLE_SET));
    QStringList started;
    // Stands in for starting the program: it notes the program and the folder and reports success,
    // so no other window opens during the test.
    editor.window.setProgramStarter([&started](const QString &program, const QString &in) {
        started << program << in;
        return true;
    });
    // The test is written first when it has not been, then taken in that folder.
    qputenv("PATH", QFileInfo(ZARNIVO).absolutePath().toLocal8Bit() + ":" + qgetenv("PATH"));
    editor.prompts->testFolder = folder.filePath("test");
    editor.trigger(EditorTexts::trialRunAction());
    QCOMPARE(started,
             (QStringList{QFileInfo(ZARNIVO).absoluteFilePath(), folder.filePath("test")}));
    QCOMPARE(run(ZARNIVO_CHECK, {folder.filePath("test")}), 0);
}

// The cursor column is where the next key would go: behind a plain insertion, but inside the first
// empty place of a construct with places to fill.
void EditorTest::paletteInsertsSpellings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("cursor");

    QTest::addRow("letter after a digit") << "Q: 3"
                                          << "π"
                                          << "Q: 3pi" << 6;
    // A space is put between two names so that they do not run together into "xalpha". After a
    // digit, as in the row above, none is needed and none is added.
    QTest::addRow("letter after a letter") << "Q: x"
                                           << "α"
                                           << "Q: x alpha" << 10;
    QTest::addRow("sign") << "A: "
                          << "±"
                          << "A: +-" << 5;
    // The command brings a space after it, so that letters typed next do not become part of its
    // name. The cursor at 8 is behind that space.
    QTest::addRow("command") << "A: x"
                             << "∈"
                             << "A: x\\in " << 8;
    QTest::addRow("power") << "Q: x"
                           << "xⁿ"
                           << "Q: x^()" << 6;
    // The cursor at 4 is between the first pair of brackets, ready for the numerator. In the next
    // row, 8 is the place just after "root(".
    QTest::addRow("fraction") << "Q: "
                              << "a⁄b"
                              << "Q: ()/()" << 4;
    QTest::addRow("nth root") << "Q: "
                              << "ⁿ√x"
                              << "Q: root(, )" << 8;
}

void EditorTest::paletteInsertsSpellings()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, line);
    QFETCH(int, cursor);
    Editor editor;
    editor.type({typed});
    QToolButton *found = nullptr;
    // Buttons are found by the sign they show, as a user finds them. The check after the loop
    // stops the test if no button has that sign.
    for (QToolButton *candidate : editor.window.palette()->findChildren<QToolButton *>()) {
        if (candidate->text() == button)
            found = candidate;
    }
    QVERIFY(found);
    found->click();
    QCOMPARE(editor.text()->toPlainText(), line);
    QCOMPARE(editor.text()->textCursor().positionInBlock(), cursor);
}

void EditorTest::insertsAPictureLineRelativeToTheText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // The picture line goes where there is room for it: an empty line or an empty "A:" is filled
    // in, and a written answer gets a new line below it.
    QTest::addRow("blank line") << "Q: q1\n"
                                << "Q: q1\nA: picture: images/map.png";
    QTest::addRow("empty answer") << "Q: q1\nA:"
                                  << "Q: q1\nA: picture: images/map.png";
    QTest::addRow("written answer") << "Q: q1\nA: a1"
                                    << "Q: q1\nA: a1\nA: picture: images/map.png";
}

void EditorTest::insertsAPictureLineRelativeToTheText()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    ScratchFolder folder;
    folder.writeBytes("set.txt", before.toUtf8());
    Editor editor;
    QVERIFY(editor.window.openFile(folder.filePath("set.txt")));
    editor.text()->moveCursor(QTextCursor::End);
    // The file is not made, since the line is built from its path and the path of the text alone.
    // The full path chosen has to appear as "images/map.png", relative to the folder of set.txt.
    editor.prompts->image = folder.filePath("images/map.png");
    editor.trigger(EditorTexts::insertPictureAction());
    QCOMPARE(editor.text()->toPlainText(), after);
}

void EditorTest::picturesAreNamedFromTheTextsFolder()
{
    ScratchFolder folder;
    QImage drawing(40, 30, QImage::Format_RGB32);
    drawing.fill(Qt::blue);
    QVERIFY(QDir(folder.path()).mkpath("test/images"));
    QVERIFY(drawing.save(folder.filePath("test/images/map.png")));
    QByteArray text = questions(1, 30);
    // The replacement applies to the second answer of all 30 questions, which is why 30 faults are
    // expected once the picture cannot be found.
    text.replace("A: a2\n", "A: picture: images/map.png\n");
    folder.writeBytes("test/set.txt", text);
    Editor editor;
    // The working folder is not the text's, so only a picture named from the text's folder is
    // found.
    QVERIFY(editor.window.openFile(folder.filePath("test/set.txt")));
    QCOMPARE(faultLines(editor), QList<int>());
    editor.text()->goToLine(3);
    editor.waitForReview();
    QCOMPARE(editor.window.preview()->shownQuestion(), 0);
    QVERIFY(!editor.window.preview()->shownPicture(2).isEmpty());

    // Saving the text one folder up changes what its picture names refer to. The picture is still
    // in test/images, so the same lines are now at fault, and this must show without a further
    // edit.
    editor.prompts->textToSave = folder.filePath("set.txt");
    editor.trigger(EditorTexts::saveAsAction());
    QCOMPARE(faultLines(editor).size(), 30);
}

void EditorTest::writesTheProofSheet()
{
    ScratchFolder folder;
    Editor editor;
    QVERIFY(editor.window.openFile(SAMPLE_SET));
    editor.prompts->proofSheet = folder.filePath("proof.pdf");
    editor.trigger(EditorTexts::proofAction());
    QCOMPARE(editor.prompts->told.size(), 1);
    QCOMPARE(editor.prompts->told[0].tone, Tone::Information);
    QVERIFY(fileBytes(folder.filePath("proof.pdf")).startsWith("%PDF"));

    // No wait for the review follows: the proof has to be judged by the text as it stands now, not
    // by a review made before this edit.
    editor.retype(9, "A:");
    editor.prompts->proofSheet = folder.filePath("faulty.pdf");
    editor.trigger(EditorTexts::proofAction());
    QCOMPARE(editor.prompts->told.size(), 2);
    QCOMPARE(editor.prompts->told[1].title, EditorTexts::notReadyTitle());
    QVERIFY(!QFile::exists(folder.filePath("faulty.pdf")));
}

void EditorTest::findsAndReplaces()
{
    Editor editor;
    editor.text()->setPlainText(QStringLiteral("Q: sin a\nA: Sin b\nA: cos a\nA: sin c"));
    FindBar *bar = editor.window.findBar();
    // Fetches the cursor anew at each call. A cursor taken once would be a copy and would not show
    // where the search has moved to.
    const auto selected = [&editor] { return editor.text()->textCursor(); };

    editor.trigger(EditorTexts::findAction());
    QVERIFY(bar->isVisible());
    bar->searchField()->setText(QStringLiteral("sin"));
    // Letter case aside, in text order, and round the end to the first again.
    QList<int> lines;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(bar->findNext());
        QCOMPARE(selected().selectedText().toLower(), QStringLiteral("sin"));
        lines << selected().blockNumber() + 1;
    }
    QCOMPARE(lines, QList<int>({1, 2, 4, 1}));
    QVERIFY(bar->findPrevious());
    QCOMPARE(selected().blockNumber() + 1, 4);
    bar->searchField()->setText(QStringLiteral("tg"));
    QVERIFY(!bar->findNext());
    QCOMPARE(selected().blockNumber() + 1, 4); // the cursor stays where it was

    // Replacing one replaces the found place and goes on to the next.
    bar->searchField()->setText(QStringLiteral("sin"));
    QVERIFY(bar->findNext());
    bar->replacementField()->setText(QStringLiteral("sinus"));
    bar->replaceOne();
    QCOMPARE(editor.text()->document()->findBlockByNumber(0).text(), QStringLiteral("Q: sinus a"));
    QCOMPARE(selected().blockNumber() + 1, 2);

    // Everything at once, a replacement holding the searched text included, and one undo.
    const QString before = editor.text()->toPlainText();
    bar->searchField()->setText(QStringLiteral("a"));
    bar->replacementField()->setText(QStringLiteral("aa"));
    QCOMPARE(bar->replaceAll(), 5);
    QCOMPARE(editor.text()->toPlainText(),
             QStringLiteral("Q: sinus aa\naa: Sin b\naa: cos aa\naa: sin c"));
    editor.text()->undo();
    QCOMPARE(editor.text()->toPlainText(), before);

    QTest::keyClick(bar->searchField(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QVERIFY(editor.text()->hasFocus());
}

void EditorTest::saveDialogsGiveTheirSuffix_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addRow("proof typed bare") << "pdf"
                                      << "proof"
                                      << "proof.pdf";
    QTest::addRow("proof with its suffix") << "pdf"
                                           << "proof.pdf"
                                           << "proof.pdf";
    QTest::addRow("text typed bare") << "txt"
                                     << "algebra"
                                     << "algebra.txt";
    // The suffix is added to a name without one, so "algebra.v2" stays as typed and does not
    // become "algebra.v2.txt".
    QTest::addRow("text with a suffix of its own") << "txt"
                                                   << "algebra.v2"
                                                   << "algebra.v2";
}

void EditorTest::saveDialogsGiveTheirSuffix()
{
    QFETCH(QString, suffix);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    ScratchFolder folder;
    const auto dialog = FileDialogs::saveDialog(nullptr, QStringLiteral("save"), folder.path(),
                                                QStringLiteral("(*.%1)").arg(suffix), suffix);
    // A native dialog would have no child widgets to type into. Qt's own has a name field, which
    // the test finds by its object name.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->open();
    dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
    // accept() is protected in QFileDialog but public in QDialog. Being virtual, the call through
    // the base class still runs the file dialog's version, which completes and checks the name.
    static_cast<QDialog *>(dialog.get())->accept(); // as its button does
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->selectedFiles(), QStringList(folder.filePath(saved)));
}

void EditorTest::folderDialogMakesATypedFolder_data()
{
    // Covers a folder to be made, one whose parent must be made too, and one already there, which
    // must be accepted as it is. The Cyrillic names show that the path is not limited to ASCII.
    QTest::addColumn<QString>("typed");
    QTest::addRow("a new folder") << QStringLiteral("Алгебра");
    QTest::addRow("a new folder in a new folder") << QStringLiteral("Тести/Алгебра");
    QTest::addRow("a folder that is there") << QStringLiteral("there");
}

void EditorTest::folderDialogMakesATypedFolder()
{
    QFETCH(QString, typed);
    ScratchFolder folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("there")));
    const auto dialog =
        FileDialogs::folderDialog(nullptr, EditorTexts::folderCaption(), folder.path());
    dialog->open();
    dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
    // The folder typed may not exist at this point, and an ordinary choice of folder would refuse
    // it. Accepting has to make it, as the last check confirms.
    static_cast<QDialog *>(dialog.get())->accept(); // as its button does
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->selectedFiles(), QStringList(folder.filePath(typed)));
    QVERIFY(QFileInfo(folder.filePath(typed)).isDir());
}

// The standard keys Qt gives differ from desktop to desktop and may be missing, so these sequences
// are spelt out and required whatever else an action has.
void EditorTest::everyDesktopHasTheKeys_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("key");
    QTest::addRow("save as") << EditorTexts::saveAsAction()
                             << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    QTest::addRow("find") << EditorTexts::findAction() << QKeySequence(QStringLiteral("Ctrl+F"));
    QTest::addRow("replace") << EditorTexts::replaceAction()
                             << QKeySequence(QStringLiteral("Ctrl+H"));
    QTest::addRow("find next") << EditorTexts::findNextAction()
                               << QKeySequence(QStringLiteral("F3"));
    QTest::addRow("find previous")
        << EditorTexts::findPreviousAction() << QKeySequence(QStringLiteral("Shift+F3"));
}

void EditorTest::everyDesktopHasTheKeys()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, key);
    Editor editor;
    QAction *found = editor.action(action);
    QVERIFY(found);
    QVERIFY2(found->shortcuts().contains(key), qPrintable(key.toString()));
    // No other action of the window takes the same key.
    for (QAction *other : editor.window.findChildren<QAction *>()) {
        if (other != found)
            QVERIFY2(!other->shortcuts().contains(key), qPrintable(other->text()));
    }
}

void EditorTest::contextMenuNamesAsTheWindowMenu()
{
    Editor editor;
    editor.text()->setPlainText(QStringLiteral("Q: x"));
    const std::unique_ptr<QMenu> menu = editor.text()->contextMenu(QPoint(1, 1));
    // Qt writes the shortcut into a menu text after a tab, so just the part before the tab is the
    // name to compare.
    QStringList names;
    for (const QAction *action : menu->actions())
        names << action->text().section(QLatin1Char('\t'), 0, 0);
    for (const QString &name :
         {EditorTexts::undoAction(), EditorTexts::redoAction(), EditorTexts::cutAction(),
          EditorTexts::copyAction(), EditorTexts::pasteAction()})
        QVERIFY2(names.contains(name), qPrintable(names.join(u'|')));
}

void EditorTest::remembersRecentTexts()
{
    ScratchFolder folder;
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        folder.writeBytes(name, questions(1, 30));
    {
        // The first run ends with this block, and what the second one knows comes from the
        // settings alone. The order is a, b, then c by saving under a new name, then a again in
        // another spelling.
        Editor editor;
        QVERIFY(editor.window.openFile(folder.filePath("a.txt")));
        QVERIFY(editor.window.openFile(folder.filePath("b.txt")));
        editor.prompts->textToSave = folder.filePath("c.txt");
        editor.trigger(EditorTexts::saveAsAction());
        QVERIFY(editor.window.openFile(folder.filePath("./a.txt")));
    }
    // The next run finds them, newest first, each once, however it was spelt.
    Editor editor;
    RecentFilesMenu *recent = editor.window.recentFiles();
    // Opening "./a.txt" last moves the existing entry to the front without adding a second, so a
    // comes first, then c and b.
    const QStringList expected = {folder.filePath("a.txt"), folder.filePath("c.txt"),
                                  folder.filePath("b.txt")};
    QCOMPARE(recent->files(), expected);
    QCOMPARE(recent->actions().size(), 3);
    QVERIFY(recent->actions()[0]->text().startsWith(QStringLiteral("&1 ")));

    // A text that is gone is said so and leaves the list.
    QVERIFY(QFile::remove(folder.filePath("c.txt")));
    // The second entry is c.txt, just deleted. Choosing it must bring one message and leave a and
    // b in the list in the same order.
    recent->actions()[1]->trigger();
    QCOMPARE(editor.prompts->told.size(), 1);
    QCOMPARE(recent->files(), QStringList({expected[0], expected[2]}));

    // Adds three more than the list can hold. The oldest have to drop out, and the last one added,
    // numbered Capacity + 2, stands at the front.
    for (int i = 0; i < RecentFilesMenu::Capacity + 3; ++i)
        recent->add(folder.filePath(QStringLiteral("%1.txt").arg(i)));
    QCOMPARE(recent->files().size(), RecentFilesMenu::Capacity);
    QCOMPARE(recent->files().front(),
             folder.filePath(QStringLiteral("%1.txt").arg(RecentFilesMenu::Capacity + 2)));
}

void EditorTest::keepsItsLayoutBetweenRuns()
{

    QSize size;
    {
        Editor editor;
        // Long lines wrap unless the teacher turns it off.
        QCOMPARE(editor.text()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        editor.trigger(EditorTexts::wrapLinesAction());
        QCOMPARE(editor.text()->lineWrapMode(), QPlainTextEdit::NoWrap);
        editor.window.resize(editor.window.size() - QSize(40, 30));
        // Read back after the resize, since the window system or the layout may not give exactly
        // the size asked for.
        size = editor.window.size();
        for (QDockWidget *panel : editor.window.findChildren<QDockWidget *>())
            panel->hide();
        // Closes the window as a user would before the next run. The text is unchanged, so no
        // question is asked, and the block's end then destroys the first editor.
        editor.window.close();
    }
    Editor editor;
    QCOMPARE(editor.text()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(editor.window.size(), size);
    for (QDockWidget *panel : editor.window.findChildren<QDockWidget *>())
        QVERIFY2(!panel->isVisible(), qPrintable(panel->windowTitle()));
}

void EditorTest::fitsASmallScreen()
{
    Editor editor;
    const QRect screen = editor.window.screen()->availableGeometry();
    // A condition of the test itself: it needs a screen narrower than the preferred window. On a
    // larger one it fails here, before the checks on fitting would lose their meaning.
    QVERIFY(screen.width() < EditorWindow::PreferredSize.width());
    QVERIFY(editor.window.isMaximized());
    QVERIFY(screen.contains(editor.window.frameGeometry()));
    // The panels share one column, as tabs.
    const QList<QDockWidget *> panels = editor.window.findChildren<QDockWidget *>();
    QVERIFY(panels.size() > 1);
    // The count leaves out the panel asked about, so one less than the number of panels means that
    // they are all tabbed together.
    QCOMPARE(editor.window.tabifiedDockWidgets(panels.front()).size(), panels.size() - 1);

    QVERIFY(editor.window.openFile(SAMPLE_SET));
    editor.waitForReview();
    const QuestionPreview *preview = editor.window.preview();
    const qreal scale = preview->scale();
    // The pictures must be reduced on this screen, but not below the size at which the preview
    // stops shrinking them.
    QVERIFY2(scale < 1 && scale >= QuestionPreview::MinimumScale,
             qPrintable(QString::number(scale)));
    // Every picture at the same share of its size, and whole inside the preview.
    for (int tile = 0; tile < 8; ++tile) {
        const PreviewTile *shown = preview->tile(tile);
        // Widths and heights are whole pixels while the scale is a fraction, so a difference of up
        // to one pixel is allowed for rounding.
        const QSizeF expected = QSizeF(shown->designSize()) * scale;
        QVERIFY(std::abs(shown->width() - expected.width()) <= 1);
        QVERIFY(std::abs(shown->height() - expected.height()) <= 1);
        QVERIFY(
            preview->rect().contains(QRect(shown->mapTo(preview, QPoint(0, 0)), shown->size())));
        QVERIFY(!shown->shownImage().isNull());
    }

    // Given the room, the pictures are shown at their real size again.
    editor.window.showNormal();
    editor.window.resize(EditorWindow::PreferredSize + QSize(200, 0));
    // The new size reaches the preview through the event loop, so the scale is waited for. The
    // extra 200 pixels of width give the pictures room beyond the preferred size.
    QTRY_COMPARE(preview->scale(), 1.0);
}

void EditorTest::previewHintsWhereALineIsAtFault_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("hint");
    QTest::addRow("empty question") << 1 << "Q:" << 0 << EditorTexts::emptyQuestionHint();
    QTest::addRow("empty answer") << 4 << "A:   " << 3 << EditorTexts::emptyAnswerHint();
    QTest::addRow("bracket not closed")
        << 5 << "A: sin(a" << 4 << EditorTexts::faultyLineHint().arg(5);
    QTest::addRow("unknown command")
        << 1 << "Q: \\foo x" << 0 << EditorTexts::faultyLineHint().arg(1);
}

void EditorTest::previewHintsWhereALineIsAtFault()
{
    QFETCH(int, line);
    QFETCH(QString, typed);
    QFETCH(int, tile);
    QFETCH(QString, hint);
    ScratchFolder folder;
    folder.writeBytes("set.txt", questions(1, 30));
    Editor editor;
    QVERIFY(editor.window.openFile(folder.filePath("set.txt")));
    editor.retype(line, typed);
    editor.waitForReview();
    QCOMPARE(editor.window.preview()->shownQuestion(), 0);
    const PreviewTile *shown = editor.window.preview()->tile(tile);
    QCOMPARE(shown->shownNotice(), hint);
    QVERIFY(shown->shownPicture().isEmpty());
    // The other pictures of the question are drawn as ever.
    QVERIFY(!editor.window.preview()->tile(tile == 0 ? 1 : 0)->shownPicture().isEmpty());
}

// The words of a text that are neither Ukrainian nor a name, a key or a spelling that stays as
// it is in every language.
QStringList englishWords(const QString &text)
{
    static const QStringList kept = {
        QStringLiteral("Zarnivo"), QStringLiteral("PDF"), QStringLiteral("UTF"),
        QStringLiteral("Esc"),     QStringLiteral("png"), QStringLiteral("jpg"),
        QStringLiteral("jpeg"),    QStringLiteral("bmp"), QStringLiteral("gif"),
        QStringLiteral("svg"),     QStringLiteral("txt"), QStringLiteral("pdf")};
    QStringList words;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString found = match.next().captured();
        if (!kept.contains(found))
            words << found;
    }
    return words;
}

void EditorTest::everyTextShownIsUkrainian()
{
    // Installed before the window is made, since texts are fetched as its widgets are built. The
    // returned object must be kept to the end: Qt drops a translator when it is destroyed. The
    // editor is declared later and so goes first.
    const std::unique_ptr<QTranslator> texts =
        installToolTranslation(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    QVERIFY(texts);
    Editor editor;
    QVERIFY(editor.window.openFile(SAMPLE_SET));
    // Opens the replace bar, and the next line causes a fault, so that texts which appear in these
    // states alone, such as the fault's words and the preview's notice, are among those collected.
    editor.trigger(EditorTexts::replaceAction());
    editor.retype(9, "A:");
    editor.waitForReview();

    // The text's own name aside.
    QStringList shown{editor.window.windowTitle().remove(QFileInfo(SAMPLE_SET).fileName()),
                      editor.window.statusBar()->currentMessage()};
    for (QAction *action : editor.window.findChildren<QAction *>()) {
        // The recent texts are named by their paths.
        if (!editor.window.recentFiles()->actions().contains(action))
            shown << action->text() << action->toolTip();
    }
    for (const QLabel *label : editor.window.findChildren<QLabel *>())
        shown << label->text() << label->toolTip();
    for (const QAbstractButton *button : editor.window.findChildren<QAbstractButton *>()) {
        // The palette's buttons show signs and spellings; their hints name the construct first.
        if (editor.window.palette()->isAncestorOf(button)) {
            // The hint gives the name of the construct, a colon and the spelling, and the spelling
            // is Latin by nature. Just the part before the colon is checked. A hint without a
            // colon adds an empty string, which is removed below.
            const QString hint = button->toolTip();
            shown << (hint.contains(u':') ? hint.section(u':', 0, 0) : QString());
        } else {
            shown << button->text() << button->toolTip();
        }
    }
    for (const QDockWidget *panel : editor.window.findChildren<QDockWidget *>())
        shown << panel->windowTitle();
    for (const QTabWidget *tabs : editor.window.findChildren<QTabWidget *>()) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            shown << tabs->tabText(tab);
    }
    for (int row = 0; row < faultRows(editor); ++row)
        shown << faultText(editor, row);
    for (int tile = 0; tile < 8; ++tile)
        shown << editor.window.preview()->tile(tile)->shownNotice();
    shown.removeAll(QString());
    // Guards against passing without having looked: if the widgets were no longer found, the loop
    // below would have nothing to check.
    QVERIFY(shown.size() > 40);
    for (const QString &text : shown)
        QVERIFY2(englishWords(text).isEmpty(), qPrintable(text));
}

// The words of `line` underlined as unknown to the spell checker.
QStringList misspelled(const Editor &editor, int line)
{
    const QTextBlock block = editor.text()->document()->findBlockByNumber(line - 1);
    QStringList words;
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            words << block.text().mid(range.start, range.length);
    }
    return words;
}

// Beside plain words, the rows name what is not to be checked: an index in a formula, Latin
// commands and names, comments, and the file name of a picture. Each has letters that would be a
// mistake in a sentence.
void EditorTest::checksTheSpellingOfWords_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("unknown");
    QTest::addRow("a right sentence") << "Q: Хто написав поему «Кавказ»?" << QStringList();
    QTest::addRow("a slip") << "Q: Хто написав поемму «Кавказ»?" << QStringList{"поемму"};
    QTest::addRow("apostrophe and hyphen") << "Q: Розв'яжіть будь-яке рівняння" << QStringList();
    QTest::addRow("words beside a formula")
        << "A: sin alpha, де кутт гострий" << QStringList{"кутт"};
    QTest::addRow("Cyrillic index") << "A: E_кк = mv^2/2" << QStringList();
    QTest::addRow("Latin commands and names") << "A: \\frac{a}{b} alphaa sinn" << QStringList();
    QTest::addRow("a comment") << "# коментарр учителя" << QStringList();
    QTest::addRow("a picture's name") << "A: picture: малюнокк.png" << QStringList();
}

void EditorTest::checksTheSpellingOfWords()
{
    QFETCH(QString, line);
    QFETCH(QStringList, unknown);
    Editor editor;
    // Without a dictionary there is no checker and nothing would be underlined, so the rows that
    // expect a slip could not pass. The test is skipped instead.
    if (!editor.text()->spellChecker())
        QSKIP("Hunspell's Ukrainian dictionary is not installed");
    editor.text()->setPlainText(line);
    QCOMPARE(misspelled(editor, 1), unknown);
}

void EditorTest::offersSpellingSuggestions()
{
    Editor editor;
    if (!editor.text()->spellChecker())
        QSKIP("Hunspell's Ukrainian dictionary is not installed");
    editor.text()->setPlainText(QStringLiteral("Q: Хто написв поему?"));
    const QTextBlock block = editor.text()->document()->firstBlock();
    QTextCursor inWord(block);
    // The word starts at character 7, after "Q: " and "Хто ", so 9 is a place inside it. The
    // block's position is added because the cursor counts from the start of the document.
    inWord.setPosition(block.position() + 9);
    const QPoint position = editor.text()->cursorRect(inWord).center();

    // The return type is written out because the two returns, a pointer and nullptr, have
    // different types that the compiler will not unite.
    const auto actionNamed = [](const QMenu &menu, const QString &text) -> QAction * {
        for (QAction *action : menu.actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    };
    std::unique_ptr<QMenu> menu = editor.text()->contextMenu(position);
    // The suggestions stand first, before the text's own actions.
    QVERIFY(menu->actions().value(0)->objectName().isEmpty());
    // Choosing the suggestion replaces the misspelt word alone, and the rest of the line must stay
    // as it was.
    QAction *suggestion = actionNamed(*menu, QStringLiteral("написав"));
    QVERIFY(suggestion);
    suggestion->trigger();
    QCOMPARE(editor.text()->toPlainText(), QStringLiteral("Q: Хто написав поему?"));
    QCOMPARE(misspelled(editor, 1), QStringList());
    // Undone as one step, as any edit.
    editor.text()->undo();
    QCOMPARE(editor.text()->toPlainText(), QStringLiteral("Q: Хто написв поему?"));

    // A word the teacher adds is known from then on, in this run and the next.
    menu = editor.text()->contextMenu(position);
    // The undo above has brought the unknown word back, so the menu is asked for again and now
    // offers to add that word. The entry carries the word in its text.
    QAction *add = actionNamed(*menu, EditorTexts::addToDictionary().arg(QStringLiteral("написв")));
    QVERIFY(add);
    add->trigger();
    QCOMPARE(misspelled(editor, 1), QStringList());
    // A second editor stands for the next run. It has a text of its own, so the word can be known
    // to it only through what the first one kept.
    Editor next;
    next.text()->setPlainText(QStringLiteral("Q: написв"));
    QCOMPARE(misspelled(next, 1), QStringList());
    // Away from an unknown word, the menu is the text's own.
    QCOMPARE(editor.text()->contextMenu(QPoint(1, 1))->actions().value(0)->objectName(),
             QStringLiteral("edit-undo"));
}

void EditorTest::offersToConvertWindows1251_data()
{
    QTest::addColumn<bool>("agreed");
    QTest::addRow("converted") << true;
    QTest::addRow("left alone") << false;
}

void EditorTest::offersToConvertWindows1251()
{
    QFETCH(bool, agreed);
    ScratchFolder folder;
    // "Q: Кут" and "A: Ґанок" in Windows-1251, with the old editors' line ends.
    const QByteArray old = "Q: \xCA\xF3\xF2\r\nA: \xA5\xE0\xED\xEE\xEA\r\n";
    folder.writeBytes("old.txt", old);
    Editor editor;
    editor.prompts->convert = agreed;
    // Declining the conversion counts as not opening the file, so the call returns the answer
    // given. The text in the window then stays empty.
    QCOMPARE(editor.window.openFile(folder.filePath("old.txt")), agreed);
    QCOMPARE(editor.prompts->asked,
             QStringList{"convert: " + folder.filePath("old.txt") + "\nQ: Кут\nA: Ґанок"});
    // The file itself changes only when the teacher saves it, then as UTF-8.
    QCOMPARE(fileBytes(folder.filePath("old.txt")), old);
    if (!agreed) {
        QVERIFY(editor.text()->toPlainText().isEmpty());
        return;
    }
    QCOMPARE(editor.text()->toPlainText(), QStringLiteral("Q: Кут\nA: Ґанок\n"));
    // The text is marked modified straight after opening, because it no longer matches the bytes
    // on disk and has yet to be saved as UTF-8.
    QVERIFY(editor.text()->document()->isModified());
    editor.trigger(EditorTexts::saveAction());
    QCOMPARE(fileBytes(folder.filePath("old.txt")), QStringLiteral("Q: Кут\nA: Ґанок\n").toUtf8());

    // Bytes that are neither UTF-8 nor Windows-1251 are not opened at all.
    folder.writeBytes("odd.txt", "Q: \x98");
    QVERIFY(!editor.window.openFile(folder.filePath("odd.txt")));
    QCOMPARE(editor.prompts->told.back().text,
             EditorTexts::notUtf8().arg(folder.filePath("odd.txt")));
}

void EditorTest::importsIntoANewText()
{
    ScratchFolder folder;
    QByteArray rows = "Питання;Правильна;Хибна\n";
    for (int n = 1; n <= 30; ++n) {
        rows += "q" + QByteArray::number(n);
        // Row 3 gets five answers where the others get seven. It is still imported, so the count
        // stays at 30, but the missing answers are noted and leave the question at fault.
        for (int k = 1; k <= (n == 3 ? 5 : 7); ++k)
            rows += ";a" + QByteArray::number(k);
        rows += '\n';
    }
    folder.writeBytes("table.csv", rows);
    Editor editor;
    editor.prompts->toImport = folder.filePath("table.csv");
    editor.trigger(EditorTexts::importAction());
    editor.waitForReview();
    // The imported text has no file of its own, so a save cannot write over the table, and it is
    // marked modified since it has not been saved anywhere.
    QCOMPARE(editor.window.filePath(), QString());
    QVERIFY(editor.text()->document()->isModified());
    QCOMPARE(editor.window.questionList()->count(), 30);
    QCOMPARE(editor.prompts->told.size(), 1);
    QCOMPARE(editor.prompts->told[0].tone, Tone::Warning);
    QCOMPARE(editor.prompts->told[0].text,
             EditorTexts::importedWithNotes(30).arg(QStringLiteral("table.csv")));
    // The heading and the short row are named; the short question is the one fault.
    QCOMPARE(editor.prompts->told[0].details.split('\n').size(), 2);
    QCOMPARE(faultLines(editor).size(), 1);
}

// The keys of a desktop entry and their values, unescaped as desktops read them.
QHash<QString, QString> desktopEntry(const QString &path)
{
    QHash<QString, QString> keys;
    const QStringList lines = QString::fromUtf8(fileBytes(path)).split('\n');
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        QString value;
        const QString raw = line.mid(equals + 1);
        for (qsizetype at = 0; at < raw.size(); ++at) {
            // A backslash at the very end has nothing to escape and is kept as it is, which also
            // keeps the step to the next character within the text.
            if (raw[at] != '\\' || at + 1 == raw.size()) {
                value += raw[at];
                continue;
            }
            // Takes the escaped character and steps over it, so that it is not read a second time.
            // A backslash and "s" become a space, two backslashes become one, and a character
            // without a meaning of its own stands for itself.
            const QChar next = raw[++at];
            value += next == 's'   ? QChar(' ')
                     : next == 'n' ? QChar('\n')
                     : next == 't' ? QChar('\t')
                     : next == 'r' ? QChar('\r')
                                   : next;
        }
        keys.insert(line.left(equals), value);
    }
    return keys;
}

// The second name is made of characters with a meaning to a shell or in a desktop entry, such as
// quotes, a dollar sign, backquotes, a percent sign and a backslash. It must come back unchanged
// from the entry.
void EditorTest::makesAShortcutToTheTest_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("desktop");
    QTest::addRow("a plain name, with a desktop") << "Алгебра" << true;
    QTest::addRow("a name with spaces and signs, no desktop")
        << "Тести 7-А \"$HOME\" `ls` 100% \\ ;" << false;
}

void EditorTest::makesAShortcutToTheTest()
{
    QFETCH(QString, folderName);
    QFETCH(bool, desktop);
    ScratchFolder folder;
    // The desktop's folders of a user of its own.
    const QByteArray home = qgetenv("HOME"), data = qgetenv("XDG_DATA_HOME");
    // The editor looks up the desktop's folders through these variables, so pointing them into the
    // scratch folder keeps the test out of the real home.
    qputenv("HOME", QFile::encodeName(folder.filePath("home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath("home/.local/share")));
    QVERIFY(QDir().mkpath(folder.filePath("home")));
    if (desktop)
        QVERIFY(QDir().mkpath(folder.filePath("home/Desktop")));
    // Puts the variables back on leaving the test, including when a check below fails and returns
    // early, so later tests see the values from before.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", home);
        qputenv("XDG_DATA_HOME", data);
    });
    qputenv("PATH", QFileInfo(ZARNIVO).absolutePath().toLocal8Bit() + ":" + qgetenv("PATH"));
    Editor editor;
    QVERIFY(editor.window.openFile(SAMPLE_SET));
    const QString test = folder.filePath(folderName);
    editor.prompts->testFolder = test;
    editor.trigger(EditorTexts::shortcutAction());

    // The test is written first, then the entry made, and the teacher told where.
    QCOMPARE(run(ZARNIVO_CHECK, {test}), 0);
    // The first message is about the test being saved, the second about the shortcut. The details
    // of the second list the files made, one on each line.
    QCOMPARE(editor.prompts->told.size(), 2);
    const auto &told = editor.prompts->told[1];
    QCOMPARE(told.tone, Tone::Information);
    const QStringList made = told.details.split('\n');
    // With a Desktop folder there are two files, the menu entry and the one on the desktop.
    // Without one there is the menu entry alone, and no folder is made for a second.
    QCOMPARE(made.size(), desktop ? 2 : 1);
    QVERIFY(made[0].startsWith(folder.filePath("home/.local/share/applications/")));
    const QHash<QString, QString> entry = desktopEntry(made[0]);
    // The folder stands in Path alone, so no name of it can change the command.
    QCOMPARE(entry.value("Path"), test);
    QCOMPARE(entry.value("Exec"), '"' + QFileInfo(ZARNIVO).absoluteFilePath() + '"');
    QCOMPARE(entry.value("Type"), QStringLiteral("Application"));
    QVERIFY(entry.value("Name[uk]").endsWith(folderName));
    // The last file made has to be executable by its owner. This is the one on the desktop if
    // there is one, and otherwise the menu entry itself.
    QVERIFY(QFileInfo(made.back()).permissions() & QFileDevice::ExeOwner);
    // The entry is also put to the desktop's own validator, but just where that program is
    // installed, so the test does not depend on it.
    if (!QStandardPaths::findExecutable("desktop-file-validate").isEmpty())
        QCOMPARE(run(QStandardPaths::findExecutable("desktop-file-validate"), {made[0]}), 0);

    // Made again for the same folder, the entry is replaced, not doubled.
    editor.trigger(EditorTexts::shortcutAction());
    QCOMPARE(QDir(folder.filePath("home/.local/share/applications")).entryList(QDir::Files).size(),
             1);
}

// Makes the application object the widgets need and runs the tests. The class with Q_OBJECT is
// defined in a source file, so its generated code has to be included after it, at the end.
QTEST_MAIN(EditorTest)
#include "tst_editor.moc"
