// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <random>

// The pseudo-random integers the draw and the answer layout use.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    // A uniform integer in 0..n-1, n >= 1.
    virtual int below(int n) = 0;
};

class ClockSeededRandom final : public RandomSource
{
public:
    void reseedFromClock() override;
    int below(int n) override;

private:
    std::mt19937 m_engine;
};
