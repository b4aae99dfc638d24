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
source "$(dirname "${BASH_SOURCE[0]}")/pupilwindow.sh"
zarnivo="$(realpath "$1")"
zarnivo_set="$(realpath "$2")"
sample_source="$(realpath "$3")"

need_x_tools Xvfb xdpyinfo xdotool xwininfo import convert
make_scratch
folder="$work/pupil"

"$zarnivo_set" --force "$sample_source" "$folder" >/dev/null
# A folder whose title banner is gone, as a teacher's may be.
rm "$folder/ZasPol_Soavtor.jpg"
note_folder_files

start_program_window "$work" env -C "$folder" "$zarnivo" || fail "$xserver_failure"
main="$program_window"
[ "$(window_count)" = 1 ] || fail "$(window_count) windows at start, not one"
measure_main_window
[ "$left,$top" = "0,0" ] || fail "main window at ($left, $top), not (0, 0)"
[ "$menu" -gt 0 ] || fail "main window is $height pixels high"
await_main_focus
echo "main window at (0, 0), menu bar $menu pixels high"

# A click on the banner loads a picture that is not there: the error box comes up.
xdotool mousemove 400 $((client + 130)) click 1
dismiss_error_box "the error box"
echo "missing picture: error box titled Zarnivo, dismissed with Return"

fixed_tile_spot="16x16+$((fixed_tile_x - 8))+$((fixed_tile_y - 8))"
start_view=$(screen_part "$fixed_tile_spot")
xdotool key F2
wait_for "the answer tiles of the test" '[ "$(screen_part "$fixed_tile_spot")" != "$start_view" ]'
xdotool mousemove "$fixed_tile_x" "$fixed_tile_y"
[ "$(grade_red_pixels)" -eq 0 ] || fail "red where the grade will be, during the test"
# The fixed tile stays in its slot for the whole test, so the twenty clicks may queue.
for _ in $(seq 20); do
    xdotool click 1
done
wait_for "the red grade of the results" '[ "$(grade_red_pixels)" -gt 200 ]'
echo "twenty answers with the fixed tile: results with the red grade"

# The next test's first question has no picture: its error box, then F10 during the held test.
rm -f "$folder"/I?.jpg "$folder"/I??.jpg
xdotool key F2
dismiss_error_box "the error box of the missing question"
end_with_f10
no_new_files
