// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorWindow.h"

#include "EditorPrompts.h"
#include "EditorTexts.h"
#include "FaultList.h"
#include "FindBar.h"
#include "FolderCheck.h"
#include "FolderFix.h"
#include "GiftImport.h"
#include "LegacyText.h"
#include "PictureFolder.h"
#include "ProgramBeside.h"
#include "ProofSheet.h"
#include "QuestionList.h"
#include "QuestionPreview.h"
#include "RecentFilesMenu.h"
#include "RecoveryCopy.h"
#include "RunFiles.h"
#include "SourceEditor.h"
#include "SourceFile.h"
#include "SpellingPalette.h"
#include "SpreadsheetImport.h"
#include "TestArtwork.h"
#include "TestShortcut.h"
#include "WholeFile.h"

#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStringDecoder>
#include <QStyle>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Tone = EditorPrompts::Tone;

// The names under which the layout is stored between runs. keepLayout() writes them and
// restoreLayout() reads them; a renamed key makes the stored value go unread and the default
// apply.
const QString GeometryKey = QStringLiteral("window/geometry");
const QString LayoutKey = QStringLiteral("window/layout");
const QString WrapLinesKey = QStringLiteral("text/wrapLines");

// The platform's own keys for an action and, where it binds none, the one every desktop knows.
QList<QKeySequence> keysOf(QKeySequence::StandardKey standard, const QKeySequence &common)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    // The common key goes last, so the platform's own binding stays first, the one a menu shows.
    // If the platform binds nothing, the list holds just the common key; if it has that key
    // already, it is not added twice.
    if (!keys.contains(common))
        keys.append(common);
    return keys;
}

// The launcher that m_startProgram holds from construction. The program gets no arguments: the
// test's folder is passed only as its working directory. It runs on after the editor is closed,
// and the result says whether it started, not how it ended.
bool startDetached(const QString &program, const QString &folder)
{
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(folder);
    return process.startDetached();
}

// The text beside the preview: whenever the window has room for it, the pictures get their real
// size, and the text what is left, down to a width that still reads.
class PreviewSplitter final : public QSplitter
{
public:
    static constexpr int LeastTextWidth = 240;

    explicit PreviewSplitter(QWidget *parent)
        : QSplitter(parent)
    {
        // Without this a pane could be dragged down to nothing.
        setChildrenCollapsible(false);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QSplitter::resizeEvent(event);
        // A resize may come before both panes have been added, and the arithmetic below needs
        // exactly two.
        const QList<int> shares = sizes();
        if (shares.size() != 2)
            return;
        const int room = shares[0] + shares[1];
        // The preview gets what the least text width leaves, within its own limits. With limits of
        // 300 and 700, a room of 1000 gives 760, cut to 700, and the text gets 300; a room of 800
        // gives 560 and 240. In a room of 500 the preview's minimum wins, and the text falls to
        // 200. The upper limit is the maximum width set in buildCentralArea().
        const int preview = std::clamp(room - LeastTextWidth, widget(1)->minimumSizeHint().width(),
                                       widget(1)->maximumWidth());
        // The shares are worked out anew at each resize, so a divider moved by hand keeps its
        // place only until the next one.
        setSizes({room - preview, preview});
    }
};

// Puts the "picture: …" spelling where the cursor's line wants it: as the text of an empty
// question or answer, as a new answer on a blank line, else as a new answer after the line.
void insertPictureLine(QTextCursor &cursor, const QString &spelling)
{
    const QString line = cursor.block().text();
    const SourceLine source = SourceLine::of(line);
    const bool entry =
        source.kind == SourceLine::Kind::Question || source.kind == SourceLine::Kind::Answer;
    // Everything up to endEditBlock() is one step for Undo, the replaced blank line included.
    cursor.beginEditBlock();
    if (source.kind == SourceLine::Kind::Blank) {
        // The whole line is selected, so that spaces on a line that only looks empty are replaced
        // and do not end up before “A:”.
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("A: ") + spelling);
    } else if (entry && line.mid(source.textStart).trimmed().isEmpty()) {
        // A space is added only if the line does not end in one: “Q:” becomes “Q: picture:
        // map.png”, and “A: ” becomes “A: picture: map.png” with no second space.
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText((line.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" ")) +
                          spelling);
    } else {
        // The cursor first goes to the end of the line, so a caret in the middle does not split
        // it. From anywhere in “A: 12” the picture lands on a new line below, and “A: 12” stays
        // whole.
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QStringLiteral("\nA: ") + spelling);
    }
    cursor.endEditBlock();
}

} // namespace

// The order in the body matters. The View menu collects the panels, so they are built before the
// menus; restoreLayout() needs the wrap action, the panels and the toolbar, so it comes last. The
// review is called directly, because no change of the text has started its timer yet. The find bar
// is given m_editor, so that member has to be declared, and thereby initialised, before m_findBar.
EditorWindow::EditorWindow(std::unique_ptr<EditorPrompts> prompts, QWidget *parent)
    : QMainWindow(parent)
    , m_prompts(std::move(prompts))
    , m_startProgram(startDetached)
    , m_sampleText(sampleTextBeside())
    , m_editor(new SourceEditor(this))
    , m_preview(new QuestionPreview(this))
    , m_questions(new QuestionList(this))
    , m_faults(new FaultList(this))
    , m_palette(new SpellingPalette(this))
    , m_findBar(new FindBar(m_editor, this))
    , m_recent(new RecentFilesMenu(EditorTexts::recentMenu(), this))
{
    buildCentralArea();
    buildPanels();
    buildMenus();
    followTheText();
    setFilePath(QString());
    review();
    restoreLayout();
}

// Defined here, where EditorPrompts is a complete type, as destroying the owned prompts requires.
EditorWindow::~EditorWindow() = default;

// Nests two splitters: the outer one has the text side on the left and the scrolled preview on the
// right, and the inner one has the editor with its find bar above the fault list.
void EditorWindow::buildCentralArea()
{
    auto *previewArea = new QScrollArea(this);
    previewArea->setWidget(m_preview);
    previewArea->setWidgetResizable(true);
    // The pictures follow the width they are given; a scroll bar that came and went would
    // change that width with every question.
    previewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No wider than the pictures at their real size: what room there is beyond goes to the text.
    previewArea->setMaximumWidth(m_preview->sizeHint().width() + 2 * previewArea->frameWidth() +
                                 previewArea->verticalScrollBar()->sizeHint().width());
    // The faults stand under the text they point into; the preview takes the full height.
    auto *faults = new QWidget(this);
    auto *faultsLayout = new QVBoxLayout(faults);
    faultsLayout->setContentsMargins(0, 0, 0, 0);
    faultsLayout->addWidget(new QLabel(EditorTexts::faultsPanel(), faults));
    faultsLayout->addWidget(m_faults);
    auto *source = new QWidget(this);
    auto *sourceLayout = new QVBoxLayout(source);
    sourceLayout->setContentsMargins(0, 0, 0, 0);
    sourceLayout->setSpacing(0);
    sourceLayout->addWidget(m_editor);
    sourceLayout->addWidget(m_findBar);
    auto *text = new QSplitter(Qt::Vertical, this);
    text->addWidget(source);
    text->addWidget(faults);
    // Only the text has a stretch factor, so extra height goes to it and the fault list keeps its
    // own.
    text->setStretchFactor(0, 1);
    // Starting shares of five to one rather than fixed heights: the splitter scales them to the
    // height it really has.
    text->setSizes({600, 120});
    auto *splitter = new PreviewSplitter(this);
    // PreviewSplitter takes its second widget for the preview, so these two must be added in this
    // order.
    splitter->addWidget(text);
    splitter->addWidget(previewArea);
    setCentralWidget(splitter);
}

// Connects the text to everything that depends on it. A change starts two timers, one for the
// review and one for the recovery copy, while cursor moves update the line number and the preview.
// In the other direction, a line chosen in the questions or faults moves the cursor, and the
// palette's choices are inserted at it.
void EditorWindow::followTheText()
{
    // Each change starts this timer afresh, so the review runs once, ReviewPauseMs after the last
    // change, and not while the typing goes on.
    m_reviewTimer.setSingleShot(true);
    m_reviewTimer.setInterval(ReviewPauseMs);
    connect(&m_reviewTimer, &QTimer::timeout, this, &EditorWindow::review);
    connect(m_editor->document(), &QTextDocument::contentsChanged, &m_reviewTimer,
            qOverload<>(&QTimer::start));
    // The unsaved text is copied every few seconds while the teacher types, not at every key.
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(RecoveryIntervalMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &EditorWindow::keepRecoveryCopy);
    connect(m_editor->document(), &QTextDocument::contentsChanged, this, [this] {
        // A running timer is left alone, unlike the review's. Restarting it at each change would
        // put the copy off for as long as the teacher types without a pause.
        if (!m_recoveryTimer.isActive())
            m_recoveryTimer.start();
    });
    connect(m_editor->document(), &QTextDocument::modificationChanged, this, [](bool modified) {
        // A text just saved or replaced needs no copy. The signal comes only when the state really
        // changes, so marking an already unmodified text as unmodified leaves a kept copy in place
        // for offerRecoveryCopy().
        if (!modified)
            RecoveryCopy::remove();
    });
    auto *position = new QLabel(this);
    statusBar()->addPermanentWidget(position);
    connect(m_editor, &QPlainTextEdit::cursorPositionChanged, this, [this, position] {
        position->setText(EditorTexts::statusPosition().arg(m_editor->cursorLine()));
        // Until a pending review has run, m_draft describes the older text, and its lines may no
        // longer match the cursor's. Nothing is lost by waiting, as review() ends with
        // followCursor() itself.
        if (!isReviewPending())
            followCursor();
    });
    // Shows or hides the modified mark at the “[*]” of the window's title.
    connect(m_editor->document(), &QTextDocument::modificationChanged, this,
            &QWidget::setWindowModified);
    connect(m_questions, &QuestionList::lineChosen, m_editor, &SourceEditor::goToLine);
    connect(m_faults, &FaultList::lineChosen, m_editor, &SourceEditor::goToLine);
    connect(m_palette, &SpellingPalette::spellingChosen, this, &EditorWindow::insertSpelling);
    connect(m_palette, &SpellingPalette::pictureRequested, this, &EditorWindow::insertPicture);
}

void EditorWindow::buildPanels()
{
    const auto dock = [this](const QString &title, QWidget *content, Qt::DockWidgetArea area) {
        auto *panel = new QDockWidget(title, this);
        // saveState() and restoreState() know a panel by its object name; without one its place
        // could not be restored.
        panel->setObjectName(title);
        panel->setWidget(content);
        // Floating is left out, so a panel can be moved between the window's sides or closed, but
        // not pulled off into a window of its own. A closed one comes back through the View menu.
        panel->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
        addDockWidget(area, panel);
    };
    dock(EditorTexts::questionsPanel(), m_questions, Qt::LeftDockWidgetArea);
    dock(EditorTexts::palettePanel(), m_palette, Qt::LeftDockWidgetArea);
}

// Call it once, after buildPanels(): the View menu lists the dock panels that exist by then. The
// actions are made for the menus first, and some of them are then shared with the toolbar.
void EditorWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(EditorTexts::fileMenu());
    QAction *newText =
        file->addAction(EditorTexts::newAction(), QKeySequence::New, this, &EditorWindow::newFile);
    QAction *openText =
        file->addAction(EditorTexts::openAction(), QKeySequence::Open, this, &EditorWindow::open);
    file->addAction(EditorTexts::openSampleAction(), this, &EditorWindow::openSample);
    file->addMenu(m_recent);
    file->addAction(EditorTexts::importAction(), this, &EditorWindow::importQuestions);
    connect(m_recent, &RecentFilesMenu::fileChosen, this, &EditorWindow::openRecent);
    QAction *saveText =
        file->addAction(EditorTexts::saveAction(), QKeySequence::Save, this, &EditorWindow::save);
    QAction *saveAs = file->addAction(EditorTexts::saveAsAction(), this, &EditorWindow::saveAs);
    // Some platforms bind no key to Save As, so the list is made by keysOf() and set here rather
    // than passed to addAction().
    saveAs->setShortcuts(
        keysOf(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    file->addSeparator();
    QAction *saveTest =
        file->addAction(EditorTexts::saveTestAction(), QKeySequence(Qt::CTRL | Qt::Key_E), this,
                        &EditorWindow::saveTestToFolder);
    QAction *trial = file->addAction(EditorTexts::trialRunAction(), QKeySequence(Qt::Key_F5), this,
                                     &EditorWindow::trialRun);
    file->addAction(EditorTexts::shortcutAction(), this, &EditorWindow::makeTestShortcut);
    file->addAction(EditorTexts::proofAction(), QKeySequence::Print, this,
                    &EditorWindow::writeProofSheet);
    file->addSeparator();
    // Quit closes the window instead of ending the application, so closeEvent() still asks about
    // unsaved changes and stores the layout.
    file->addAction(EditorTexts::quitAction(), QKeySequence::Quit, this, &QWidget::close);

    // The steps of making a test, in the order a teacher takes them.
    newText->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    openText->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    saveText->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    saveTest->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
    trial->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    QToolBar *steps = addToolBar(EditorTexts::stepsBar());
    steps->setObjectName(EditorTexts::stepsBar());
    steps->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // These are the same action objects as in the File menu, so a change to one, such as its text
    // or enabled state, shows in both places.
    steps->addActions({newText, openText, saveText});
    steps->addSeparator();
    steps->addActions({saveTest, trial});

    QMenu *edit = menuBar()->addMenu(EditorTexts::editMenu());
    QAction *undo = edit->addAction(EditorTexts::undoAction(), QKeySequence::Undo, m_editor,
                                    &QPlainTextEdit::undo);
    QAction *redo = edit->addAction(EditorTexts::redoAction(), QKeySequence::Redo, m_editor,
                                    &QPlainTextEdit::redo);
    // The editor reports availability only when it changes, so both start disabled, as there is
    // nothing yet to undo or redo.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(m_editor, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(m_editor, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
    edit->addSeparator();
    edit->addAction(EditorTexts::cutAction(), QKeySequence::Cut, m_editor, &QPlainTextEdit::cut);
    edit->addAction(EditorTexts::copyAction(), QKeySequence::Copy, m_editor, &QPlainTextEdit::copy);
    edit->addAction(EditorTexts::pasteAction(), QKeySequence::Paste, m_editor,
                    &QPlainTextEdit::paste);
    edit->addSeparator();
    edit->addAction(EditorTexts::findAction(), QKeySequence::Find, m_findBar,
                    &FindBar::startFinding);
    QAction *replace =
        edit->addAction(EditorTexts::replaceAction(), m_findBar, &FindBar::startReplacing);
    replace->setShortcuts(keysOf(QKeySequence::Replace, QKeySequence(Qt::CTRL | Qt::Key_H)));
    QAction *next = edit->addAction(EditorTexts::findNextAction(), m_findBar, &FindBar::findNext);
    next->setShortcuts(keysOf(QKeySequence::FindNext, QKeySequence(Qt::Key_F3)));
    QAction *previous =
        edit->addAction(EditorTexts::findPreviousAction(), m_findBar, &FindBar::findPrevious);
    previous->setShortcuts(
        keysOf(QKeySequence::FindPrevious, QKeySequence(Qt::SHIFT | Qt::Key_F3)));
    edit->addSeparator();
    edit->addAction(EditorTexts::insertPictureAction(), this, &EditorWindow::insertPicture);

    QMenu *view = menuBar()->addMenu(EditorTexts::viewMenu());
    m_wrapLines = view->addAction(EditorTexts::wrapLinesAction());
    m_wrapLines->setCheckable(true);
    // The check mark sets the wrap mode through this connection, whether the teacher clicks it or
    // restoreLayout() changes it.
    connect(m_wrapLines, &QAction::toggled, this, [this](bool wrap) {
        m_editor->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    });
    view->addSeparator();
    // Qt's own toggle actions keep their check marks in step with the panels, also when a panel is
    // closed by its button.
    for (QDockWidget *panel : findChildren<QDockWidget *>())
        view->addAction(panel->toggleViewAction());
    view->addAction(steps->toggleViewAction());
}

void EditorWindow::restoreLayout()
{
    const QSettings settings;
    // Long lines wrap unless the teacher has turned it off.
    m_wrapLines->setChecked(settings.value(WrapLinesKey, true).toBool());
    // On a first run there is no stored value, and restoreGeometry() returns false for the empty
    // array it is given; the same happens with data it cannot read. Only then is a size worked out
    // from the screen.
    if (!restoreGeometry(settings.value(GeometryKey).toByteArray()))
        fitTheScreen();
    // This follows fitTheScreen(), so a stored arrangement wins over the tabs made there. With
    // nothing stored the call fails and changes nothing.
    restoreState(settings.value(LayoutKey).toByteArray());
}

void EditorWindow::fitTheScreen()
{
    const QSize available = screen()->availableSize();
    // Width and height are cut separately. If PreferredSize were 1280 × 800, a free area of 1024 ×
    // 768 would give 1024 × 768, and one of 1920 × 780 would give 1280 × 780.
    resize(available.boundedTo(PreferredSize));
    if (available.width() >= PreferredSize.width() && available.height() >= PreferredSize.height())
        return;
    // A school's 1024 x 768 screen: the window takes it whole, its frame and the panel's room
    // left to the desktop, and the panels share one column as tabs.
    setWindowState(windowState() | Qt::WindowMaximized);
    // The list is never empty here, because buildPanels() has added its two panels before the
    // constructor restores the layout; front() relies on that.
    const QList<QDockWidget *> panels = findChildren<QDockWidget *>();
    for (qsizetype i = 1; i < panels.size(); ++i)
        tabifyDockWidget(panels.front(), panels[i]);
    // The panel tabbed last would otherwise lie on top.
    panels.front()->raise();
}

// Called from closeEvent() once the closing is settled; restoreLayout() reads the same three
// values back.
void EditorWindow::keepLayout() const
{
    QSettings settings;
    settings.setValue(GeometryKey, saveGeometry());
    settings.setValue(LayoutKey, saveState());
    settings.setValue(WrapLinesKey, m_wrapLines->isChecked());
}

// Replaces the text without asking, so callers settle unsaved changes first. On false the text,
// its path and the test folder are as they were: the file is read, decoded and, if need be,
// confirmed before anything is touched. The teacher has been told of a failure by then; a declined
// conversion ends without a message.
bool EditorWindow::openFile(const QString &path)
{
    // Read as zarnivo-set reads it: a device, a pipe, a folder or a huge file is refused unread.
    const SourceFile file = SourceFile::read(path);
    if (!file.failure.isEmpty()) {
        m_prompts->tell(this, Tone::Failure, EditorTexts::title(),
                        EditorTexts::cannotOpen().arg(path, file.failure));
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(file.bytes);
    // The decoder works only when its result is turned into a string, which the line above does,
    // so the error flag means something only from here on.
    const bool converted = decoder.hasError();
    if (converted) {
        const std::optional<QString> legacy = convertedText(path, file.bytes);
        if (!legacy)
            return false;
        text = *legacy;
    }
    m_editor->setSourceText(text);
    // setFilePath() marks the text as unmodified. It therefore comes after the text is set and
    // before setModified(), or the mark of a converted text would be lost.
    setFilePath(path);
    // A converted text is saved as UTF-8 only when the teacher saves it.
    m_editor->document()->setModified(converted);
    m_recent->add(path);
    // The folder holds the pictures of the text that was open before. Forgetting it makes
    // testIsWritten() ask for a folder again before a trial run or a shortcut.
    m_testFolder.clear();
    reviewNow();
    return true;
}

// Gives the converted text, or nothing both when the bytes cannot be converted and when the
// teacher declines. A message is shown only in the first case, so the caller has nothing to add.
std::optional<QString> EditorWindow::convertedText(const QString &path, const QByteArray &bytes)
{
    // A text that is neither would come back damaged when saved, so it is not opened at all.
    const std::optional<QString> legacy = LegacyText::fromWindows1251(bytes);
    if (!legacy) {
        m_prompts->tell(this, Tone::Failure, EditorTexts::title(),
                        EditorTexts::notUtf8().arg(path));
        return std::nullopt;
    }
    QStringList preview;
    // Blank lines are skipped and do not count towards PreviewLines. Each shown line is trimmed
    // and cut to 80 characters, which keeps the box small even if the text is one very long line.
    for (const QString &line : legacy->split(QLatin1Char('\n'))) {
        if (preview.size() == PreviewLines)
            break;
        if (!line.trimmed().isEmpty())
            preview << line.trimmed().left(80);
    }
    if (!m_prompts->confirmConversion(this, path, preview.join(QLatin1Char('\n'))))
        return std::nullopt;
    return legacy;
}

// The current text is replaced only after the file has been read and converted, so each early
// return leaves it alone. The result has no path, so Save asks for a name instead of writing over
// the imported file.
void EditorWindow::importQuestions()
{
    if (!settleUnsavedChanges())
        return;
    const QString path = m_prompts->chooseFileToImport(this, textFolder());
    if (path.isEmpty())
        return;
    const SourceFile file = SourceFile::read(path);
    if (!file.failure.isEmpty()) {
        m_prompts->tell(this, Tone::Failure, EditorTexts::title(),
                        EditorTexts::cannotOpen().arg(path, file.failure));
        return;
    }
    const QString name = QFileInfo(path).fileName();
    const QString suffix = QFileInfo(path).suffix().toLower();
    ImportedSet imported;
    // The suffix was put in lower case, so “Marks.CSV” counts as csv. A spreadsheet's bytes go to
    // the importer as they are, while GIFT is decoded first and may fail there, which leads to the
    // message below.
    if (suffix == QStringLiteral("csv") || suffix == QStringLiteral("tsv")) {
        imported = SpreadsheetImport::fromCsv(file.bytes, name);
    } else if (const std::optional<QString> text = LegacyText::decode(file.bytes)) {
        imported = GiftImport::fromGift(*text, name);
    } else {
        m_prompts->tell(this, Tone::Failure, EditorTexts::title(),
                        EditorTexts::notUtf8().arg(path));
        return;
    }
    m_editor->setSourceText(imported.text);
    setFilePath(QString());
    // Set after setFilePath(), which clears the mark: the imported text exists in no file yet, so
    // closing has to ask about it.
    m_editor->document()->setModified(true);
    m_testFolder.clear();
    reviewNow();
    const bool whole = imported.notes.isEmpty();
    m_prompts->tell(this, whole ? Tone::Information : Tone::Warning, EditorTexts::importedTitle(),
                    (whole ? EditorTexts::imported(imported.questions)
                           : EditorTexts::importedWithNotes(imported.questions))
                        .arg(name),
                    imported.notes.join(QLatin1Char('\n')));
}

// The sample opens as a new text, so that saving it asks for a name of the teacher's own
// instead of writing over the installed sample; nor is it one of the teacher's recent texts.
void EditorWindow::openSample()
{
    // openFile() has put the sample among the recent texts and taken its path; the two lines below
    // undo both. If the teacher cancels or the sample cannot be read, neither is reached.
    if (!settleUnsavedChanges() || !openFile(m_sampleText))
        return;
    m_recent->remove(m_sampleText);
    setFilePath(QString());
}

void EditorWindow::openRecent(const QString &path)
{
    // A cancelled question returns before the file is tried, so the entry stays in the list.
    if (!settleUnsavedChanges())
        return;
    // A text that is gone or unreadable leaves the list, after the teacher has been told why.
    if (!openFile(path))
        m_recent->remove(path);
}

void EditorWindow::newFile()
{
    if (!settleUnsavedChanges())
        return;
    m_editor->clear();
    setFilePath(QString());
    m_testFolder.clear();
    // Empties the questions, faults and preview at once instead of after the review pause.
    reviewNow();
}

void EditorWindow::open()
{
    if (!settleUnsavedChanges())
        return;
    // Choosing to discard has deleted nothing yet: a teacher who then gives up in this dialog
    // still has the text as it was.
    const QString path = m_prompts->chooseTextToOpen(this, textFolder());
    if (!path.isEmpty())
        openFile(path);
}

// True only when the text has been written. settleUnsavedChanges() passes this on, so a failed or
// abandoned save also stops whatever was to replace the text.
bool EditorWindow::save()
{
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
}

bool EditorWindow::saveAs()
{
    // A text without a path is offered as “Untitled.zarnivo” in the working folder, with the name
    // translated; one with a path is offered its own name.
    const QString start =
        m_path.isEmpty()
            ? QDir(textFolder())
                  .filePath(EditorTexts::untitled() + QLatin1Char('.') + EditorTexts::textSuffix())
            : m_path;
    const QString path = m_prompts->chooseTextToSave(this, start);
    return !path.isEmpty() && saveTo(path);
}

bool EditorWindow::saveTo(const QString &path)
{
    // The old text stays whole until the new one is written in full.
    if (const auto failure = writeWholeFile(path, m_editor->sourceText().toUtf8())) {
        m_prompts->tell(this, Tone::Failure, EditorTexts::title(),
                        EditorTexts::cannotSave().arg(path, *failure));
        return false;
    }
    // This clears the modified mark too, and through modificationChanged the recovery copy of a
    // text that was modified.
    setFilePath(path);
    m_recent->add(path);
    // Picture files are named from the text's folder, which may have changed.
    reviewNow();
    return true;
}

// To be called before anything that replaces or closes the text; true means the caller may go on.
// Discard only gives leave and does not change the document, so it still counts as modified
// afterwards.
bool EditorWindow::settleUnsavedChanges()
{
    if (!m_editor->document()->isModified())
        return true;
    switch (m_prompts->askAboutUnsaved(this, displayName())) {
    case EditorPrompts::UnsavedChoice::Save:
        return save();
    case EditorPrompts::UnsavedChoice::Discard:
        return true;
    case EditorPrompts::UnsavedChoice::Cancel:
        break;
    }
    return false;
}

// Besides the path this resets the modified mark, so a caller whose text is still unsaved must
// call setModified(true) afterwards, as the import and the recovery do.
void EditorWindow::setFilePath(const QString &path)
{
    m_path = path;
    m_editor->document()->setModified(false);
    setWindowTitle(EditorTexts::windowTitle().arg(displayName()));
    // The document signals only a change of its state, so the window's mark is cleared directly as
    // well.
    setWindowModified(false);
}

QString EditorWindow::displayName() const
{
    return m_path.isEmpty() ? EditorTexts::untitled() : QFileInfo(m_path).fileName();
}

QString EditorWindow::textFolder() const
{
    // Without a path the working folder stands in, both as the place where dialogs start and as
    // the base for suggested names.
    return m_path.isEmpty() ? QDir::currentPath() : QFileInfo(m_path).absolutePath();
}

// Reviews first, because a change made within the last pause is not in m_draft yet and its faults
// would be missed. Callers may use m_draft.set() straight after a true result.
bool EditorWindow::isReadyToDraw()
{
    reviewNow();
    if (m_draft.faults().isEmpty())
        return true;
    m_prompts->tell(this, Tone::Warning, EditorTexts::notReadyTitle(),
                    EditorTexts::notReadyText(m_draft.faults().size()));
    return false;
}

// Writes the test's pictures into a chosen folder and remembers that folder for later runs. False
// means that nothing new is recorded: the text has faults, the teacher gave up, or the folder or
// the writing failed. True means the pictures are written, even if the folder check then finds the
// test not ready; that is only told as a warning.
bool EditorWindow::saveTestToFolder()
{
    if (!isReadyToDraw())
        return false;
    const QString start = m_testFolder.isEmpty() ? textFolder() : m_testFolder;
    const QString folder = m_prompts->chooseTestFolder(this, start);
    if (folder.isEmpty())
        return false;
    // Asked before drawing and before any question about replacing. The text's own input files are
    // passed along, so the check can take them into account.
    if (const auto refusal = setFolderRefusal(folder, inputFilesOf(m_path, m_draft.set()))) {
        m_prompts->tell(this, Tone::Failure, EditorTexts::title(),
                        EditorTexts::writeFailed().arg(*refusal));
        return false;
    }
    const DrawnSet drawn = drawQuestionSet(m_draft.set());
    const FolderArtwork artwork = artworkFor(folder, m_draft.artwork());
    const QList<PictureFile> files = drawn.files + artwork.files;
    // Replacing is allowed only if some of the files to be written are there already and the
    // teacher agrees; for a folder without them no question is asked.
    const bool replace = !filesPresent(folder, files).isEmpty();
    if (replace && !m_prompts->confirm(this, EditorTexts::replaceTitle(),
                                       EditorTexts::replaceQuestion().arg(folder)))
        return false;
    const FolderWrite write = writePictureFiles(folder, files, replace);
    if (write.failure) {
        m_prompts->tell(this, Tone::Failure, EditorTexts::title(),
                        EditorTexts::writeFailed().arg(*write.failure),
                        write.recovered.join(QLatin1Char('\n')));
        return false;
    }
    // Recorded only after a successful write, and together: testIsWritten() trusts the folder only
    // as long as the text equals this copy.
    m_testFolder = folder;
    m_textOfTestFolder = m_editor->sourceText();
    const FolderCheck check(folder);
    // The details list what the write recovered, then the folder check's report, then the artwork
    // that was kept.
    QStringList details = write.recovered + check.report();
    for (const QString &kept : artwork.kept)
        details << keptArtworkText(kept);
    m_prompts->tell(
        this, check.isReady() ? Tone::Information : Tone::Warning, EditorTexts::savedTitle(),
        (check.isReady() ? EditorTexts::savedReady() : EditorTexts::savedNotReady()).arg(folder),
        details.join(QLatin1Char('\n')));
    offerToRewriteSlowPictures(folder);
    return true;
}

// The editor's own pictures are quick to show, but a teacher's artwork beside them may not be.
void EditorWindow::offerToRewriteSlowPictures(const QString &folder)
{
    // With no slow pictures the teacher is not troubled with a question at all.
    const QStringList slow = FolderFix::picturesToRewrite(folder);
    if (slow.isEmpty() ||
        !m_prompts->confirm(this, EditorTexts::fixTitle(),
                            EditorTexts::fixQuestion().arg(slow.join(QStringLiteral(", ")))))
        return;
    // Constructing the object does the rewriting; failure() and report() only tell how it went.
    const FolderFix fix(folder);
    if (fix.failure().isEmpty())
        m_prompts->tell(this, Tone::Information, EditorTexts::fixTitle(), EditorTexts::fixDone(),
                        fix.report().join(QLatin1Char('\n')));
    else
        m_prompts->tell(this, Tone::Failure, EditorTexts::fixTitle(), fix.failure());
}

// The texts themselves are compared, not the modified mark. Saving the text does not make the
// folder outdated, and a change that is undone again needs no new writing. After true,
// m_testFolder is set, which trialRun() and makeTestShortcut() rely on.
bool EditorWindow::testIsWritten()
{
    // The pupil takes the test as it stands now, so a changed text is written out first.
    return (!m_testFolder.isEmpty() && m_editor->sourceText() == m_textOfTestFolder) ||
           saveTestToFolder();
}

// Returns an empty string if the program is not found, after telling the teacher under the
// caller's title, so callers just stop.
QString EditorWindow::testProgram(const QString &title)
{
    const QString program = programBeside(QStringLiteral("zarnivo"));
    if (program.isEmpty())
        m_prompts->tell(this, Tone::Failure, title,
                        EditorTexts::programMissing().arg(QStringLiteral("zarnivo")));
    return program;
}

void EditorWindow::trialRun()
{
    if (!testIsWritten())
        return;
    const QString program = testProgram(EditorTexts::trialTitle());
    // An empty program has been reported already, so this message is only for one that was found
    // but did not start.
    if (!program.isEmpty() && !m_startProgram(program, m_testFolder))
        m_prompts->tell(this, Tone::Failure, EditorTexts::trialTitle(),
                        EditorTexts::programFailed().arg(program));
}

void EditorWindow::makeTestShortcut()
{
    if (!testIsWritten())
        return;
    const QString program = testProgram(EditorTexts::shortcutTitle());
    if (program.isEmpty())
        return;
    // The shortcut is named after the last part of the folder's path: “/home/school/Algebra 7”
    // gives “Algebra 7”.
    const QString name = QFileInfo(m_testFolder).fileName();
    const TestShortcut shortcut = TestShortcut::make(program, m_testFolder, name);
    // On success, made lists what was created; more than one entry means a desktop icon beside the
    // menu entry, which picks the longer text.
    if (!shortcut.failure.isEmpty())
        m_prompts->tell(this, Tone::Failure, EditorTexts::shortcutTitle(),
                        EditorTexts::shortcutFailed().arg(shortcut.failure));
    else
        m_prompts->tell(this, Tone::Information, EditorTexts::shortcutTitle(),
                        (shortcut.made.size() > 1 ? EditorTexts::shortcutMadeWithIcon()
                                                  : EditorTexts::shortcutMade())
                            .arg(name, m_testFolder),
                        shortcut.made.join(QLatin1Char('\n')));
}

void EditorWindow::writeProofSheet()
{
    if (!isReadyToDraw())
        return;
    // Only the last suffix is dropped, so “algebra.v2.zarnivo” is offered as “algebra.v2.pdf” in
    // the text's folder.
    const QString start =
        m_path.isEmpty()
            ? QDir(textFolder()).filePath(EditorTexts::untitled() + ".pdf")
            : QDir(textFolder()).filePath(QFileInfo(m_path).completeBaseName() + ".pdf");
    const QString path = m_prompts->chooseProofSheet(this, start);
    if (path.isEmpty())
        return;
    // The chosen path is checked against the text's input files and the test folder before
    // anything is drawn or written. m_testFolder may be empty here, if no test has been saved for
    // this text.
    if (const auto refusal =
            proofSheetRefusal(path, inputFilesOf(m_path, m_draft.set()), m_testFolder)) {
        m_prompts->tell(this, Tone::Failure, EditorTexts::proofCaption(),
                        EditorTexts::proofFailed().arg(*refusal));
        return;
    }
    const DrawnImages drawn = drawQuestionImages(m_draft.set());
    // The leading “::” is needed: inside the class the member of the same name hides the free
    // function.
    if (const auto failure = ::writeProofSheet(path, displayName(), drawn.questions))
        m_prompts->tell(this, Tone::Failure, EditorTexts::proofCaption(),
                        EditorTexts::proofFailed().arg(*failure));
    else
        m_prompts->tell(this, Tone::Information, EditorTexts::proofCaption(),
                        EditorTexts::proofWritten().arg(path));
}

void EditorWindow::insertPicture()
{
    // The picture's path is written relative to the text's file, and a text that was never saved
    // has no folder to count from.
    if (m_path.isEmpty()) {
        m_prompts->tell(this, Tone::Information, EditorTexts::title(),
                        EditorTexts::pictureNeedsFile());
        return;
    }
    const QString image = m_prompts->chooseImage(this, textFolder());
    if (image.isEmpty())
        return;
    // For a text in “/tests”, the image “/tests/maps/a.png” is written as “picture: maps/a.png”
    // and “/img/b.png” as “picture: ../img/b.png”. The text and its pictures can then be moved
    // together.
    const QString spelling =
        QStringLiteral("picture: ") + QDir(textFolder()).relativeFilePath(image);
    // textCursor() returns a copy. The edit through it changes the document, but the visible caret
    // moves only when the copy is set back.
    QTextCursor cursor = m_editor->textCursor();
    insertPictureLine(cursor, spelling);
    m_editor->setTextCursor(cursor);
    m_editor->setFocus();
}

// The spelling must not be empty, since its first character is read. caretBack says how many
// characters before the spelling's end the caret is to stand, so 1 puts it between the brackets of
// a spelling that ends in “()”.
void EditorWindow::insertSpelling(const QString &spelling, int caretBack)
{
    QTextCursor cursor = m_editor->textCursor();
    const QString line = cursor.block().text();
    const int at = cursor.positionInBlock();
    // A letter's name counts only as a whole word, so it is kept apart from letters beside it.
    const bool word = spelling.front().isLetter();
    // The neighbours are checked only inside the line, so its start and end need no space. A word
    // such as “pi” put between the letters of “xy” gives “x pi y”; between “2” and “+” it goes in
    // as it is.
    const QString before =
        word && at > 0 && line.at(at - 1).isLetter() ? QStringLiteral(" ") : QString();
    const QString after =
        word && at < line.size() && line.at(at).isLetter() ? QStringLiteral(" ") : QString();
    cursor.insertText(before + spelling + after);
    // A space added after the spelling is stepped over too, so the caret ends up at the same place
    // within the spelling with or without it.
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor,
                        caretBack + int(after.size()));
    m_editor->setTextCursor(cursor);
    m_editor->setFocus();
}

// For callers that need the result at once. The timer is stopped, or the same text would be
// reviewed a second time after the pause.
void EditorWindow::reviewNow()
{
    m_reviewTimer.stop();
    review();
}

// Brings m_draft up to date with the text, then shows it in the editor, the fault list, the
// question list and the status bar. These all read the same draft, so they agree with each other
// until the next change. A text without a path passes an empty folder.
void EditorWindow::review()
{
    // Picture files are named from the text's folder, as zarnivo-set names them.
    m_draft.update(m_editor->sourceText().toUtf8(),
                   m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath());
    m_editor->showFaults(m_draft.faults());
    m_faults->showFaults(m_draft.faults());
    m_questions->showDraft(m_draft);
    statusBar()->showMessage(m_draft.faults().isEmpty()
                                 ? EditorTexts::statusReady()
                                 : EditorTexts::statusFaults(m_draft.faults().size()));
    followCursor();
}

// Shows the question the cursor stands in, in both the list and the preview. The index is -1 only
// when the draft has no questions. It relies on the draft matching the text, so it is called after
// a review or when none is pending.
void EditorWindow::followCursor()
{
    // Above the first question, as when a text has just been opened, the first is shown.
    const int index = m_draft.questions().isEmpty()
                          ? -1
                          : std::max(0, m_draft.questionAt(m_editor->cursorLine()));
    m_questions->setCurrentQuestion(index);
    if (index < 0)
        m_preview->showNoQuestion();
    else
        m_preview->showQuestion(index, m_draft.picturesOf(index));
}

void EditorWindow::keepRecoveryCopy()
{
    // The function is also called directly, and a timer still running would then write the same
    // copy again.
    m_recoveryTimer.stop();
    // The changes may have been undone since the timer started; the text then equals its file, and
    // a copy would only raise a needless question at the next start.
    if (m_editor->document()->isModified())
        RecoveryCopy::write({m_path, m_editor->sourceText()});
    else
        RecoveryCopy::remove();
}

// True only if a kept text now stands in the editor. It replaces the current text without asking
// about unsaved changes.
bool EditorWindow::offerRecoveryCopy()
{
    const std::optional<RecoveryCopy::Kept> kept = RecoveryCopy::read();
    if (!kept)
        return false;
    const QString name =
        kept->filePath.isEmpty() ? EditorTexts::untitled() : QFileInfo(kept->filePath).fileName();
    if (!m_prompts->confirm(this, EditorTexts::recoveryTitle(),
                            EditorTexts::recoveryQuestion().arg(name))) {
        // A refused copy is deleted, so it is not offered again.
        RecoveryCopy::remove();
        return false;
    }
    m_editor->setSourceText(kept->text);
    setFilePath(kept->filePath);
    // Unsaved still: the teacher saves it, or the next copy keeps it.
    m_editor->document()->setModified(true);
    // setFilePath() above may have cleared the modified mark, which deletes the kept copy through
    // modificationChanged. Writing it again at once, after the text is marked as modified, keeps
    // it from being missing until the timer runs out.
    keepRecoveryCopy();
    reviewNow();
    return true;
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (!settleUnsavedChanges()) {
        // Ignoring the event keeps the window open with its text, also when a save was chosen and
        // failed.
        event->ignore();
        return;
    }
    // Needed for a discarded text: its document stays modified, so no signal removes the copy, and
    // the next start would offer what the teacher has just turned down.
    RecoveryCopy::remove();
    keepLayout();
    event->accept();
}
