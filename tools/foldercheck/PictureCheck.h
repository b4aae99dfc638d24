// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QString>

class FolderEntries;
struct PicturePlace;

// One thing a teacher should know about one picture file.
struct Finding
{
    QString file;
    QString text;
    bool stopsTest = false; // a pupil meets an error box on it
    bool warning = false;   // what the pupil will see gives the answer away or freezes
};

// What the picture control shows of a picture, and what it cost to read and decode.
struct PictureLook
{
    QImage shown; // null when the picture does not load or decode
    qint64 cpuNanoseconds = 0;
};

// Reads and decodes the picture of `place`, named relative to the working directory, exactly as
// the program's picture control does, and says what is wrong with it; `entries` are the working
// folder's names, for a name written in other letter case. `look` receives what it shows.
QList<Finding> checkPicture(const PicturePlace &place, const FolderEntries &entries,
                            PictureLook &look);
