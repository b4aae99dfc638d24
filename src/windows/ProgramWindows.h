// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class TF1;
class THelp;
class TPro;

// The program's three windows, for the handlers' use; valid from their creation to the end.
extern TF1 *F1;
extern THelp *Help;
extern TPro *Pro;

// Creates the main window, the help window and the about window, in that order, and names them
// in F1, Help and Pro; destroys them when it goes. Needs a QApplication.
class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();

    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

private:
    std::unique_ptr<TF1> m_main;
    std::unique_ptr<THelp> m_help;
    std::unique_ptr<TPro> m_about;
};
