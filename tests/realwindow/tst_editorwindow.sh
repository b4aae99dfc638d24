#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real editor in a real X server, driven from outside as a teacher would: it opens the
# sample text and shows question 1 and its seven answers, read off the screen against the
# pictures zarnivo-set draws; Ctrl+Shift+S opens the save dialog; Ctrl+E saves the test into a
# new folder typed in the file dialog, which makes it, and shows the check's verdict; the folder
# holds what zarnivo-set draws, byte for byte, passes zarnivo-check, and the test program started
# in it shows its title banner on a click and one of its questions after F2.
#   tst_editorwindow.sh ZARNIVO_EDITOR ZARNIVO ZARNIVO_SET ZARNIVO_CHECK SAMPLE_SOURCE
# Exits 77 (skipped) where the X tools are absent; scripts/deps installs them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xserver.sh"
source "$(dirname "${BASH_SOURCE[0]}")/driving.sh"
editor="$(realpath "$1")"
zarnivo="$(realpath "$2")"
zarnivo_set="$(realpath "$3")"
zarnivo_check="$(realpath "$4")"
sample_source="$(realpath "$5")"

need_x_tools Xvfb xdpyinfo xdotool import convert compare
# A screen with room for the pictures at their real size beside the text.
xserver_screen=1280x1024
make_scratch

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }

# The bounding box (WxH+X+Y) of the pixels of one colour in a picture, JPEG noise allowed.
colour_box() {
    convert "$1" -fuzz 6% -fill black +opaque "$2" -fill white -opaque "$2" -format '%@' info:
}

# How far the WxH+X+Y part of the screenshot is from the picture, as a fraction (0 is equal).
distance() {
    local error
    error=$(compare -metric RMSE "$1[$2]" "$3" null: 2>&1 || true)
    error=${error#*(}
    echo "${error%)*}"
}

# Whether the picture stands on the screenshot with its top-left corner at X, Y; why_not says
# when it does not.
shown_at() {
    local shot=$1 picture=$2 x=$3 y=$4 size error
    size=$(identify -format '%wx%h' "$picture")
    error=$(distance "$shot" "$size+$x+$y" "$picture")
    awk -v e="$error" 'BEGIN { exit !(e < 0.05) }' && return 0
    why_not="$(basename "$picture") is not on screen at $x, $y (distance $error)"
    return 1
}

x_of() { sed 's/^[0-9]*x[0-9]*+\([0-9]*\)+.*/\1/' <<<"$1"; }
y_of() { sed 's/^.*+//' <<<"$1"; }
bottom_of() { local h=${1#*x}; h=${h%%+*}; echo $(($(y_of "$1") + h)); }

"$zarnivo_set" --force "$sample_source" "$work/drawn" >/dev/null
cp "$sample_source" "$work/sample.txt"

# The editor opens the text and shows question 1 beside it.
program_title='Редактор тестів Zarnivo'
start_program_window "$work" "$editor" "$work/sample.txt" || fail "$xserver_failure"
editor_window=$program_window
# Whether question 1 and its seven answers stand on the screen, each where the frames of its
# colour put it: purple is only in the question's frame, dark red only in the answers' frames.
preview_shown() {
    import -window root "$work/editor.png"
    question_box=$(colour_box "$work/editor.png" '#800080')
    answers_box=$(colour_box "$work/editor.png" '#800000')
    if [ "${question_box%%x*}" = 0 ] || [ "${answers_box%%x*}" = 0 ]; then
        why_not="no question or no answers on screen"
        return 1
    fi
    question_own=$(colour_box "$work/drawn/I1.jpg" '#800080')
    qx=$(($(x_of "$question_box") - $(x_of "$question_own")))
    qy=$(($(y_of "$question_box") - $(y_of "$question_own")))
    shown_at "$work/editor.png" "$work/drawn/I1.jpg" "$qx" "$qy" || return 1
    first_own=$(colour_box "$work/drawn/I1z1.jpg" '#800000')
    last_own=$(colour_box "$work/drawn/I1z7.jpg" '#800000')
    ax=$(($(x_of "$answers_box") - $(x_of "$first_own")))
    first=$(($(y_of "$answers_box") - $(y_of "$first_own")))
    last=$(($(bottom_of "$answers_box") - $(bottom_of "$last_own")))
    local k
    for k in $(seq 7); do
        shown_at "$work/editor.png" "$work/drawn/I1z$k.jpg" "$ax" \
            $((first + (last - first) * (k - 1) / 6)) || return 1
    done
}
wait_for "question 1 and its seven answers" preview_shown
echo "question 1 and its seven answers shown at $qx, $qy and $ax, $first"

# Ctrl+Shift+S opens the save dialog on any desktop; Escape leaves it.
xdotool windowfocus --sync "$editor_window"
xdotool key ctrl+shift+s
wait_for "the save dialog" '[ -n "$(window_named "Зберегти текст тесту")" ]'
save_dialog=$(window_named "Зберегти текст тесту")
wait_for "the save dialog to take the keyboard" \
    '[ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$save_dialog" ]'
xdotool key Escape
wait_for "the save dialog to close" '[ -z "$(window_named "Зберегти текст тесту")" ]'
echo "Ctrl+Shift+S opens the save dialog"

# Ctrl+E: a folder that does not exist yet is typed in the file dialog, which makes it; then the
# verdict is shown.
xdotool windowfocus --sync "$editor_window"
xdotool key ctrl+e
wait_for "the folder dialog" '[ -n "$(window_named "Тека для малюнків тесту")" ]'
dialog=$(window_named "Тека для малюнків тесту")
wait_for "the folder dialog to take the keyboard" \
    '[ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$dialog" ]'
xdotool type --delay 20 "$work/saved"
xdotool key Return
# A folder typed in full may only be entered by the first Return; the second chooses it.
if ! within 1 '[ -z "$(window_named "Тека для малюнків тесту")" ]'; then
    xdotool key Return
fi
wait_for "the verdict" '[ -n "$(window_named "Тест збережено")" ]'
xdotool key Return
wait_for "the verdict to close" '[ -z "$(window_named "Тест збережено")" ]'
# The 240 question pictures and the two artwork pictures, which the folder had none of.
[ "$(ls "$work/saved" | grep -c '\.jpg$')" = 242 ] || fail "$(ls "$work/saved" | wc -l) files saved"
"$zarnivo_check" "$work/saved" >/dev/null || fail "zarnivo-check does not accept the saved folder"
for file in "$work"/drawn/*.jpg; do
    cmp -s "$file" "$work/saved/$(basename "$file")" ||
        fail "the saved $(basename "$file") differs from what zarnivo-set draws"
done
echo "saved a folder that zarnivo-check accepts, byte for byte as zarnivo-set draws it"
stop_program_window

# The test program in the saved folder shows one of its questions.
program_title='^Zarnivo$'
start_program_window "$work" env -C "$work/saved" "$zarnivo" || fail "$xserver_failure"
eval "$(xdotool getwindowgeometry --shell "$program_window")"
menu=$((HEIGHT - 526))
wait_for "the test program to take the keyboard" \
    '[ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$program_window" ]'

# A click on the title banner shows the lower banner the editor wrote, and no error box.
xdotool mousemove --window "$program_window" 400 $((menu + 130)) click 1
banner_shown() {
    import -window "$program_window" "$work/banner.png"
    local error
    error=$(distance "$work/banner.png" "785x247+1+$((260 + menu))" "$work/saved/ZasPol_Soavtor.jpg")
    awk -v e="$error" 'BEGIN { exit !(e < 0.05) }' || { why_not="distance $error"; return 1; }
}
wait_for "the lower title banner" banner_shown
[ "$(xdotool search --onlyvisible --name '^Zarnivo$' | wc -l)" = 1 ] ||
    fail "a click on the title banner brought up a second window"
echo "the title banner opens the banner the editor wrote"

xdotool key F2
# Whether the test program shows one of the saved folder's questions; sets shown to its number.
saved_question_shown() {
    import -window "$program_window" "$work/test.png"
    local n error
    for n in $(seq 30); do
        error=$(distance "$work/test.png" "513x121+136+$((40 + menu))" "$work/saved/I$n.jpg")
        if awk -v e="$error" 'BEGIN { exit !(e < 0.05) }'; then
            shown=$n
            return 0
        fi
    done
    why_not="it shows none of them"
    return 1
}
wait_for "the test program to show a question of the saved folder" saved_question_shown
echo "the test program shows question $shown of the saved folder"
echo "PASS"
