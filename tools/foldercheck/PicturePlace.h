// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSize>
#include <QString>

// A picture file the program reads, and the control it goes into.
struct PicturePlace
{
    QString file;
    QSize control; // the control's size, which bounds the decode
    QSize visible; // the part of the control that can be seen
    QSize made;    // the size such pictures are made in; a smaller one leaves background showing
    // What the program does when the load fails, and when the decode at the first draw fails:
    // either is a problem, as a test stops or the error box shows in class; %1 is the message
    // the error box shows.
    QString whenLoadFails;
    QString whenDrawFails;
};

// The 240 question files in the order a test loads them, then the two artwork files.
QList<PicturePlace> picturePlaces();
