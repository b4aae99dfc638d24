// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

// Holds back the signals that end a process from a terminal or at shutdown, for as long as this
// lives, so that they cannot cut short what must not be left half done; those that came
// meanwhile arrive when it goes.
class InterruptsHeld
{
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld &) = delete;
    InterruptsHeld &operator=(const InterruptsHeld &) = delete;

    // Whether one of them has come meanwhile and waits.
    bool pending() const;

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};
