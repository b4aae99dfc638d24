// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomSource.h"

#include <chrono>

// Draws pseudo-random integers from a Mersenne Twister that starts from its fixed default seed,
// and so repeats one sequence, until reseedFromClock() is called.
void ClockSeededRandom::reseedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::mt19937::result_type>(now));
}

int ClockSeededRandom::below(int n)
{
    // Both bounds are inclusive: n = 4 gives 0 to 3.
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}
