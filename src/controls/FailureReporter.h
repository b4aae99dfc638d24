// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <utility>

// Where the failures that reach a guard are shown. The controls know no window of their own: the
// program installs its error box, the editor its own dialog. Until one is installed a failure is
// written to the log.
using FailureReporter = std::function<void(const QString &message)>;

// Makes `reporter` the one every later failure reaches; returns the one it replaces (empty for
// the log).
FailureReporter installFailureReporter(FailureReporter reporter);

// Hands `message`, as the failure carried it, to the installed reporter.
void reportFailure(const QString &message);

// A reporter installed for as long as this lives; the one it replaced comes back after.
class ScopedFailureReporter
{
public:
    explicit ScopedFailureReporter(FailureReporter reporter)
        : m_previous(installFailureReporter(std::move(reporter)))
    {}
    ~ScopedFailureReporter() { installFailureReporter(std::move(m_previous)); }
    ScopedFailureReporter(const ScopedFailureReporter &) = delete;
    ScopedFailureReporter &operator=(const ScopedFailureReporter &) = delete;

private:
    FailureReporter m_previous;
};
