// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class QApplication;

// Starts the application object. Qt aborts the process, after several lines of its own, when its
// platform finds no display; here that ends the program with one line naming DISPLAY and exit
// status 1 instead, the line starting with the program's name. `argc` must outlive the
// application.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv);
