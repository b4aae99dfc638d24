// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InterruptsHeld.h"

#include <condition_variable>
#include <mutex>

#include <windows.h>

// A console's Ctrl+C, Ctrl+Break, closing, logoff and shutdown reach a process as calls of its
// console handlers, on a thread of their own. While anything is held, the handler here waits;
// then it passes the event on to the next handler, in the end the one that ends the process.
struct InterruptsHeld::Native
{};

namespace {

std::mutex holdMutex;
std::condition_variable holdsEnded;
int holds = 0;
bool arrived = false; // an event came while something was held

BOOL WINAPI waitWhileHeld(DWORD)
{
    std::unique_lock lock(holdMutex);
    arrived = holds > 0;
    holdsEnded.wait(lock, [] { return holds == 0; });
    return FALSE;
}

} // namespace

InterruptsHeld::InterruptsHeld()
{
    {
        const std::lock_guard lock(holdMutex);
        ++holds;
    }
    SetConsoleCtrlHandler(waitWhileHeld, TRUE);
}

InterruptsHeld::~InterruptsHeld()
{
    {
        const std::lock_guard lock(holdMutex);
        --holds;
    }
    holdsEnded.notify_all();
    SetConsoleCtrlHandler(waitWhileHeld, FALSE);
}

bool InterruptsHeld::pending() const
{
    const std::lock_guard lock(holdMutex);
    return arrived;
}
