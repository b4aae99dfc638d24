// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstdint>

// An array indexed from 1, as the test's pool and order are.
template <typename T, int Size>
class OneBasedArray
{
public:
    T &operator[](int index) { return m_items.at(index - 1); }
    const T &operator[](int index) const { return m_items.at(index - 1); }
    static constexpr int size() { return Size; }

private:
    std::array<T, Size> m_items{};
};

// The variables of the test, one instance for the life of the program.
struct TestState
{
    std::int32_t AnsweredCount = 0;
    std::int32_t CorrectCount = 0;
    std::int32_t PoolSize = 0;
    std::int32_t CurrentQuestion = 0;
    std::int32_t AttemptNumber = 0;
    std::int32_t Position = 0;
    QString AnsweredText;
    QString CorrectText;
    OneBasedArray<std::int32_t, 100> Pool;
    OneBasedArray<std::int32_t, 100> Order;
};
