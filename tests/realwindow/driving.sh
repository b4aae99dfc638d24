#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-window tests, after scripts/lib/xserver.sh:
#   need_x_tools TOOL...     exits 77 (skipped) when one of them is not installed
#   make_scratch             makes the scratch folder $work; at exit the program and the X server
#                            end and the folder goes
#   fail REASON...           ends the test with the reason, then what the program and the X
#                            server printed
#   wait_for WHAT CONDITION  polls CONDITION (a shell command) for up to ten seconds; a
#                            condition may set why_not to say, should the wait time out, what
#                            it saw last
#   within SECONDS CONDITION polls CONDITION for up to SECONDS; its status is whether it held
#   screen_part WxH+X+Y      the pixels of that part of the screen, as text, to compare

need_x_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/deps installs xvfb, xdotool, x11-utils, imagemagick)"
            exit 77
        fi
    done
}

make_scratch() {
    work="$(mktemp -d)"
    trap 'stop_program_window; rm -rf "$work"' EXIT
}

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in program xvfb; do
        if [ -s "$work/$log.log" ]; then
            echo "--- $log.log" >&2
            tail -n 20 "$work/$log.log" >&2
        fi
    done
    exit 1
}

within() {
    local seconds="$1" condition="$2"
    for _ in $(seq $((seconds * 10))); do
        if eval "$condition"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

wait_for() {
    local what="$1" condition="$2"
    why_not=""
    within 10 "$condition" || fail "timed out waiting for $what${why_not:+ ($why_not)}"
}

screen_part() {
    import -window root -crop "$1" +repage txt:- 2>/dev/null | md5sum
}
