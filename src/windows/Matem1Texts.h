// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Version.h"

#include <array>

// The main window's fixed texts, in UTF-8.
namespace Matem1Texts {

// Being inline, each constant is one object shared by every source file that includes the header.
// The bytes are UTF-8, so a reader must decode them as such: "Бали" has four letters but takes
// eight bytes.
inline constexpr const char *Title = "Zarnivo";

inline constexpr const char *ScoreCaption = "Бали";
inline constexpr const char *TimeCaption = "Час";
inline constexpr const char *DesignHeading = "Вкажіть праву частину формули";
// Differs from DesignHeading only by its leading blank, so the two don't compare equal and can't
// be merged without shifting the text.
inline constexpr const char *TestHeading = " Вкажіть праву частину формули";
inline constexpr const char *ResultsHeading = " Повідомте результат тестування вчителю";
// Together with Result this reads "Ваш результат"; neither half carries a blank, so joining them
// needs one added.
inline constexpr const char *Your = "Ваш";
inline constexpr const char *Result = "результат";

inline constexpr const char *DoneCaption = "  Виконано";
inline constexpr const char *CorrectCaption = "  Правильно";
// The compiler joins the two adjacent literals, so ZARNIVO_VERSION must expand to a string
// literal; a number or a variable there would not compile.
inline constexpr const char *CreditLine = "  2012  Житомир  Zarnivo " ZARNIVO_VERSION;

inline constexpr const char *ProgramMenu = "Програма";
inline constexpr const char *TestingItem = "Тестування";
inline constexpr const char *ExitItem = "Вихід";
inline constexpr const char *HelpMenu = "Довідка";
inline constexpr const char *AssistanceItem = "Допомога";
inline constexpr const char *AboutItem = "Про програму";

// Every blank belongs to its line.
inline constexpr std::array<const char *, 14> GradingRules = {
    "    Згідно наказу № 341 МОіН України від ",
    "25.04.2001р. тестуюча система повинна ",
    "оцінювати знання  учнів в:",
    "1 бал - до 20% правильних відповідей;",
    "2 бали - 20% - 29% правильних відповідей;",
    "3 бали - 30% - 44% правильних відповідей;",
    "4 бали - 45% - 54% правильних відповідей;",
    "5 балів - 55% - 64% правильних відповідей;",
    "6 балів - 65% - 74% правильних відповідей;",
    "7 балів - 75% - 79% правильних відповідей;",
    "8 балів - 80% - 84% правильних відповідей;",
    "9 балів - 85% - 94% правильних відповідей;",
    "10 балів - 95% - 99% правильних відповідей;",
    "11 балів - 100% правильних відповідей;",
};

} // namespace Matem1Texts
