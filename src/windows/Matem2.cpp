// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Matem2.h"

#include "windows/DesignColours.h"
#include "windows/FixedTextBox.h"
#include "windows/Fonts.h"
#include "windows/HelpText.h"

#include <QFont>
#include <QFrame>
#include <QPalette>
#include <QPlainTextEdit>

#include <span>

THelp::THelp(QWidget *parent)
    : DialogWindow(QStringLiteral("Довідка користувача"), {99, 318}, {583, 215},
                   QPalette::ToolTipBase, parent)
{}

void THelp::setVisible(bool visible)
{
    // Made before the window shows, so the text is shown with it and has its focus, as a text
    // made with the window would.
    if (visible)
        M1();
    DialogWindow::setVisible(visible);
}

FixedTextBox *THelp::newText()
{
    auto *text = new FixedTextBox(HelpText::lines,
                                  Fonts::arial(21, QFont::Normal, QFont::StyleItalic), this);
    text->setObjectName(QStringLiteral("M1"));
    text->setGeometry(8, 8, 569, 201);
    QPalette colours = text->palette();
    colours.setColor(QPalette::Text, DesignColours::Navy);
    text->setPalette(colours);
    text->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setReadOnly(true);
    // Read-only still lets the pupil move through and select the text from the keyboard.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setFocusPolicy(Qt::StrongFocus);
    text->setFocus();
    return text;
}
