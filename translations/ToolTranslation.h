// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

#include <memory>

class QTranslator;

// Puts the teacher's tools' own texts into the language of `locale` for as long as the
// translator returned lives: Ukrainian for Ukrainian, else English, the language they are
// written in, with its plural forms ("1 question", "2 questions").
std::unique_ptr<QTranslator> installToolTranslation(const QLocale &locale);
