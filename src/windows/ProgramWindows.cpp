// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramWindows.h"

#include "Matem1.h"
#include "Matem2.h"
#include "Matem3.h"

// Creates the three windows and lends them out through global pointers, each null until its
// window's constructor has returned and again once its destructor has run.
TF1 *F1 = nullptr;
THelp *Help = nullptr;
TPro *Pro = nullptr;

ProgramWindows::ProgramWindows()
    : m_main(std::make_unique<TF1>())
{
    F1 = m_main.get();
    m_help = std::make_unique<THelp>();
    Help = m_help.get();
    m_about = std::make_unique<TPro>();
    Pro = m_about.get();
}

ProgramWindows::~ProgramWindows()
{
    // Reverse order of creation, so F1 outlives the other two windows.
    m_about.reset();
    Pro = nullptr;
    m_help.reset();
    Help = nullptr;
    m_main.reset();
    F1 = nullptr;
}
