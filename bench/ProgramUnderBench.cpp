// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramUnderBench.h"

#include "Guard.h"
#include "Matem1.h"
#include "PeriodRule.h"
#include "PicturePlaces.h"

#include <QAction>
#include <QCoreApplication>

// Drives the main window by calling its handlers directly, without mouse or key events, then runs
// the event loop so that the resulting paint belongs to the same step. Failures collect in
// m_failures until takeFailures() empties it. The scripted draw is set before the window is first
// shown.
ProgramUnderBench::ProgramUnderBench()
    : m_failureReporter(
          [this](const QString &message) { m_failures.append(PeriodRule::withPeriod(message)); })
{
    F1->setRandomSource(m_random);
    F1->show();
    settle();
}

ProgramUnderBench::~ProgramUnderBench() = default;

TF1 &ProgramUnderBench::window() const
{
    return *F1;
}

void ProgramUnderBench::startTest()
{
    guarded([] { F1->PohzClick(); });
    settle();
}

bool ProgramUnderBench::questionAhead() const
{
    // Position 0 and positions past QuestionsPerTest both mean that no question is on screen.
    const int position = F1->testState().Position;
    return position >= 1 && position <= PicturePlaces::QuestionsPerTest;
}

void ProgramUnderBench::answer(Answer answer)
{
    if (answer == Answer::Right)
        guarded([] { F1->PravClick(); });
    else
        guarded([] { F1->ProcolClick(); });
    settle();
}

void ProgramUnderBench::tick(int ticks)
{
    for (int tick = 0; tick < ticks; ++tick) {
        guarded([] { F1->T1Timer(); });
        settle();
    }
}

void ProgramUnderBench::finishTest()
{
    // The failure check keeps this from looping forever when a click fails and the test no longer
    // advances.
    while (!F1->N2->isEnabled() && m_failures.isEmpty()) {
        guarded([] { F1->PravClick(); });
        settle();
    }
}

void ProgramUnderBench::settle()
{
    QCoreApplication::processEvents();
}

QStringList ProgramUnderBench::takeFailures()
{
    return std::exchange(m_failures, {});
}
