// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PicturePlaces.h"
#include "RandomSource.h"
#include "TestState.h"

#include <QMainWindow>

#include <array>

class CaptionLabel;
class FixedTextBox;
class PictureBox;
class PieGauge;
class QAction;
class QMenu;
class QTimer;
class StatusBar;

// The main window: the start view, the test view and the results view, and the test engine,
// whose operations are this window's event handlers. The controls are public by their design
// names, as the handlers and the tests address them.
class TF1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TF1(QWidget *parent = nullptr);
    ~TF1() override;

    // Start of a test, its questions, the answer timer, answers and grading.
    void PohzClick();
    void ShowProgress();
    void DispClick();
    void VibClick();
    void DizClick();
    void T1Timer();
    void PravClick();
    void ProcolClick();
    void RezClick();

    // Menu commands and banner clicks.
    void N3Click();
    void N5Click();
    void N6Click();
    void ZasClick();
    void ZasPolClick();

    const TestState &testState() const { return m_state; }
    // Replaces the random source of the draw and the answer layout (tests script it).
    void setRandomSource(RandomSource &source) { m_random = &source; }

    // The client area, below the menu bar, that holds every control.
    QWidget *clientArea() const { return m_client; }
    // I1z1 .. I1z8 in order.
    std::array<PictureBox *, PicturePlaces::AnswerTileCount> answerTiles() const;

    PictureBox *ZasPol = nullptr;
    PictureBox *Zas = nullptr;
    PieGauge *G1 = nullptr;
    PieGauge *G2 = nullptr;
    PictureBox *I1z1 = nullptr;
    PictureBox *I1z2 = nullptr;
    PictureBox *I1z3 = nullptr;
    PictureBox *I1z4 = nullptr;
    PictureBox *I1z5 = nullptr;
    PictureBox *I1z6 = nullptr;
    PictureBox *I1z7 = nullptr;
    PictureBox *I1z8 = nullptr;
    CaptionLabel *L1 = nullptr;
    CaptionLabel *L2 = nullptr;
    CaptionLabel *L3 = nullptr;
    CaptionLabel *L4 = nullptr;
    CaptionLabel *L5 = nullptr;
    CaptionLabel *L6 = nullptr;
    CaptionLabel *L7 = nullptr;
    PictureBox *I1 = nullptr;
    PictureBox *IOk = nullptr;
    StatusBar *SB1 = nullptr;
    FixedTextBox *M1 = nullptr;
    QMenu *N1 = nullptr;
    QAction *N2 = nullptr;
    QAction *N3 = nullptr;
    QMenu *N4 = nullptr;
    QAction *N6 = nullptr;
    QAction *N5 = nullptr;
    QTimer *T1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createStatusBar();
    void createResultsBox();
    void createMenu();
    void drawQuestions();
    void loadLowerBanner();
    // Answer tile I1z<slot>, slot 1..8.
    PictureBox *tile(int slot) const { return this->*AnswerTileMembers.at(slot - 1); }

    static constexpr std::array<PictureBox * TF1::*, PicturePlaces::AnswerTileCount>
        AnswerTileMembers = {&TF1::I1z1, &TF1::I1z2, &TF1::I1z3, &TF1::I1z4,
                             &TF1::I1z5, &TF1::I1z6, &TF1::I1z7, &TF1::I1z8};

    QWidget *m_client = nullptr;
    TestState m_state;
    ClockSeededRandom m_clockRandom;
    RandomSource *m_random = &m_clockRandom;
};
