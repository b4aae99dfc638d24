// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>

// The editor's texts, in English for the translators and Ukrainian for the teacher.
class EditorTexts
{
    // Gives the class a static tr() without making it a QObject. The class name is the translation
    // context, so renaming the class parts the texts from their translations. Each text is looked
    // up when its function is called, so a translator has to be installed before the window is
    // built.
    Q_DECLARE_TR_FUNCTIONS(EditorTexts)

public:
    static QString title() { return tr("Zarnivo Test Editor"); }
    // Qt shows the modified mark where “[*]” stands and hides the marker otherwise;
    // setWindowModified() needs it in the title. The caller fills %1 with the document's name.
    static QString windowTitle() { return tr("%1[*] — Zarnivo Test Editor"); }
    // Also the base of the file names offered for a text without a path, such as
    // “Untitled.zarnivo”, so a translation must be fit for a file name.
    static QString untitled() { return tr("Untitled"); }
    // In menu texts “&” marks the letter that is underlined and pressed with Alt; a translation
    // picks a letter of its own.
    static QString fileMenu() { return tr("&File"); }
    static QString newAction() { return tr("&New"); }
    static QString openAction() { return tr("&Open…"); }
    static QString openSampleAction() { return tr("Open the Sa&mple"); }
    static QString saveAction() { return tr("&Save"); }
    static QString saveAsAction() { return tr("Save &As…"); }
    static QString saveTestAction() { return tr("Save the Test in a &Folder…"); }
    static QString trialRunAction() { return tr("&Trial Run"); }
    static QString proofAction() { return tr("&Proof Sheet…"); }
    static QString quitAction() { return tr("&Quit"); }
    static QString editMenu() { return tr("&Edit"); }
    static QString undoAction() { return tr("&Undo"); }
    static QString redoAction() { return tr("&Redo"); }
    static QString cutAction() { return tr("Cu&t"); }
    static QString copyAction() { return tr("&Copy"); }
    static QString pasteAction() { return tr("&Paste"); }
    static QString insertPictureAction() { return tr("Insert &Picture…"); }
    static QString findAction() { return tr("&Find…"); }
    static QString replaceAction() { return tr("R&eplace…"); }
    static QString findNextAction() { return tr("Find &Next"); }
    static QString findPreviousAction() { return tr("Find Pre&vious"); }
    static QString recentMenu() { return tr("Recent &Texts"); }
    static QString viewMenu() { return tr("&View"); }
    static QString wrapLinesAction() { return tr("&Wrap Long Lines"); }
    // Also the toolbar's object name, by which Qt finds its place in a saved layout. Another
    // wording or language makes an older layout miss the bar.
    static QString stepsBar() { return tr("Steps"); }
    static QString findLabel() { return tr("Find:"); }
    static QString replaceLabel() { return tr("Replace with:"); }
    static QString findNextButton() { return tr("Next"); }
    static QString findPreviousButton() { return tr("Previous"); }
    static QString replaceButton() { return tr("Replace"); }
    static QString replaceAllButton() { return tr("Replace All"); }
    static QString closeFindTip() { return tr("Close (Esc)"); }
    static QString notFound() { return tr("Not found"); }
    static QString searchWrappedToStart() { return tr("The search went on from the start"); }
    static QString searchWrappedToEnd() { return tr("The search went on from the end"); }
    // tr() puts the number in place of %n and picks the plural form from the translation; with no
    // translation loaded, 3 gives “3 place(s) replaced”. The cast is there because tr() takes an
    // int.
    static QString replaced(qsizetype n) { return tr("%n place(s) replaced", nullptr, int(n)); }
    // The titles of the two docked panels, this one and palettePanel(), serve as their object
    // names as well, so the saved layout depends on them.
    static QString questionsPanel() { return tr("Questions"); }
    // notReadyText() and faultyLineHint() quote this heading, so the three must be changed and
    // translated together.
    static QString faultsPanel() { return tr("Faults"); }
    static QString palettePanel() { return tr("Insert"); }
    static QString constructsPage() { return tr("Constructs"); }
    static QString signsPage() { return tr("Signs"); }
    static QString greekPage() { return tr("Greek"); }
    static QString saveButton() { return tr("Save"); }
    static QString discardButton() { return tr("Don't Save"); }
    static QString cancelButton() { return tr("Cancel"); }
    static QString yesButton() { return tr("Yes"); }
    static QString noButton() { return tr("No"); }
    // Like the other texts with numbered markers, it is returned with %1 still in it, and the
    // caller puts the name in with arg().
    static QString unsavedQuestion()
    {
        return tr("The text “%1” has changes that are not saved. Save them?");
    }
    static QString openCaption() { return tr("Open a Test's Text"); }
    static QString saveAsCaption() { return tr("Save the Test's Text"); }
    static QString folderCaption() { return tr("Folder for the Test's Pictures"); }
    // With the room a picture fills in a question's picture and in an answer's, in pixels.
    static QString imageCaption(QSize question, QSize answer)
    {
        // Each arg() fills the lowest marker left, so the order of the calls is the order of the
        // numbers. Sizes of 800 × 600 and 400 × 300 give “room 800 × 600 pixels” for a question
        // and “400 × 300 pixels” for an answer.
        return tr("Picture for a Question (room %1 × %2 pixels) or an Answer (%3 × %4 pixels)")
            .arg(question.width())
            .arg(question.height())
            .arg(answer.width())
            .arg(answer.height());
    }
    static QString proofCaption() { return tr("Proof Sheet"); }
    // Question-set texts have a suffix of their own; older ones were saved as plain .txt.
    static QString textSuffix() { return QStringLiteral("zarnivo"); }
    // Two filters parted by “;;”, the first of them preselected. The patterns in brackets are read
    // by the file dialog, so a translation must leave them alone, and “*.zarnivo” has to agree
    // with textSuffix().
    static QString textFilter() { return tr("Test texts (*.zarnivo *.txt);;All files (*)"); }
    static QString imageFilter()
    {
        return tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)");
    }
    static QString pdfFilter() { return tr("PDF (*.pdf)"); }
    // %1 is the path and %2 the reason. The window fills both in one arg() call, so a path that
    // itself contains “%2” is not taken for a marker. The full stop after the reason is already
    // here.
    static QString cannotOpen() { return tr("Cannot open “%1”: %2."); }
    static QString notUtf8()
    {
        return tr("“%1” is not a text in the UTF-8 encoding. Save it as UTF-8 and open it again; "
                  "the file has not been changed.");
    }
    static QString cannotSave() { return tr("Cannot save “%1”: %2."); }
    static QString cannotMakeFolder() { return tr("Cannot make the folder “%1”."); }
    static QString notReadyTitle() { return tr("The Test Is Not Ready Yet"); }
    // The count goes in here, so the caller gets a finished sentence with nothing left to fill.
    static QString notReadyText(qsizetype n)
    {
        return tr("The text has %n fault(s). Mend them: the list “Faults” shows where they are.",
                  nullptr, int(n));
    }
    static QString replaceTitle() { return tr("Replace the Pictures?"); }
    static QString recoveryTitle() { return tr("Restore the Unsaved Text?"); }
    static QString recoveryQuestion()
    {
        return tr("The editor ended without saving the text %1. Restore the copy it kept "
                  "while you typed?");
    }
    static QString replaceQuestion()
    {
        return tr(
            "The folder “%1” holds a test's pictures already. Replace them with the new ones?");
    }
    // Used both when the folder is refused before drawing and when the writing itself fails; %1 is
    // the reason in either case.
    static QString writeFailed() { return tr("The pictures were not written: %1."); }
    static QString savedTitle() { return tr("Test Saved"); }
    static QString fixTitle() { return tr("Slow Pictures"); }
    // %1 takes the names of all the slow pictures, joined by commas, so the sentence has to read
    // well after a list.
    static QString fixQuestion()
    {
        return tr("%1 are larger than their places, progressive or arithmetic-coded, and slow "
                  "to show. Rewrite them as baseline pictures of what their places show? Every "
                  "pixel the pupil sees stays the same.");
    }
    static QString fixDone() { return tr("The slow pictures are rewritten."); }
    // The number 240 is part of the wording and not a marker, here and in savedNotReady(). Only
    // the folder is filled in, so a set of another size needs both texts changed.
    static QString savedReady()
    {
        return tr(
            "240 pictures written into the folder “%1”. The folder check: the test can be taken.");
    }
    static QString savedNotReady()
    {
        return tr("240 pictures written into the folder “%1”, but the folder check found what will "
                  "stop the test.");
    }
    static QString trialTitle() { return tr("Trial Run"); }
    // %1 is the bare program name here, but in programFailed() it is the program that was found
    // and would not start.
    static QString programMissing()
    {
        return tr(
            "The program “%1” was found neither beside the editor nor among the installed ones.");
    }
    static QString programFailed() { return tr("Cannot start “%1”."); }
    static QString proofWritten() { return tr("Proof sheet written: “%1”."); }
    static QString proofFailed() { return tr("The proof sheet was not written: %1."); }
    static QString pictureNeedsFile()
    {
        return tr("Save the test's text first: a picture's path is written relative to it.");
    }
    static QString noQuestionHere()
    {
        return tr("No questions yet: a question's line starts with “Q:”, an answer's with “A:”.");
    }
    static QString questionHeading() { return tr("Question %1 of %2"); }
    static QString rightAnswer() { return tr("✓ 1"); }
    static QString rightAnswerHint()
    {
        return tr("The right answer: first in the text, the pupil will see it at a random place.");
    }
    static QString noAnswer() { return tr("There is no answer %1 yet."); }
    static QString emptyQuestionHint() { return tr("The question is empty: write it after “Q:”."); }
    static QString emptyAnswerHint() { return tr("The answer is empty: write it after “A:”."); }
    static QString faultyLineHint()
    {
        return tr("Line %1 has a fault: the list “Faults” names it.");
    }
    static QString faultLine() { return tr("Line %1: %2"); }
    static QString noFaults() { return tr("No faults"); }
    static QString missing() { return tr("not written yet"); }
    static QString statusReady() { return tr("No faults: the test can be saved in a folder."); }
    static QString statusFaults(qsizetype n) { return tr("%n fault(s).", nullptr, int(n)); }
    static QString statusPosition() { return tr("Line %1"); }
    static QString noSuggestions() { return tr("No suggestions"); }
    static QString addToDictionary() { return tr("Add “%1” to the Dictionary"); }
    static QString importAction() { return tr("&Import…"); }
    static QString importCaption() { return tr("Import Questions"); }
    // The filter only decides which files the dialog lists. importQuestions() picks the reader by
    // suffix: csv and tsv are read as spreadsheets, anything else as GIFT, even a file picked
    // under “All files”.
    static QString importFilter()
    {
        return tr("Spreadsheets saved as CSV (*.csv *.tsv);;Moodle GIFT (*.gift *.txt);;All "
                  "files (*)");
    }
    static QString importedTitle() { return tr("Questions Imported"); }
    // Filled in two steps: tr() replaces %n at once, and the caller then puts the file's name into
    // %1. For 12 questions the caller receives “12 question(s) imported from “%1” into a new
    // text…”.
    static QString imported(qsizetype n)
    {
        return tr("%n question(s) imported from “%1” into a new text. Save it under a name of "
                  "its own.",
                  nullptr, int(n));
    }
    // Takes the place of imported() when the import left notes, which the caller passes as the
    // message's details.
    static QString importedWithNotes(qsizetype n)
    {
        return tr("%n question(s) imported from “%1” into a new text; what did not fit as it "
                  "stood is listed under the details.",
                  nullptr, int(n));
    }
    static QString convertQuestion()
    {
        return tr("“%1” is not a UTF-8 text, but reads as Windows-1251, as older editors save "
                  "Ukrainian. Open it converted? Saving then writes it as UTF-8.");
    }
    static QString convertButton() { return tr("Convert"); }
    static QString shortcutAction() { return tr("Make a &Shortcut to the Test…"); }
    static QString shortcutTitle() { return tr("Shortcut to the Test"); }
    // %1 is the test's name and %2 its folder, in the same order as in shortcutMadeWithIcon(),
    // since the caller picks one of the two texts and fills it with the same arguments.
    static QString shortcutMade()
    {
        return tr("The desktop's menu now has “Zarnivo: %1” under Education: it starts the test "
                  "in the folder “%2”.");
    }
    static QString shortcutMadeWithIcon()
    {
        return tr("The desktop's menu now has “Zarnivo: %1” under Education, and the desktop an "
                  "icon of it: both start the test in the folder “%2”.");
    }
    static QString shortcutFailed() { return tr("The shortcut was not made: %1."); }
};
