// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

// A draw that repeats from run to run: 0, 1, 2, ... taken modulo n.
class CyclingRandom final : public RandomSource
{
public:
    void reseedFromClock() override {}
    int below(int n) override { return m_next++ % n; }

private:
    int m_next = 0;
};
