#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive the real program in a virtual X server of their own.
#
#   start_program_window SCRATCH COMMAND [ARGUMENT...]
#       Starts a fresh Xvfb (xserver_screen, 1024 x 768 unless set, 24 bits) on a free display
#       and exports DISPLAY, then COMMAND on it through Qt's xcb platform with its standard error
#       in SCRATCH/program.log (and the server's output in SCRATCH/xvfb.log), and waits up to
#       twenty seconds for the program's visible window whose title matches program_title (the
#       test program's "Zarnivo" unless set). Sets xserver_pid,
#       program_pid and program_window. A program that could not reach its server is the
#       machine's fault, not the program's: it is tried again, three times in all, each on a new
#       server. Returns 1, with the reason in xserver_failure, when no window appears.
#   stop_program_window
#       Ends the program and the server and waits until both are gone, so that the display is
#       free again for whatever starts next.

xserver_pid=""
program_pid=""
program_window=""
xserver_failure=""
xserver_screen=${xserver_screen:-1024x768}
program_title=${program_title:-^Zarnivo\$}

start_program_window() {
    local scratch=$1
    shift
    local attempt
    for attempt in 1 2 3; do
        start_xserver "$scratch" || continue
        QT_QPA_PLATFORM=xcb "$@" 2>"$scratch/program.log" &
        program_pid=$!
        if await_program_window; then
            return 0
        fi
        if [ -n "$program_pid" ] || ! grep -q "cannot open the display" "$scratch/program.log"; then
            stop_program_window
            return 1
        fi
        echo "attempt $attempt: the program could not reach its X server; starting a new one" >&2
        xserver_failure="the program could not reach any of three X servers"
        stop_program_window
    done
    return 1
}

stop_program_window() {
    stop_process "$program_pid"
    stop_process "$xserver_pid"
    program_pid=""
    xserver_pid=""
    program_window=""
}

# Starts Xvfb and waits up to ten seconds until it answers a client on the display it chose.
# -noreset keeps the server as it is when that first client leaves.
start_xserver() {
    local scratch=$1 display
    : >"$scratch/xvfb.display"
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${xserver_screen}x24" \
        3>"$scratch/xvfb.display" >"$scratch/xvfb.log" 2>&1 &
    xserver_pid=$!
    for _ in $(seq 100); do
        if ! kill -0 "$xserver_pid" 2>/dev/null; then
            break
        fi
        display=$(tr -d '[:space:]' <"$scratch/xvfb.display")
        if [ -n "$display" ] && xdpyinfo -display ":$display" >/dev/null 2>&1; then
            export DISPLAY=":$display"
            return 0
        fi
        sleep 0.1
    done
    xserver_failure="Xvfb did not start: $(tail -n 20 "$scratch/xvfb.log")"
    stop_process "$xserver_pid"
    xserver_pid=""
    return 1
}

# Waits for the program's window; clears program_pid when the program ends first.
await_program_window() {
    for _ in $(seq 200); do
        program_window=$(xdotool search --onlyvisible --name "$program_title" 2>/dev/null | head -n 1)
        if [ -n "$program_window" ]; then
            return 0
        fi
        if ! kill -0 "$program_pid" 2>/dev/null; then
            wait "$program_pid" 2>/dev/null || true
            program_pid=""
            xserver_failure="the program ended before its window appeared"
            return 1
        fi
        sleep 0.1
    done
    xserver_failure="no window titled $program_title appeared in twenty seconds"
    return 1
}

stop_process() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
