// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InterruptsHeld.h"

#include <csignal>

#include <pthread.h>

struct InterruptsHeld::Native
{
    sigset_t previous;
};

InterruptsHeld::InterruptsHeld()
    : m_native(std::make_unique<Native>())
{
    sigset_t interrupts;
    sigemptyset(&interrupts);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&interrupts, signal);
    pthread_sigmask(SIG_BLOCK, &interrupts, &m_native->previous);
}

InterruptsHeld::~InterruptsHeld()
{
    pthread_sigmask(SIG_SETMASK, &m_native->previous, nullptr);
}
