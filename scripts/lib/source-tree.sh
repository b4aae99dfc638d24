#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by what builds the Debian packages.
#
#   copy_source_tree DESTINATION
#       Copies the tree's sources into DESTINATION, a new folder: the files git tracks or would
#       track (so changes not yet committed are built too), or, where git cannot tell, the tree
#       without its build folders. Nothing built, nothing of git's.

source_tree_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

copy_source_tree() {
    local destination=$1
    rm -rf "$destination"
    mkdir -p "$destination"
    if git -C "$source_tree_root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$source_tree_root" &&
            git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do
                [ -e "$file" ] && printf '%s\0' "$file"
            done | tar --null --files-from=- -cf -) | tar -xf - -C "$destination"
    else
        tar -C "$source_tree_root" --exclude='./build*' --exclude=./.git --exclude=./.cache \
            -cf - . | tar -xf - -C "$destination"
    fi
}
