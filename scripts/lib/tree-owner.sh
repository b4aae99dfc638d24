#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, before anything else, by the commands that build in the tree (./run, ./test, ...).
#
#   become_tree_owner [ARGUMENT...]
#       Root in a tree that belongs to another user (`sudo ./run`, or root in a teacher's clone)
#       runs the rest of the command as that user, from the start again with the same arguments
#       and that user's home, so that every file the command makes in the tree is the owner's.
#       Call it after the packages are installed: as the owner, scripts/deps finds them present.
#       Does nothing for an ordinary user or in a tree that root owns.

tree_owner_command=$(readlink -f "$0")
tree_owner_tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

become_tree_owner() {
    [ "$(id -u)" -eq 0 ] || return 0
    local uid account name home groups
    uid=$(stat -c %u "$tree_owner_tree")
    [ "$uid" -ne 0 ] || return 0
    if account=$(getent passwd "$uid"); then
        name=$(cut -d: -f1 <<<"$account")
        home=$(cut -d: -f6 <<<"$account")
        groups=(--regid="$(cut -d: -f4 <<<"$account")" --init-groups)
    else
        name=$uid
        home=$tree_owner_tree
        groups=(--regid="$(stat -c %g "$tree_owner_tree")" --clear-groups)
    fi
    echo "$(basename "$tree_owner_command"): the tree belongs to $name; going on as $name"
    # Root's runtime folder is not the owner's to use.
    exec setpriv --reuid="$uid" "${groups[@]}" \
        env -u XDG_RUNTIME_DIR HOME="$home" USER="$name" LOGNAME="$name" "$tree_owner_command" "$@"
}
