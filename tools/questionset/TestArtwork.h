// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QuestionSet.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct PictureFile;

// The two artwork pictures a test folder needs beside its questions, the lower title banner and
// the lower picture of the about window, as the set's text says: drawn from its "# title:",
// "# subtitle:" and "# author:" lines in the style of the sample's, or the sample test's own
// when it has none; or the faults of the lines whose words do not fit, and no pictures. Drawn
// ones carry a comment that tells them from pictures made by hand. Needs a QGuiApplication.
struct TestArtwork
{
    QList<PictureFile> files;
    QList<SourceError> errors;
    bool drawn = false; // from the set's own lines
};
TestArtwork testArtwork(const ArtworkSource &source);

// Whether `jpeg` is artwork zarnivo wrote: the sample's, or drawn from a text, unchanged since.
bool isZarnivoArtwork(const QByteArray &jpeg);

// Which of `artwork` go into `folder` with the set. A folder's own artwork is kept, never
// replaced: only a picture zarnivo wrote there is, when the text now says otherwise (writing
// over the folder's pictures then needs leave to replace them, as the questions' do). Without
// one, a click on a title banner or "Про програму" would show an error box in class.
struct FolderArtwork
{
    QList<PictureFile> files;
    // The folder's own pictures that were kept although the text gives words of its own.
    QStringList kept;
};
FolderArtwork artworkFor(const QString &folder, const TestArtwork &artwork);

// Tells the teacher that the folder's own `name` was kept, and how to have it drawn instead.
QString keptArtworkText(const QString &name);
