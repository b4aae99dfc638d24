// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// One picture file of a question set, encoded and ready to be written.
struct PictureFile
{
    QString name;
    QByteArray jpeg;
};
