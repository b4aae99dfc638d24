#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X server, driven from outside as a pupil would: its window at
# (0, 0), a missing picture's error box dismissed with Return, a whole test answered with the
# fixed tile, the grade read off the screen, F10, and nothing written to the folder.
#   tst_realwindow.sh ZARNIVO ZARNIVO_SET SAMPLE_SOURCE
# Exits 77 (skipped) where the X tools are absent; scripts/deps installs them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xserver.sh"
source "$(dirname "${BASH_SOURCE[0]}")/driving.sh"
zarnivo="$(realpath "$1")"
zarnivo_set="$(realpath "$2")"
sample_source="$(realpath "$3")"

need_x_tools Xvfb xdpyinfo xdotool xwininfo import convert
make_scratch
folder="$work/pupil"

windows() { xdotool search --onlyvisible --name '^Zarnivo$' 2>/dev/null || true; }
window_count() { windows | grep -c . || true; }
focused() { xdotool getwindowfocus 2>/dev/null || true; }

# Pure red pixels (the grade's colour) in a rectangle of the screen, in screen pixels.
red_pixels_in() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$1" +repage txt:- | grep -ci '#FF0000' || true
}

"$zarnivo_set" --force "$sample_source" "$folder" >/dev/null
# A folder whose title banner is gone, as a teacher's may be.
rm "$folder/ZasPol_Soavtor.jpg"
ls -A "$folder" | sort >"$work/before"

start_program_window "$work" env -C "$folder" "$zarnivo" || fail "$xserver_failure"
main="$program_window"
[ "$(window_count)" = 1 ] || fail "$(window_count) windows at start, not one"
geometry="$(xwininfo -id "$main")"
left="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")"
top="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")"
height="$(sed -n 's/^ *Height: *//p' <<<"$geometry")"
[ "$left,$top" = "0,0" ] || fail "main window at ($left, $top), not (0, 0)"
# The client area of 786 x 526 lies below the menu bar.
menu=$((height - 526))
[ "$menu" -gt 0 ] || fail "main window is $height pixels high"
wait_for "the main window to take the keyboard" '[ "$(focused)" = "$main" ]'
echo "main window at (0, 0), menu bar $menu pixels high"

# A click on the banner loads a picture that is not there: the error box comes up.
xdotool mousemove 400 $((menu + 130)) click 1
wait_for "the error box" '[ "$(window_count)" = 2 ]'
box="$(windows | grep -vx "$main")"
wait_for "the error box to take the keyboard" '[ "$(focused)" = "$box" ]'
xdotool key Return
wait_for "the error box to close" '[ "$(window_count)" = 1 ]'
wait_for "the main window to take the keyboard again" '[ "$(focused)" = "$main" ]'
echo "missing picture: error box titled Zarnivo, dismissed with Return"

# The grade's digits, L6, stand at (592, 168) of the client area; tiles cover them during a test.
grade="28x111+592+$((menu + 168))"
fixed_tile_x=$((416 + 176))
fixed_tile_y=$((menu + 408 + 36))
fixed_tile_spot="16x16+$((fixed_tile_x - 8))+$((fixed_tile_y - 8))"
start_view=$(screen_part "$fixed_tile_spot")
xdotool key F2
wait_for "the answer tiles of the test" '[ "$(screen_part "$fixed_tile_spot")" != "$start_view" ]'
xdotool mousemove "$fixed_tile_x" "$fixed_tile_y"
[ "$(red_pixels_in "$grade")" -eq 0 ] || fail "red where the grade will be, during the test"
# The fixed tile stays in its slot for the whole test, so the twenty clicks may queue.
for _ in $(seq 20); do
    xdotool click 1
done
wait_for "the red grade of the results" '[ "$(red_pixels_in "$grade")" -gt 200 ]'
echo "twenty answers with the fixed tile: results with the red grade"

# The next test's first question has no picture: its error box, then F10 during the held test.
rm -f "$folder"/I?.jpg "$folder"/I??.jpg
xdotool key F2
wait_for "the error box of the missing question" '[ "$(window_count)" = 2 ]'
box="$(windows | grep -vx "$main")"
wait_for "the error box to take the keyboard" '[ "$(focused)" = "$box" ]'
xdotool key Return
wait_for "the error box to close" '[ "$(window_count)" = 1 ]'
wait_for "the main window to take the keyboard again" '[ "$(focused)" = "$main" ]'
xdotool key F10
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after F10"
echo "F10 ends the program with status 0"

ls -A "$folder" | sort >"$work/after"
created="$(comm -13 "$work/before" "$work/after")"
[ -z "$created" ] || fail "files appeared in the folder: $created"
echo "no file appeared in the folder"
