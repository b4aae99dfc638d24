// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CyclingRandom.h"
#include "FailureReporter.h"
#include "ProgramWindows.h"

#include <QStringList>

class TF1;

// The program's windows in this process, made as start-up makes them and shown, with the draw
// scripted and failures recorded as the error box would show them. One at a time; needs a
// QApplication and the picture kinds registered.
class ProgramUnderBench
{
public:
    ProgramUnderBench();
    ~ProgramUnderBench();
    ProgramUnderBench(const ProgramUnderBench &) = delete;
    ProgramUnderBench &operator=(const ProgramUnderBench &) = delete;

    TF1 &window() const;

    // F2 in the working directory's question set, and the paint of its first question.
    void startTest();
    // True while a test has a question left to show.
    bool questionAhead() const;
    // A pupil's answer: a click on a wrong tile or on the right one reaches its handler
    // (ProcolClick, PravClick), which counts it in the status bar, for a right one also moves
    // the score gauge, and shows the next question; then the paint that shows it, which decodes
    // its pictures.
    enum class Answer { Wrong, Right };
    void answer(Answer answer);
    // `ticks` ticks of the answer timer, each painted, as a question stays on screen.
    void tick(int ticks);
    // Answers right until the results are on screen.
    void finishTest();

    // Lets the event loop paint what has changed.
    static void settle();

    // What the error box would have shown since the last call.
    QStringList takeFailures();

private:
    CyclingRandom m_random;
    ProgramWindows m_windows;
    QStringList m_failures;
    ScopedFailureReporter m_failureReporter;
};
