// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InterruptsHeld.h"

#include <csignal>

#include <pthread.h>

namespace {

// Blocks these signals in the calling thread for the object's life, so that one sent to that
// thread meanwhile stays pending and is delivered once the destructor restores the earlier mask.
constexpr int Interrupts[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

} // namespace

struct InterruptsHeld::Native
{
    sigset_t previous;
};

InterruptsHeld::InterruptsHeld()
    : m_native(std::make_unique<Native>())
{
    sigset_t interrupts;
    sigemptyset(&interrupts);
    for (const int signal : Interrupts)
        sigaddset(&interrupts, signal);
    pthread_sigmask(SIG_BLOCK, &interrupts, &m_native->previous);
}

InterruptsHeld::~InterruptsHeld()
{
    // The saved mask is put back instead of unblocking the signals, so an inner hold leaves them
    // blocked for the outer one.
    pthread_sigmask(SIG_SETMASK, &m_native->previous, nullptr);
}

bool InterruptsHeld::pending() const
{
    sigset_t waiting;
    if (sigpending(&waiting) != 0)
        return false;
    for (const int signal : Interrupts) {
        // One held already before this was, its holder's to deal with.
        if (sigismember(&waiting, signal) == 1 && sigismember(&m_native->previous, signal) == 0)
            return true;
    }
    return false;
}
