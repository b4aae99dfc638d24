// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// File names of a question's pictures, relative to the working directory.
namespace QuestionFiles {

constexpr int QuestionCount = 30;
constexpr int AnswerFileCount = 7;

// "I<n>.jpg"
QString questionFile(int question);
// "I<n>z<k>.jpg"; answer 1 is the right one.
QString answerFile(int question, int answer);

} // namespace QuestionFiles
