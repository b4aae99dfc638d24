// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The copy of an unsaved text that the editor keeps beside the user's settings while the
// teacher types, so that a crash or a power cut loses at most the last few seconds of typing;
// it goes once the text is saved or let go.
namespace RecoveryCopy {

struct Kept
{
    QString filePath; // the text's file, empty for a new text
    QString text;
};

QString path();
// What a run that ended without saving left, if anything.
std::optional<Kept> read();
void write(const Kept &kept);
void remove();

} // namespace RecoveryCopy
