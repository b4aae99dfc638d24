// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class QTranslator;

// Installs Qt's own Ukrainian translation (a text box's context menu, the standard buttons), so
// that Qt's texts speak the windows' language, for as long as the returned translator lives.
// Returns null, and Qt's texts stay English, where the translation is not installed.
std::unique_ptr<QTranslator> installQtTranslation();
