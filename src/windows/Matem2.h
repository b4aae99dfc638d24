// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DialogWindow.h"

class FixedTextBox;

// The help window: a fixed text on how a test runs, put in when the window is first shown.
// Closing it only hides it.
class THelp : public DialogWindow
{
    Q_OBJECT

public:
    explicit THelp(QWidget *parent = nullptr);

    FixedTextBox *M1 = nullptr;

private:
    void createText();
};
