// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// What stands under a name, and, where that is a symbolic link, what the link leads to.
struct PathTarget
{
    enum class Link {
        None,     // the name is no link
        Leads,    // to something that is there
        Loops,    // round in a loop
        Dangling, // to nothing
    };

    bool exists = false; // something has the name, a link of any kind among them
    Link link = Link::None;
    QString linkText; // where the link points, as it says; for a link
    // What the name leads to, unless the link loops or dangles.
    bool regular = false;
    QString typeName; // as "a regular file", "a folder", "a named pipe", ...
    std::uint64_t size = 0;
    // Which file it is: two names that lead to one file have the same.
    std::uint64_t device = 0;
    std::uint64_t node = 0;

    bool isSameFileAs(const PathTarget &other) const
    {
        return isThere() && other.isThere() && device == other.device && node == other.node;
    }
    // Something is there, through a link too.
    bool isThere() const { return exists && link != Link::Loops && link != Link::Dangling; }
};

// Looks at `path` without opening it.
PathTarget lookAtPath(const QString &path);
