// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Matem1.h"

#include "BuiltinPictures.h"
#include "CaptionLabel.h"
#include "DesignColours.h"
#include "FixedTextBox.h"
#include "Fonts.h"
#include "GradeTable.h"
#include "Guard.h"
#include "JpegPicture.h"
#include "LoadPicture.h"
#include "Matem1Layout.h"
#include "Matem1Texts.h"
#include "Matem2.h"
#include "Matem3.h"
#include "PictureBox.h"
#include "PicturePlaces.h"
#include "PieGauge.h"
#include "ProgramWindows.h"
#include "StatusBar.h"
#include "SystemColours.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QTimer>

#include <span>
#include <utility>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

using namespace DesignColours;

using namespace PicturePlaces;
using namespace Matem1Layout;

// Counted in timer steps: with a limit of 100, the gauge is red for the last quarter of the time.
constexpr int TimeRedFrom = 75;
// The score moves in fives, so 40 is the last red score, 45 the first blue one, 90 the last blue
// one and 95 the first lime one.
constexpr int RedScoreUpTo = 44;
constexpr int BlueScoreUpTo = 94;
// The correct tile may take any slot but the fixed tile's.
constexpr int MovableSlots = AnswerFileCount;
// In timer steps: 100 steps of 300 ms give about 30 seconds for a question.
constexpr int TimeLimit = 100;
// With 20 questions in a test, 5 points each make a full score of 100. A change to either number
// must keep that product, since the grades and the score gauge count in percent.
constexpr int PointsPerAnswer = 5;
constexpr int TimerInterval = 300;

PictureBox *newPicture(QWidget *parent, QRect bounds)
{
    auto *box = new PictureBox(parent);
    box->setGeometry(bounds);
    return box;
}

PictureBox *newPicture(QWidget *parent, QRect bounds, JpegPicture picture)
{
    PictureBox *box = newPicture(parent, bounds);
    box->setPicture(std::move(picture));
    return box;
}

// The label starts hidden; PohzClick and RezClick decide which labels each view shows.
CaptionLabel *newLabel(QWidget *parent, QPoint position, const char *caption, const QFont &font,
                       const QColor &color)
{
    auto *label = new CaptionLabel(text(caption), font, color, parent);
    label->move(position);
    label->hide();
    return label;
}

PieGauge *newGauge(QWidget *parent, QPoint position, const QColor &fore)
{
    auto *gauge = new PieGauge(parent);
    gauge->setGeometry(QRect(position, GaugeSize));
    gauge->setForeColor(fore);
    gauge->setBackColor(White);
    gauge->hide();
    return gauge;
}

void setTop(QWidget *widget, int top)
{
    widget->move(widget->x(), top);
}

void setLeft(QWidget *widget, int left)
{
    widget->move(left, widget->y());
}

void showInOrder(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->show();
}

void hideInOrder(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->hide();
}

} // namespace

TF1::TF1(QWidget *parent)
    : QMainWindow(parent)
{
    // A fixed frame with a caption and a close button only. Not a tool window: desktops on
    // this platform leave those out of the task bar, where the program's title must stand.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(text(Matem1Texts::Title));
    setWindowIcon(BuiltinPictures::programIcon());

    // The controls are children of this widget, so it has to exist before createControls runs.
    m_client = new QWidget(this);
    m_client->setFixedSize(MainClient);
    QPalette background = m_client->palette();
    background.setColor(QPalette::Window, SystemColours::inactiveCaption());
    m_client->setPalette(background);
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);

    createControls();
    createMenu();

    T1 = new QTimer(this);
    // The timer is only set up here; DispClick starts it with each question.
    T1->setInterval(TimerInterval);
    connect(T1, &QTimer::timeout, this, guardedSlot(this, &TF1::T1Timer));

    // The menu bar takes its height from the window, not from the client area. Its size hint is
    // read after createMenu has filled it.
    setFixedSize(MainClient + QSize(0, menuBar()->sizeHint().height()));
    move(0, 0);
}

TF1::~TF1() = default;

std::array<PictureBox *, AnswerTileCount> TF1::answerTiles() const
{
    std::array<PictureBox *, AnswerTileCount> tiles{};
    for (int slot = 1; slot <= AnswerTileCount; ++slot)
        tiles.at(slot - 1) = tile(slot);
    return tiles;
}

// Created in stacking order: where two controls overlap, the later one is drawn above.
void TF1::createControls()
{
    using BuiltinPictures::Jpeg;
    ZasPol =
        newPicture(m_client, LowerTitleBanner.control, BuiltinPictures::picture(Jpeg::TitleBanner));
    // Shares the picture of the lower banner, which therefore has to be made first.
    Zas = newPicture(m_client, UpperTitleBanner.control);
    Zas->sharePictureOf(*ZasPol);
    connect(ZasPol, &PictureBox::clicked, this, guardedSlot(this, &TF1::ZasPolClick));
    connect(Zas, &PictureBox::clicked, this, guardedSlot(this, &TF1::ZasClick));

    G1 = newGauge(m_client, TimeGaugePlace, Black);
    G2 = newGauge(m_client, ScoreGaugePlace, SystemColours::inactiveCaption());

    for (int slot = 1; slot <= AnswerTileCount; ++slot) {
        // The last tile keeps its built-in picture: DispClick loads no file into it and VibClick
        // never moves it.
        const bool fixedTile = slot == AnswerTileCount;
        // A reference to the member itself, reached through the table of member pointers, so the
        // assignment below fills that member.
        PictureBox *&tile = this->*AnswerTileMembers.at(slot - 1);
        tile = newPicture(m_client, QRect(AnswerSlots.at(slot - 1), AnswerTile.control.size()),
                          fixedTile ? BuiltinPictures::picture(Jpeg::FixedTile)
                                    : BuiltinPictures::sampleAnswer(slot));
        tile->setCursor(Qt::PointingHandCursor);
        tile->hide();
        // Being correct belongs to the tile, not to its place: tile 1 is the right answer wherever
        // VibClick puts it, and each other tile, the fixed one included, counts as wrong.
        connect(tile, &PictureBox::clicked, this,
                guardedSlot(this, slot == 1 ? &TF1::PravClick : &TF1::ProcolClick));
    }

    const QFont captionFont = Fonts::arial(27, QFont::Bold, QFont::StyleItalic);
    const QFont headingFont = Fonts::arial(48, QFont::Bold, QFont::StyleItalic);
    L1 = newLabel(m_client, ScoreCaptionPlace, Matem1Texts::ScoreCaption, captionFont, Red);
    L2 = newLabel(m_client, TimeCaptionPlace, Matem1Texts::TimeCaption, captionFont, Blue);
    L3 = newLabel(m_client, HeadingPlace, Matem1Texts::DesignHeading,
                  Fonts::arial(32, QFont::Bold, QFont::StyleItalic), Red);
    L4 = newLabel(m_client, YourPlace, Matem1Texts::Your, headingFont, Purple);
    L5 = newLabel(m_client, ResultPlace, Matem1Texts::Result, headingFont, Purple);
    // This label and the next stay empty until RezClick gives them the grade and its word.
    L6 = newLabel(m_client, GradePlace, "", Fonts::arial(96, QFont::Bold), Red);
    L7 = newLabel(m_client, GradeWordPlace, "", Fonts::arial(48), Red);

    I1 = newPicture(m_client, QuestionPicture.control,
                    BuiltinPictures::picture(Jpeg::SampleQuestion));
    I1->hide();
    // Made after the tiles because VibClick puts it at the same point as the correct tile, which
    // would otherwise cover it.
    IOk = newPicture(m_client, Marker.control, BuiltinPictures::picture(Jpeg::Marker));
    IOk->hide();

    createStatusBar();
    createResultsBox();
}

void TF1::createStatusBar()
{
    SB1 = new StatusBar(m_client);
    SB1->setGeometry(0, MainClient.height() - StatusBarHeight, MainClient.width(), StatusBarHeight);
    // Ties the table of widths to the number of panels, so the loop below cannot run past its end.
    static_assert(StatusPanelWidths.size() == StatusBar::PanelCount);
    for (int panel = 0; panel < StatusBar::PanelCount; ++panel)
        SB1->setPanelWidth(panel, StatusPanelWidths.at(panel));
    // Only the fixed captions are set here. The two counting panels get their text from
    // ShowProgress, first when a test starts.
    SB1->setPanelText(DoneCaptionPanel, text(Matem1Texts::DoneCaption));
    SB1->setPanelText(CorrectCaptionPanel, text(Matem1Texts::CorrectCaption));
    SB1->setPanelText(CreditPanel, text(Matem1Texts::CreditLine));
}

void TF1::createResultsBox()
{
    M1 = new FixedTextBox(Matem1Texts::GradingRules,
                          Fonts::arial(19, QFont::Normal, QFont::StyleItalic), m_client);
    M1->setGeometry(ResultsBox);
    QPalette colours = M1->palette();
    colours.setColor(QPalette::Text, Navy);
    colours.setColor(QPalette::Base, SystemColours::window());
    M1->setPalette(colours);
    M1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    M1->setReadOnly(true);
    M1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Always shown, so the width left for wrapping stays the same as entries pile up.
    M1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    M1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    M1->hide();
}

void TF1::createMenu()
{
    const auto addItem = [this](QMenu *menu, const char *caption, QKeySequence shortcut,
                                void (TF1::*handler)()) {
        QAction *action = menu->addAction(text(caption));
        action->setShortcut(shortcut);
        // The help and about windows pass the function keys on to these commands.
        action->setShortcutContext(Qt::ApplicationShortcut);
        connect(action, &QAction::triggered, this, guardedSlot(this, handler));
        return action;
    };
    N1 = menuBar()->addMenu(text(Matem1Texts::ProgramMenu));
    N2 = addItem(N1, Matem1Texts::TestingItem, Qt::Key_F2, &TF1::PohzClick);
    N2->setIcon(BuiltinPictures::menuIcon());
    N3 = addItem(N1, Matem1Texts::ExitItem, Qt::Key_F10, &TF1::N3Click);
    N4 = menuBar()->addMenu(text(Matem1Texts::HelpMenu));
    N6 = addItem(N4, Matem1Texts::AssistanceItem, Qt::Key_F1, &TF1::N6Click);
    N5 = addItem(N4, Matem1Texts::AboutItem, QKeySequence(), &TF1::N5Click);
}

// The second panel counts against the questions answered so far, not against the whole test: after
// 7 answers with 5 right the panels read "7 із 20" and "5 із 7". Update both counters before
// calling this.
void TF1::ShowProgress()
{
    m_state.AnsweredText =
        QStringLiteral("  %1 із %2").arg(m_state.AnsweredCount).arg(QuestionsPerTest);
    m_state.CorrectText =
        QStringLiteral("  %1 із %2").arg(m_state.CorrectCount).arg(m_state.AnsweredCount);
    SB1->setPanelText(DonePanel, m_state.AnsweredText);
    SB1->setPanelText(CorrectPanel, m_state.CorrectText);
}

// Starts a test: puts the test view back, clears counters and gauges, draws the questions and
// shows the first one. From there each answer or time-out leads on through DizClick and DispClick
// until RezClick shows the results.
void TF1::PohzClick()
{
    // Undo what the results of the previous test changed.
    G2->setFontPointSize(TestView.scorePercentPoints);
    setTop(L1, TestView.scoreCaptionTop);
    G2->resize(TestView.scoreGauge);
    L3->setCaption(text(Matem1Texts::TestHeading));
    setLeft(L3, TestView.headingLeft);
    L3->setFontPointSize(TestView.headingPoints);

    m_state.AnsweredCount = 0;
    m_state.CorrectCount = 0;
    ShowProgress();
    m_random->reseedFromClock();
    // Keeps the menu item and its F2 key from restarting a running test; RezClick enables it
    // again.
    N2->setEnabled(false);
    G1->setProgress(0);
    // This gauge's progress is the score itself, not a copy of it, so clearing it starts the score
    // again.
    G2->setProgress(0);
    M1->hide();
    showInOrder({L1, L2, L3});
    hideInOrder({L4, L5, L6, L7});
    showInOrder({G1, G2, I1z8});
    L1->setFontColor(Red);
    drawQuestions();
    Zas->hide();
    ZasPol->hide();
    // Positions count from 1, as drawQuestions fills the order; it must have run before DispClick
    // reads the first entry.
    m_state.Position = 1;
    DispClick();
}

// 20 of the 30 question numbers in random order: each pick is taken out of the pool, which
// stays in ascending order.
void TF1::drawQuestions()
{
    m_state.PoolSize = QuestionCount;
    for (int k = 1; k <= QuestionCount; ++k)
        m_state.Pool[k] = k;
    for (int i = 1; i <= QuestionsPerTest; ++i) {
        int j = m_random->below(m_state.PoolSize) + 1;
        m_state.Order[i] = m_state.Pool[j];
        // Closes the gap, so no question comes twice. If the first pick is entry 4, question 4 is
        // taken, 5 to 30 move down one place and the pool shrinks to 29; entry 4 then holds
        // question 5. The loop changes j, so the pick is stored before it.
        for (; j < m_state.PoolSize; ++j)
            m_state.Pool[j] = m_state.Pool[j + 1];
        --m_state.PoolSize;
    }
}

// Shows the question at Position and moves Position on, or ends the test once it has passed the
// last question.
void TF1::DispClick()
{
    if (m_state.Position > QuestionsPerTest) {
        RezClick();
        return;
    }
    m_state.CurrentQuestion = m_state.Order[m_state.Position];
    // Places and pictures change before anything is shown: the tiles are hidden here, so the pupil
    // does not see them move.
    VibClick();
    const int question = m_state.CurrentQuestion;
    LoadPicture(*I1, questionFile(question));
    for (int answer = 1; answer <= AnswerFileCount; ++answer)
        LoadPicture(*tile(answer), answerFile(question, answer));
    ++m_state.Position;
    for (int answer = 1; answer <= AnswerFileCount; ++answer)
        tile(answer)->show();
    showInOrder({I1, IOk});
    T1->start();
    // Takes the first step at once instead of 300 ms later: the gauge turns blue again and goes
    // from 0 to 1.
    T1Timer();
}

void TF1::VibClick()
{
    // Every movable tile goes back to its own slot first. The swap below relies on that; otherwise
    // the last question's swap would remain and two tiles could land on one slot.
    I1z1->move(AnswerSlots[0]);
    IOk->move(AnswerSlots[0]);
    for (int slot = 2; slot <= MovableSlots; ++slot)
        tile(slot)->move(AnswerSlots.at(slot - 1));

    // Slot 1 means the correct tile stays where it is. With 4, the correct tile and the marker go
    // to the fourth slot and tile 4 goes to the first.
    const int slot = m_random->below(MovableSlots) + 1;
    if (slot == 1)
        return;
    // The correct tile, with the marker on its corner, trades places with the tile of that slot.
    I1z1->move(AnswerSlots.at(slot - 1));
    IOk->move(AnswerSlots.at(slot - 1));
    tile(slot)->move(AnswerSlots[0]);
}

// The common end of a question, whether answered or timed out: clears it away and goes on to the
// next one or to the results.
void TF1::DizClick()
{
    // Has to come before DispClick, which calls T1Timer: with the gauge still at its limit, that
    // call would time the next question out at once.
    G1->setProgress(0);
    for (int answer = 1; answer <= AnswerFileCount; ++answer)
        tile(answer)->hide();
    hideInOrder({I1, IOk});
    DispClick();
}

// One step of the question's time. At the limit the question counts as answered but not as
// correct, and the test goes on.
void TF1::T1Timer()
{
    G1->setForeColor(G1->progress() >= TimeRedFrom ? Red : Blue);
    if (G1->progress() >= TimeLimit) {
        T1->stop();
        ++m_state.AnsweredCount;
        ShowProgress();
        // Calls this function again through DispClick when another question follows. That inner
        // call finds the gauge at 0 and takes it to 1, and the step below then makes it 2.
        DizClick();
    }
    // Read after a time-out, so the step lands on the next question.
    G1->setProgress(G1->progress() + 1);
}

void TF1::PravClick()
{
    // Stopped first, so the time of this question cannot run out while the answer is being
    // counted.
    T1->stop();
    G2->setProgress(G2->progress() + PointsPerAnswer);
    ++m_state.AnsweredCount;
    ++m_state.CorrectCount;
    ShowProgress();
    const int score = G2->progress();
    // The ninth right answer brings 45 and turns gauge and caption blue; the nineteenth brings 95
    // and turns them lime. The red case leaves the caption alone, since PohzClick has already made
    // it red.
    if (score <= RedScoreUpTo) {
        G2->setForeColor(Red);
    } else if (score <= BlueScoreUpTo) {
        G2->setForeColor(Blue);
        L1->setFontColor(Blue);
    } else {
        G2->setForeColor(Lime);
        L1->setFontColor(Lime);
    }
    // Comes last: after the final question it leads to RezClick, which reads the score and the
    // counters.
    DizClick();
}

// A wrong answer adds to the answered count only; score and colours stay as they are.
void TF1::ProcolClick()
{
    T1->stop();
    ++m_state.AnsweredCount;
    ShowProgress();
    DizClick();
}

void TF1::RezClick()
{
    L2->hide();
    N2->setEnabled(true);
    hideInOrder({I1z8, G1});
    showInOrder({M1, L4, L5});

    // With 14 right answers the gauge stands at 70, which gives grade 6.
    const Grade grade = gradeForScore(G2->progress());
    L6->setCaption(grade.digits);
    L6->setFontColor(grade.color);
    L7->setCaption(grade.word);
    L7->setFontColor(grade.color);
    setLeft(L7, grade.wordLeft);

    // What is changed from here for the results view is put back at the start of PohzClick; a new
    // change here needs its counterpart there.
    setTop(L1, ResultsView.scoreCaptionTop);
    G2->resize(ResultsView.scoreGauge);
    G2->setFontPointSize(ResultsView.scorePercentPoints);
    setLeft(L3, ResultsView.headingLeft);
    L3->setFontPointSize(ResultsView.headingPoints);
    L3->setCaption(text(Matem1Texts::ResultsHeading));
    showInOrder({L6, L7});

    // Not reset by PohzClick, so attempts are numbered on through the window's life, as their
    // entries gather in the box.
    ++m_state.AttemptNumber;
    M1->appendLine(QString());
    M1->appendLine(QStringLiteral(" Спроба № %1").arg(m_state.AttemptNumber));
    M1->appendLine(QStringLiteral(" Ви правильно виконали %1 із %2 завдань,")
                       .arg(m_state.CorrectCount)
                       .arg(QuestionsPerTest));
    // Worked out from the count: 14 right answers give 70, the same figure as the gauge. The
    // second percent sign has no digit after it, so arg() leaves it in the text.
    M1->appendLine(
        QStringLiteral(" що становить %1% ").arg(PointsPerAnswer * m_state.CorrectCount));
    // The pupil sees their own entry; the rules and the earlier entries stay above it.
    M1->verticalScrollBar()->setValue(M1->verticalScrollBar()->maximum());
}

void TF1::N3Click()
{
    QApplication::quit();
}

void TF1::N5Click()
{
    // Hidden first, so that a window already open is shown anew, and its picture is loaded while
    // it is out of sight.
    Pro->hide();
    LoadPicture(*Pro->I2, QString::fromLatin1(AboutPicture.file));
    Pro->show();
    Pro->raise();
    Pro->activateWindow();
}

void TF1::N6Click()
{
    Help->hide();
    Help->show();
    Help->raise();
    Help->activateWindow();
}

// Either banner loads the teacher's picture into the lower one.
void TF1::ZasClick()
{
    loadLowerBanner();
}

void TF1::ZasPolClick()
{
    loadLowerBanner();
}

void TF1::loadLowerBanner()
{
    LoadPicture(*ZasPol, QString::fromLatin1(LowerTitleBanner.file));
}

void TF1::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Ends the program even if the help or about window is still open.
    N3Click();
}
