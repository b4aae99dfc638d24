# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by what runs the Windows build under Wine (scripts/windows, the tests under Wine).
#
#   wine_prefix FOLDER
#       Makes FOLDER a 64-bit Wine prefix once, quietly, that says it is Windows 10 (the oldest the
#       programs run on), with Arial and MS Sans Serif answered by Liberation Sans
#       (metric-compatible; Wine has neither), and exports WINEPREFIX, WINEDEBUG and
#       WINEDLLOVERRIDES (no Mono or Gecko installer dialogs).
#   wine_libraries QT_PREFIX
#       Exports WINEPATH so that programs of a build folder find Qt's and MinGW's libraries where
#       they were built, without copies (the build folder's qt.conf names Qt's plugins).
#   wine_stop
#       Ends the prefix's Wine processes and waits for them: a prefix keeps its desktop on the
#       display it was started on, and the next programs would wait on a display gone.
#   wine_path PATH
#       Prints PATH as a Windows path (Z:\...).
# Wine needs an X display even for programs that draw offscreen: start one first (xserver.sh).

wine_prefix() {
    local folder=$1
    mkdir -p "$folder"
    export WINEPREFIX
    WINEPREFIX=$(cd "$folder" && pwd)
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    [ -f "$WINEPREFIX/.zarnivo-ready" ] && return 0
    wineboot --init >"$WINEPREFIX/wineboot.log" 2>&1 || return 1
    wine winecfg /v win10 >>"$WINEPREFIX/wineboot.log" 2>&1 || return 1
    local face
    for face in Arial "MS Sans Serif"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ \
            /d "Liberation Sans" /f >>"$WINEPREFIX/wineboot.log" 2>&1 || return 1
    done
    wineserver -w
    touch "$WINEPREFIX/.zarnivo-ready"
}

wine_path() {
    winepath -w "$1" 2>/dev/null
}

wine_libraries() {
    local qt=$1 runtime
    runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
    local threads
    threads=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
    export WINEPATH
    WINEPATH="$(wine_path "$qt/bin");$(wine_path "$runtime");$(wine_path "$threads")"
}

wine_stop() {
    [ -n "${WINEPREFIX-}" ] || return 0
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}
