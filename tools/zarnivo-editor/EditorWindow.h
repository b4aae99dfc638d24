// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SetDraft.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class EditorPrompts;
class FaultList;
class FindBar;
class QAction;
class QuestionList;
class QuestionPreview;
class RecentFilesMenu;
class SourceEditor;
class SpellingPalette;

// The teacher's editor: the question-set text beside the question under the cursor as the pupil
// will see it, the 30 questions, every fault at its line, and the test written into a folder
// and tried out.
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Starts `program` with `folder` as its working folder; false when it cannot be started.
    using ProgramStarter = std::function<bool(const QString &program, const QString &folder)>;

    // How long the text must rest before faults and pictures follow it.
    static constexpr int ReviewPauseMs = 150;
    // How many of a text's first lines show before it is converted.
    static constexpr int PreviewLines = 5;
    // The size at which the text, the panels and the pictures at their real size have room.
    static constexpr QSize PreferredSize{1240, 820};

    explicit EditorWindow(std::unique_ptr<EditorPrompts> prompts, QWidget *parent = nullptr);
    ~EditorWindow() override;

    // Opens the text in place of the current one, without asking about unsaved changes.
    bool openFile(const QString &path);
    void setProgramStarter(ProgramStarter starter) { m_startProgram = std::move(starter); }
    // The sample's text, which "Open the Sample" opens as a new text to start from.
    void setSampleText(const QString &path) { m_sampleText = path; }

    // Makes faults and pictures follow the text at once, as the end of the pause does.
    void reviewNow();
    bool isReviewPending() const { return m_reviewTimer.isActive(); }

    // How often, while the teacher types, the unsaved text is copied beside the settings.
    static constexpr int RecoveryIntervalMs = 3000;
    // Copies the unsaved text now, as the interval's end does; removes the copy of a saved one.
    void keepRecoveryCopy();
    // Offers the text a run that ended without saving left; true when the teacher took it.
    bool offerRecoveryCopy();

    const QString &filePath() const { return m_path; }
    // The folder the test was last written into, empty before the first time.
    const QString &testFolder() const { return m_testFolder; }
    SourceEditor *sourceEditor() const { return m_editor; }
    QuestionPreview *preview() const { return m_preview; }
    QuestionList *questionList() const { return m_questions; }
    FaultList *faultList() const { return m_faults; }
    SpellingPalette *palette() const { return m_palette; }
    FindBar *findBar() const { return m_findBar; }
    RecentFilesMenu *recentFiles() const { return m_recent; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildCentralArea();
    void buildPanels();
    void buildMenus();
    // The window, its panels and the wrapping of lines as the teacher left them last time.
    void restoreLayout();
    // The first run's size: what the window is laid out for, or the whole of a smaller screen.
    void fitTheScreen();
    void keepLayout() const;
    // Faults and pictures follow the text after a pause, the preview the cursor at once.
    void followTheText();
    void newFile();
    void open();
    void openRecent(const QString &path);
    void openSample();
    // A text that is not UTF-8, read as Windows-1251 where the teacher agrees on seeing its
    // first lines; nothing where it is not.
    std::optional<QString> convertedText(const QString &path, const QByteArray &bytes);
    // Reads a spreadsheet or a Moodle GIFT file into a new text, saying what did not fit.
    void importQuestions();
    bool save();
    bool saveAs();
    bool saveTo(const QString &path);
    // True when the current text may be left: saved, or the teacher let its changes go.
    bool settleUnsavedChanges();
    void setFilePath(const QString &path);
    QString displayName() const;
    QString textFolder() const;

    // Writes the 240 pictures into a folder the teacher picks and shows the folder check's
    // verdict; true when written.
    bool saveTestToFolder();
    void offerToRewriteSlowPictures(const QString &folder);
    // True when the test folder holds the text as it stands, writing it there first if need be.
    bool testIsWritten();
    // The test program, or an empty string once the teacher has been told it is missing.
    QString testProgram(const QString &title);
    void trialRun();
    // A menu entry, and a desktop icon where there is a desktop, that start the test.
    void makeTestShortcut();
    // Writes the proof sheet, every question with its answers as the pupil will see them, to a
    // PDF the teacher names.
    void writeProofSheet();
    // True when the text has no faults; else tells the teacher so.
    bool isReadyToDraw();
    void insertPicture();
    void insertSpelling(const QString &spelling, int caretBack);

    void review();
    void followCursor();

    std::unique_ptr<EditorPrompts> m_prompts;
    ProgramStarter m_startProgram;
    SetDraft m_draft;
    QTimer m_reviewTimer;
    QTimer m_recoveryTimer;
    QString m_path;
    QString m_sampleText;
    QString m_testFolder;
    QString m_textOfTestFolder; // as it was when the test folder was written
    SourceEditor *m_editor;
    QuestionPreview *m_preview;
    QuestionList *m_questions;
    FaultList *m_faults;
    SpellingPalette *m_palette;
    FindBar *m_findBar;
    RecentFilesMenu *m_recent;
    QAction *m_wrapLines = nullptr;
};
