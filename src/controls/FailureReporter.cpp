// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FailureReporter.h"

#include <QtGlobal>

#include <utility>

namespace {

// Holds the one reporter that installing swaps and reporting calls, built empty on first use.
FailureReporter &installed()
{
    static FailureReporter reporter;
    return reporter;
}

} // namespace

FailureReporter installFailureReporter(FailureReporter reporter)
{
    return std::exchange(installed(), std::move(reporter));
}

void reportFailure(const QString &message)
{
    // An empty reporter would throw if called; the log takes the message through "%s", so its
    // percent signs stay plain text.
    if (installed())
        installed()(message);
    else
        qCritical("%s", qUtf8Printable(message));
}
