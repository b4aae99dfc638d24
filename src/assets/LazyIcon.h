// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

#include <functional>

// An icon that `make` makes when it is first drawn or measured, not when it is handed to a
// window, a menu item or a button: most icons the program sets are never shown in a run (the
// help and about windows' icons, the menu's picture, the menu bar's overflow button), and the
// first icon read from a file loads Qt's image plugins, a large part of the start-up. The icon
// `make` returns must not be null: the lazy icon says it is not without making it.
QIcon lazyIcon(std::function<QIcon()> make);
