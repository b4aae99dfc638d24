// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// How a call to the system failed: the kinds a caller acts on, and the system's own words for it,
// as "No space left on device".
struct SystemError
{
    enum class Kind {
        NameMissing, // nothing has the name
        NameTaken,   // something has the name already
        Other,
    };

    Kind kind = Kind::Other;
    QString reason;
};

// What a call to the system came to: nothing when it did what was asked.
using SystemOutcome = std::optional<SystemError>;
