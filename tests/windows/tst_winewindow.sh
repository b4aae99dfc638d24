#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine in a real X server, driven from outside as a pupil would, as
# tests/realwindow/tst_realwindow.sh drives the Linux one: the start view with its window at the
# screen's corner, a missing picture's error box dismissed with Return, F2, a wrong answer and a
# right one, the rest of the test answered with the fixed tile, the results with the grade read
# off the screen in its red, the error box of a missing question picture, and F10.
#   tst_winewindow.sh BUILD_FOLDER
# BUILD_FOLDER is the Windows build (scripts/windows), whose sample/ the pupil takes.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../scripts/lib/xserver.sh"
source "$here/../../scripts/lib/wine.sh"
source "$here/../realwindow/driving.sh"
# Without a window manager Wine leaves X's input focus with no window of its own.
focus_seen=false
source "$here/../realwindow/pupilwindow.sh"
build=$(realpath "$1")

need_x_tools Xvfb xdpyinfo xdotool xwininfo import convert wine
make_scratch
trap 'wine_stop; stop_program_window; rm -rf "$work"' EXIT
folder="$work/pupil"
# The questions only, as zarnivo-set writes them: the banner's picture is missing.
cp -r "$build/sample" "$folder"
rm -f "$folder/ZasPol_Soavtor.jpg" "$folder/Pro_Zarnivo_Soavtor.jpg"
note_folder_files

start_xserver "$work" || fail "$xserver_failure"
wine_prefix "$work/prefix" || fail "cannot make a Wine prefix"
wine_libraries "$(cat "$build/windows-qt")"
program_title='^Zarnivo$'
# The xcb platform start_program_window asks for is Linux's: the Windows program takes its own.
env -C "$folder" QT_QPA_PLATFORM=windows wine "$build/zarnivo.exe" 2>"$work/program.log" &
program_pid=$!
await_program_window || fail "$xserver_failure"
main="$program_window"
[ "$(window_count)" = 1 ] || fail "$(window_count) windows at start, not one"

# Without a window manager Wine draws no frame: the X window is what lies inside it, the menu bar
# and the client area of 786 x 526, at the left edge, below the caption of the frame at (0, 0).
measure_main_window
[ "$left" = 0 ] && [ "$top" -gt 0 ] || fail "main window's inside at ($left, $top)"
[ "$width" = 786 ] && [ "$menu" -gt 0 ] || fail "main window's inside is $width x $height"
echo "main window's inside at ($left, $top), 786 x 526 below a menu bar $menu pixels high"

# The start view's background is the system's inactive-caption colour, (128, 128, 128) here.
# A click on the banner loads a picture that is not there: the error box comes up.
xdotool mousemove 400 $((client + 130)) click 1
dismiss_error_box "the error box"
echo "missing picture: error box titled Zarnivo, dismissed with Return"

xdotool key F2
sleep 1
[ "$(grade_red_pixels)" -eq 0 ] || fail "red where the grade will be, during the test"
# The question's caption is red on the grey of the window during the test.
[ "$(pixels_in "560x30+120+$((client + 4))" '#FF0000')" -gt 200 ] ||
    fail "no red question caption during the test"
# A wrong answer (the first tile), a right one (the fixed tile keeps its slot and is taken for
# "another answer"), then the fixed tile for the rest: the test ends whatever each was.
xdotool mousemove 190 $((client + 245)) click 1
sleep 0.5
xdotool mousemove "$fixed_tile_x" "$fixed_tile_y"
# Wine may drop a click that comes while the next question is drawn: the tile is clicked until
# the results show, at most twice as often as there are questions left.
for _ in $(seq 38); do
    xdotool click 1
    sleep 0.3
    [ "$(grade_red_pixels)" -gt 200 ] && break
done
wait_for "the red grade of the results" '[ "$(grade_red_pixels)" -gt 200 ]'
echo "twenty answers: results with the red grade"

# The next test's first question has no picture: its error box, then F10.
rm -f "$folder"/I?.jpg "$folder"/I??.jpg
xdotool key F2
dismiss_error_box "the error box of the missing question"
end_with_f10
no_new_files
