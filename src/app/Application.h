// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program: start-up, the event loop and shutdown, given main's arguments, of which only the
// program's name is used. Returns the exit status.
int runZarnivo(char *argv[]);
