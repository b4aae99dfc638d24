#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what a desktop gets from an installation of a built tree:
#   tst_package.sh install BUILD   `cmake --install BUILD --prefix` a scratch folder
#   tst_package.sh deb BUILD       the Debian package of scripts/package (made in BUILD/package),
#                                  lintian's verdict on it, its dependencies, and, unpacked into a
#                                  scratch root, the installed program started under Xvfb and
#                                  ended with F10
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../scripts/lib/xserver.sh"

mode=${1:?mode: install or deb}
build=$(cd "${2:?build folder}" && pwd)
appId=ua.zarnivo.zarnivo
editorId=ua.zarnivo.zarnivo-editor

skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps installs it)"
    done
}

scratch=$(mktemp -d)
cleanup() {
    stop_program_window
    rm -rf "$scratch"
}
trap cleanup EXIT

# Width and height of a PNG, from its IHDR chunk.
pngSize() {
    local w h
    w=$(od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
    h=$(od -An -tu1 -j20 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
    echo "${w}x${h}"
}

# The menu entry ID of an installation under ROOT with prefix PREFIX: valid, named in Ukrainian,
# under Education, starting COMMAND, with its icon at every size.
checkMenuEntry() {
    local root=$1 prefix=$2 id=$3 command=$4 entry program size icon
    entry=$root$prefix/share/applications/$id.desktop
    [ -f "$entry" ] || fail "no menu entry $prefix/share/applications/$id.desktop"
    desktop-file-validate "$entry" || fail "the menu entry $id does not validate"
    grep -qx 'Name\[uk\]=.*' "$entry" || fail "the menu entry $id has no Ukrainian name"
    grep -qx 'Categories=\(.*;\)*Education;.*' "$entry" || fail "the menu entry $id is not in Education"
    [ "$(sed -n 's/^Exec=//p' "$entry")" = "$command" ] ||
        fail "the menu entry $id starts '$(sed -n 's/^Exec=//p' "$entry")', not '$command'"
    program=${command%% *}
    [ -x "$root$program" ] || fail "the menu entry's program $program is not installed"

    grep -qx "Icon=$id" "$entry" || fail "the menu entry does not name the icon $id"
    for size in 32 48 64 128 256; do
        icon=$root$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
        [ -f "$icon" ] || fail "no ${size}x${size} icon $id"
        [ "$(pngSize "$icon")" = "${size}x${size}" ] ||
            fail "the ${size}x${size} icon $id is $(pngSize "$icon")"
    done
}

# The files of an installation under ROOT whose prefix, as the installed files see it, is PREFIX.
checkInstalledFiles() {
    local root=$1 prefix=$2 tool program docs
    for tool in zarnivo zarnivo-editor zarnivo-set zarnivo-check; do
        [ -x "$root$prefix/bin/$tool" ] || fail "$prefix/bin/$tool is not installed"
    done
    for program in "$root$prefix"/bin/*; do
        tool=$(basename "$program")
        "$here/tst_manpage.sh" "$root$prefix/share/man/man1/$tool.1.gz" >/dev/null ||
            fail "$tool has no manual page in $prefix/share/man/man1 that man can format"
    done
    docs=$root$prefix/share/doc/zarnivo
    head -n 1 "$docs/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "no machine-readable copyright in $prefix/share/doc/zarnivo"
    gzip -dc "$docs/changelog.gz" | head -n 1 | grep -q '^zarnivo (' ||
        fail "no changelog.gz in $prefix/share/doc/zarnivo"

    checkMenuEntry "$root" "$prefix" "$appId" "$prefix/libexec/zarnivo/zarnivo-sample"
    checkMenuEntry "$root" "$prefix" "$editorId" "$prefix/bin/zarnivo-editor %f"

    [ -f "$root$prefix/share/metainfo/$appId.metainfo.xml" ] || fail "no AppStream metainfo"
    # The tree, not the file alone: the metainfo must also find the menu entry it launches.
    appstreamcli validate-tree --no-net "$root$prefix" ||
        fail "the AppStream metainfo does not validate"

    "$root$prefix/bin/zarnivo-check" "$root$prefix/share/zarnivo/sample" ||
        fail "the installed sample test is incomplete"
}

# Starts the launcher under a fresh X server, checks the program's working folder, ends it with F10.
checkStartsAndEnds() {
    local root=$1 prefix=$2 program status=0
    start_program_window "$scratch" "$root$prefix/libexec/zarnivo/zarnivo-sample" ||
        fail "$xserver_failure: $(cat "$scratch/program.log")"
    program=$program_pid
    [ "$(readlink "/proc/$program/cwd")" = "$root$prefix/share/zarnivo/sample" ] ||
        fail "the program runs in $(readlink "/proc/$program/cwd"), not the sample test's folder"

    xdotool windowfocus --sync "$program_window"
    xdotool key F10
    for _ in $(seq 100); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program" 2>/dev/null && fail "F10 did not end the program"
    program_pid=
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$scratch/program.log")"
}

checkInstall() {
    need cmake desktop-file-validate appstreamcli man
    cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" ||
        fail "cmake --install failed: $(cat "$scratch/install.log")"
    checkInstalledFiles "" "$scratch/prefix"
}

# True when the comma-separated Depends field names PACKAGE, with or without a version.
dependsOn() {
    tr ',' '\n' <<<"$1" | sed 's/(.*)//; s/ //g' | grep -qxF "$2"
}

checkDeb() {
    need cpack dpkg-deb dpkg-shlibdeps dpkg-buildflags desktop-file-validate appstreamcli man \
        lintian Xvfb xdpyinfo xdotool
    local deb depends package
    deb=$("$here/../scripts/package" "$build/package" 2>"$scratch/package.log" | tail -n 1) ||
        fail "scripts/package failed: $(tail -n 30 "$scratch/package.log")"
    [ -f "$deb" ] || fail "scripts/package made no .deb"
    # Errors and warnings fail; lintian's informational tags do not.
    lintian --fail-on error,warning "$deb" || fail "lintian finds fault with the package"

    depends=$(dpkg-deb -f "$deb" Depends)
    for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo \
        fonts-liberation2 fonts-texgyre-math fonts-dejavu-core qt6-translations-l10n libqt6svg6; do
        dependsOn "$depends" "$package" || fail "Depends lacks $package: $depends"
    done

    dpkg-deb -x "$deb" "$scratch/root"
    checkInstalledFiles "$scratch/root" /usr
    checkStartsAndEnds "$scratch/root" /usr
}

case $mode in
install) checkInstall ;;
deb) checkDeb ;;
*) fail "unknown mode $mode" ;;
esac
echo "PASSED: $mode"
