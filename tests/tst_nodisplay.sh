#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts each program where no display can be opened, with DISPLAY unset and with DISPLAY naming
# a display no server holds: each time one line naming DISPLAY, exit status 1, and no abort.
#   tst_nodisplay.sh PROGRAM...   (zarnivo, zarnivo-editor)
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: tst_nodisplay.sh PROGRAM..." >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# A display number past any that a server of this machine listens on.
absent=":$((60000 + RANDOM % 5000))"

expect_one_line() {
    local program=$1 name=$2 expected=$3
    shift 3
    local status=0
    (cd "$scratch" && env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" "$program") \
        >"$scratch/out" 2>"$scratch/err" || status=$?
    if [ "$status" -ne 1 ]; then
        echo "FAIL $name: exit status $status, not 1"
        failures=$((failures + 1))
    elif [ "$(cat "$scratch/err")" != "$expected" ] || [ -s "$scratch/out" ]; then
        echo "FAIL $name: printed"
        cat "$scratch/out" "$scratch/err"
        failures=$((failures + 1))
    else
        echo "PASS $name"
    fi
}

for program in "$@"; do
    program=$(realpath "$program")
    base=$(basename "$program")
    expect_one_line "$program" "$base unset" "$base: no display to open: DISPLAY is not set" \
        env -u DISPLAY
    expect_one_line "$program" "$base unreachable" \
        "$base: cannot open the display \"$absent\" named by DISPLAY" env DISPLAY="$absent"
done
[ "$failures" -eq 0 ]
