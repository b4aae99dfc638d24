// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

// The desktop's colours for the roles the windows are designed in, taken from the palette.
namespace SystemColours {

// Behind every control of the main window, and the score gauge's first fore colour.
inline QColor inactiveCaption()
{
    return QGuiApplication::palette().color(QPalette::Inactive, QPalette::Mid);
}

// The background of text boxes.
inline QColor window()
{
    return QGuiApplication::palette().color(QPalette::Base);
}

} // namespace SystemColours
