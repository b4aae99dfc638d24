// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program `name` that sits beside the running one (the build folder and the installed bin
// folder hold both), else the one found on the PATH; empty when there is none.
QString programBeside(const QString &name);

// The sample set's text: where the installation puts it, below the data folder beside the
// editor's bin folder, or in the build folder's examples/. The installed place when neither
// holds it, so that a failure to open it names where it belongs.
QString sampleTextBeside();
