// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// A fuzzer's starting inputs, each a file name and its bytes.
using Seeds = std::vector<std::pair<QString, QByteArray>>;

// The main of a seed writer: writes `seeds` into the folder its command line names, made if
// need be. Returns the exit status: 0, 1 when a file cannot be written, 2 for a wrong command.
int writeSeedFolder(int argc, char **argv, const Seeds &seeds);
