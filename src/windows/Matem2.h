// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/DialogWindow.h"
#include "windows/FixedTextBox.h"

// The help window: a fixed text on how a test runs, made and put in when the window is first
// shown. Closing it only hides it.
class THelp : public DialogWindow
{
    Q_OBJECT

public:
    explicit THelp(QWidget *parent = nullptr);

    // The help text, made on the first call.
    FixedTextBox *M1() { return m_text.get(); }

    // Makes the text before the window is first shown.
    void setVisible(bool visible) override;

private:
    FixedTextBox *newText();

    LazyFixedTextBox m_text{[this] { return newText(); }};
};
