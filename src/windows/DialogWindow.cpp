// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialogWindow.h"

#include "BuiltinPictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QSize>
#include <QWindow>

DialogWindow::DialogWindow(const QString &caption, QPoint outerTopLeft, QSize clientSize,
                           QPalette::ColorRole background, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(caption);
    setWindowIcon(BuiltinPictures::programIcon());
    // A role, not a colour, so the background follows the desktop's colour scheme.
    setBackgroundRole(background);
    setAutoFillBackground(true);
    setFixedSize(clientSize);
    move(outerTopLeft);
}

void DialogWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Hidden and shown again at once, the window keeps the desktop's focus, so the desktop reports
    // no activation and the widgets would stay inactive.
    if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this)
        QApplication::setActiveWindow(this);
}
