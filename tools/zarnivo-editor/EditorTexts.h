// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The editor's texts, as the teacher reads them.
namespace EditorTexts {

inline const QString Title = QStringLiteral("Редактор тестів Zarnivo");
inline const QString WindowTitle = QStringLiteral("%1[*] — Редактор тестів Zarnivo");
inline const QString Untitled = QStringLiteral("Без назви");

inline const QString FileMenu = QStringLiteral("&Файл");
inline const QString NewAction = QStringLiteral("&Новий");
inline const QString OpenAction = QStringLiteral("&Відкрити…");
inline const QString SaveAction = QStringLiteral("&Зберегти");
inline const QString SaveAsAction = QStringLiteral("Зберегти &як…");
inline const QString SaveTestAction = QStringLiteral("Зберегти тест у &теку…");
inline const QString TrialRunAction = QStringLiteral("&Пробний запуск");
inline const QString ProofAction = QStringLiteral("&Аркуш перевірки…");
inline const QString QuitAction = QStringLiteral("В&ийти");
inline const QString EditMenu = QStringLiteral("&Правка");
inline const QString UndoAction = QStringLiteral("&Скасувати");
inline const QString RedoAction = QStringLiteral("&Повторити");
inline const QString CutAction = QStringLiteral("Ви&різати");
inline const QString CopyAction = QStringLiteral("&Копіювати");
inline const QString PasteAction = QStringLiteral("Вст&авити");
inline const QString InsertPictureAction = QStringLiteral("Вставити &малюнок…");
inline const QString FindAction = QStringLiteral("&Знайти…");
inline const QString ReplaceAction = QStringLiteral("За&мінити…");
inline const QString FindNextAction = QStringLiteral("Знайти &далі");
inline const QString FindPreviousAction = QStringLiteral("Знайти &назад");
inline const QString RecentMenu = QStringLiteral("Ос&танні тексти");
inline const QString ViewMenu = QStringLiteral("&Вигляд");
inline const QString WrapLinesAction = QStringLiteral("&Переносити довгі рядки");
inline const QString StepsBar = QStringLiteral("Кроки");

inline const QString FindLabel = QStringLiteral("Знайти:");
inline const QString ReplaceLabel = QStringLiteral("Замінити на:");
inline const QString FindNextButton = QStringLiteral("Далі");
inline const QString FindPreviousButton = QStringLiteral("Назад");
inline const QString ReplaceButton = QStringLiteral("Замінити");
inline const QString ReplaceAllButton = QStringLiteral("Замінити все");
inline const QString CloseFindTip = QStringLiteral("Закрити (Esc)");
inline const QString NotFound = QStringLiteral("Не знайдено");
inline const QString SearchWrappedToStart = QStringLiteral("Пошук пішов знову з початку");
inline const QString SearchWrappedToEnd = QStringLiteral("Пошук пішов знову з кінця");
inline const QString Replaced = QStringLiteral("Замінено місць: %1");

inline const QString QuestionsPanel = QStringLiteral("Питання");
inline const QString FaultsPanel = QStringLiteral("Помилки");
inline const QString PalettePanel = QStringLiteral("Вставка");
inline const QString ConstructsPage = QStringLiteral("Будова");
inline const QString SignsPage = QStringLiteral("Знаки");
inline const QString GreekPage = QStringLiteral("Грецькі");

inline const QString SaveButton = QStringLiteral("Зберегти");
inline const QString DiscardButton = QStringLiteral("Не зберігати");
inline const QString CancelButton = QStringLiteral("Скасувати");
inline const QString YesButton = QStringLiteral("Так");
inline const QString NoButton = QStringLiteral("Ні");

inline const QString UnsavedQuestion = QStringLiteral("У тексті «%1» є незбережені зміни. "
                                                      "Зберегти їх?");
inline const QString OpenCaption = QStringLiteral("Відкрити текст тесту");
inline const QString SaveAsCaption = QStringLiteral("Зберегти текст тесту");
inline const QString FolderCaption = QStringLiteral("Тека для малюнків тесту");
inline const QString ImageCaption = QStringLiteral("Малюнок для питання чи відповіді");
inline const QString ProofCaption = QStringLiteral("Аркуш перевірки");
inline const QString TextFilter = QStringLiteral("Тексти тестів (*.txt);;Усі файли (*)");
inline const QString ImageFilter =
    QStringLiteral("Малюнки (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Усі файли (*)");
inline const QString PdfFilter = QStringLiteral("PDF (*.pdf)");

inline const QString CannotOpen = QStringLiteral("Не вдалося відкрити «%1»: %2.");
inline const QString NotUtf8 = QStringLiteral("«%1» — не текст у кодуванні UTF-8. Збережіть "
                                              "його як UTF-8 і відкрийте знову; файл не змінено.");
inline const QString CannotSave = QStringLiteral("Не вдалося зберегти «%1»: %2.");
inline const QString CannotMakeFolder = QStringLiteral("Не вдалося створити теку «%1».");

inline const QString NotReadyTitle = QStringLiteral("Тест ще не готовий");
inline const QString NotReadyText = QStringLiteral("У тексті є помилки (%1). Виправте їх — "
                                                   "список «Помилки» показує, де вони.");
inline const QString ReplaceTitle = QStringLiteral("Замінити малюнки?");
inline const QString ReplaceQuestion = QStringLiteral("Тека «%1» вже містить малюнки тесту. "
                                                      "Замінити їх новими?");
inline const QString WriteFailed = QStringLiteral("Малюнки не записано: %1.");
inline const QString SavedTitle = QStringLiteral("Тест збережено");
inline const QString SavedReady = QStringLiteral("240 малюнків записано в теку «%1». "
                                                 "Перевірка теки: тест можна проходити.");
inline const QString SavedNotReady = QStringLiteral("240 малюнків записано в теку «%1», але "
                                                    "перевірка теки знайшла те, на чому тест "
                                                    "зупиниться.");
inline const QString TrialTitle = QStringLiteral("Пробний запуск");
inline const QString ProgramMissing = QStringLiteral("Не знайдено програму «%1» ні поруч із "
                                                     "редактором, ні серед встановлених.");
inline const QString ProgramFailed = QStringLiteral("Не вдалося запустити «%1».");
inline const QString ProofWritten = QStringLiteral("Аркуш перевірки записано: «%1».");
inline const QString ProofFailed = QStringLiteral("Аркуш перевірки не записано: %1.");
inline const QString PictureNeedsFile = QStringLiteral("Спершу збережіть текст тесту: шлях до "
                                                       "малюнка записується відносно нього.");

inline const QString NoQuestionHere =
    QStringLiteral("Питань ще немає: рядок питання починається з «Q:», відповіді — з «A:».");
inline const QString QuestionHeading = QStringLiteral("Питання %1 з %2");
inline const QString RightAnswer = QStringLiteral("✓ 1");
inline const QString RightAnswerHint = QStringLiteral("Правильна відповідь: у тексті вона перша, "
                                                      "учень побачить її на випадковому місці.");
inline const QString NoAnswer = QStringLiteral("Відповіді %1 ще немає.");
inline const QString EmptyQuestionHint =
    QStringLiteral("Питання порожнє: напишіть його після «Q:».");
inline const QString EmptyAnswerHint = QStringLiteral("Відповідь порожня: напишіть її після «A:».");
inline const QString FaultyLineHint =
    QStringLiteral("У рядку %1 помилка: її названо в списку «Помилки».");
inline const QString FaultLine = QStringLiteral("Рядок %1: %2");
inline const QString NoFaults = QStringLiteral("Помилок немає");
inline const QString Missing = QStringLiteral("ще не написано");
inline const QString StatusReady = QStringLiteral("Помилок немає: тест можна зберегти в теку.");
inline const QString StatusFaults = QStringLiteral("Помилок: %1.");
inline const QString StatusPosition = QStringLiteral("Рядок %1");

} // namespace EditorTexts
