#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer as a school administrator deploys it, in a fresh Wine prefix each time:
# installed silently (/S) for all users and then for the current user alone, the program started
# from its Start-menu entry (it opens the sample test: its window comes up without an error box),
# and uninstalled silently, with nothing of it left: no file, no menu entry, no registry key.
#   tst_installer.sh SETUP.EXE
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../scripts/lib/xserver.sh"
source "$here/../../scripts/lib/wine.sh"
source "$here/../realwindow/driving.sh"
source "$here/../realwindow/pupilwindow.sh"
setup=$(realpath "$1")
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarnivo'
user_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarnivo'

need_x_tools Xvfb xdpyinfo xdotool wine
make_scratch
trap 'wine_stop; stop_program_window; rm -rf "$work"' EXIT
start_xserver "$work" || fail "$xserver_failure"

unix() { winepath -u "$1" 2>/dev/null; }
registered() { wine reg query "$1" /v DisplayName >/dev/null 2>&1; }

# check_install MODE_OPTION REGISTRY_KEY PROGRAMS_FOLDER MENU_FOLDER
check_install() {
    local option=$1 registry=$2 programs menu
    wine_stop
    rm -rf "$work/prefix"
    wine_prefix "$work/prefix" || fail "cannot make a Wine prefix"
    programs=$(unix "$3")
    menu="$(unix "$4")/Зарніво"
    wine "$setup" /S "$option" >"$work/setup.log" 2>&1 || fail "the installer failed ($option)"
    wineserver -w
    [ -f "$programs/Zarnivo/zarnivo.exe" ] || fail "$option: no zarnivo.exe in $programs/Zarnivo"
    [ -f "$programs/Zarnivo/sample/I1.jpg" ] || fail "$option: no sample test"
    [ -f "$programs/Zarnivo/examples/reduction-formulas.zarnivo" ] || fail "$option: no sample texts"
    [ -f "$menu/Зарніво — тест-приклад.lnk" ] || fail "$option: no menu entry in $menu"
    [ -f "$menu/Редактор тестів Зарніво.lnk" ] || fail "$option: no editor's menu entry"
    registered "$registry" || fail "$option: no uninstaller registered under $registry"
    echo "$option: installed into $3\\Zarnivo, with its menu entries and its uninstaller"

    # The menu entry starts the program in the sample's folder: no picture is missing.
    wine start /unix "$menu/Зарніво — тест-приклад.lnk" 2>"$work/program.log"
    wait_for "the program's window" '[ "$(window_count)" = 1 ]'
    sleep 2
    [ "$(window_count)" = 1 ] || fail "$option: an error box at the start: the sample is not found"
    xdotool key F10
    wait_for "the program to end" '[ "$(window_count)" = 0 ]'
    echo "$option: the menu entry starts the sample test"

    wine "$programs/Zarnivo/uninstall.exe" /S >>"$work/setup.log" 2>&1 ||
        fail "$option: the uninstaller failed"
    # The uninstaller runs on from a copy of itself, which removes the folder.
    wait_for "the uninstaller to remove the folder" '[ ! -e "$programs/Zarnivo" ]'
    wineserver -w
    [ ! -e "$menu" ] || fail "$option: the menu folder is left: $(ls "$menu")"
    ! registered "$registry" || fail "$option: the uninstaller is still registered"
    echo "$option: uninstalled, nothing left"
}

check_install /AllUsers "$key" 'C:\Program Files' 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
check_install /CurrentUser "$user_key" "$(wine_stop; wine_prefix "$work/prefix" && wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')\\Programs" \
    "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs"
