// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Matem2.h"

#include "DesignColours.h"
#include "FixedTextBox.h"
#include "Fonts.h"
#include "HelpText.h"

#include <QFont>
#include <QFrame>
#include <QPalette>
#include <QPlainTextEdit>

#include <span>

// Builds the help window around one read-only text box, which the constructor creates and fills
// through createText, so the text is in place before the window can be shown.
THelp::THelp(QWidget *parent)
    : DialogWindow(QStringLiteral("Довідка користувача"), {99, 318}, {583, 215},
                   QPalette::ToolTipBase, parent)
{
    createText();
}

void THelp::createText()
{
    // The window is the box's Qt parent and deletes it, so M1 needs no delete.
    M1 = new FixedTextBox(HelpText::lines, Fonts::arial(21, QFont::Normal, QFont::StyleItalic),
                          this);
    M1->setObjectName(QStringLiteral("M1"));
    M1->setGeometry(8, 8, 569, 201);
    QPalette colours = M1->palette();
    colours.setColor(QPalette::Text, DesignColours::Navy);
    M1->setPalette(colours);
    M1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    M1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    M1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    M1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Must precede the interaction flags, because setReadOnly replaces them with its own.
    M1->setReadOnly(true);
    // Read-only still lets the pupil move through and select the text from the keyboard.
    M1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    M1->setFocusPolicy(Qt::StrongFocus);
    // While the window is inactive, Qt remembers this choice and gives M1 the keys on activation.
    M1->setFocus();
}
