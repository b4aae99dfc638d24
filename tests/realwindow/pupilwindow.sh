#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, after driving.sh, by the tests that drive the pupil's program from outside: the Linux
# one (tst_realwindow.sh), the Windows one under Wine (tests/windows/tst_winewindow.sh) and the
# installer's (tests/windows/tst_installer.sh). They set work (make_scratch), folder (the test's
# folder) and program_pid; main once the window is up.
#   windows, window_count       the program's visible windows (main window, error box), how many
#   pixels_in WxH+X+Y COLOUR    how many pixels of exactly COLOUR lie in that part of the screen
#   measure_main_window         sets left, top, width and height of $main on the screen; menu, the
#                               menu bar's height above the client area of 786 x 526; client, the
#                               client area's top on the screen; and places in the client area:
#                               grade (where the grade's digits stand, which tiles cover during a
#                               test) and fixed_tile_x, fixed_tile_y (the middle of the fixed tile)
#   grade_red_pixels            how many pixels of the grade's pure red lie where the grade stands
#   await_main_focus            waits until $main takes the keyboard
#   dismiss_error_box WHAT      waits for the error box WHAT (and for it to take the keyboard),
#                               presses Return and waits until the box is gone (and $main has the
#                               keyboard again)
#   note_folder_files           keeps the list of the folder's files, for no_new_files
#   end_with_f10                presses F10 and fails unless the program ends with status 0
#   no_new_files                fails where a file appeared in the folder since note_folder_files
# What is said in parentheses is looked at unless focus_seen is false: where X's input focus is
# with no window that xdotool can name.

windows() { xdotool search --onlyvisible --name '^Zarnivo$' 2>/dev/null || true; }
window_count() { windows | grep -c . || true; }
focused() { xdotool getwindowfocus 2>/dev/null || true; }
focus_seen=${focus_seen:-true}

pixels_in() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$1" +repage txt:- | grep -ci "$2" || true
}

measure_main_window() {
    local geometry
    geometry="$(xwininfo -id "$main")"
    left="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")"
    top="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")"
    width="$(sed -n 's/^ *Width: *//p' <<<"$geometry")"
    height="$(sed -n 's/^ *Height: *//p' <<<"$geometry")"
    menu=$((height - 526))
    client=$((top + menu))
    # The grade's digits, L6, stand at (592, 168); the fixed tile is the last of the right column.
    grade="28x111+592+$((client + 168))"
    fixed_tile_x=$((416 + 176))
    fixed_tile_y=$((client + 408 + 36))
}

grade_red_pixels() { pixels_in "$grade" '#FF0000'; }

await_main_focus() {
    "$focus_seen" || return 0
    wait_for "the main window to take the keyboard" '[ "$(focused)" = "$main" ]'
}

dismiss_error_box() {
    local what=$1 box
    wait_for "$what" '[ "$(window_count)" = 2 ]'
    box="$(windows | grep -vx "$main")"
    if "$focus_seen"; then
        wait_for "$what to take the keyboard" '[ "$(focused)" = "$box" ]'
    fi
    xdotool key Return
    wait_for "$what to close" '[ "$(window_count)" = 1 ]'
    await_main_focus
}

note_folder_files() {
    ls -A "$folder" | sort >"$work/before"
}

end_with_f10() {
    xdotool key F10
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "exit status $status after F10"
    echo "F10 ends the program with status 0"
}

no_new_files() {
    local created
    ls -A "$folder" | sort >"$work/after"
    created="$(comm -13 "$work/before" "$work/after")"
    [ -z "$created" ] || fail "files appeared in the folder: $created"
    echo "no file appeared in the folder"
}
