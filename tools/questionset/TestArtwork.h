// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

struct PictureFile;

// The two artwork pictures a test folder needs beside its questions, the lower title banner and
// the lower picture of the about window, for those of them that `folder` does not hold yet: the
// sample test's. A folder's own artwork is kept; without one, a click on a title banner or
// "Про програму" would show an error box in class.
QList<PictureFile> artworkMissingFrom(const QString &folder);
