// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

#include <memory>

class QTranslator;

// Puts the teacher's tools' own texts into the language of `locale`, where they are translated
// into it, for as long as the translator returned lives; nullptr leaves them English.
std::unique_ptr<QTranslator> installToolTranslation(const QLocale &locale);
