#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what a desktop gets from an installation, and the Debian packages:
#   tst_package.sh install BUILD   `cmake --install BUILD --prefix` a scratch folder
#   tst_package.sh deb BUILD       the source and binary packages, built by dpkg-buildpackage in a
#                                  clean Debian root from the declared build dependencies alone,
#                                  twice, in two folders: the two builds must be byte-identical, and
#                                  lintian must find no error and no warning; the packages are
#                                  left in BUILD/package/
#   tst_package.sh apt BUILD       those packages installed with `sudo apt install` by a user of
#                                  a fresh root: each program started, the question-set type
#                                  opening the editor and no other type claimed, and a purge
#                                  leaving nothing behind
# Exits 77 (skipped) when a tool it needs is missing, or, for the roots, when not run as root.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../scripts/lib/xserver.sh"
source "$here/../scripts/lib/clean-root.sh"
source "$here/../scripts/lib/source-tree.sh"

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
roots=()
cleanup() {
    stop_program_window
    local root
    for root in "${roots[@]}"; do
        clean_root_remove "$root"
    done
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
    for size in 16 22 24 32 48 64 128 256; do
        icon=$root$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
        [ -f "$icon" ] || fail "no ${size}x${size} icon $id"
        [ "$(pngSize "$icon")" = "${size}x${size}" ] ||
            fail "the ${size}x${size} icon $id is $(pngSize "$icon")"
    done
    icon=$root$prefix/share/icons/hicolor/scalable/apps/$id.svg
    grep -q '<svg' "$icon" 2>/dev/null || fail "no scalable icon $id"
}

# The question-set type under ROOT and PREFIX: *.zarnivo and a set without the suffix are of
# it, a plain text is not, and the editor's menu entry claims that type alone.
checkQuestionSetType() {
    local root=$1 prefix=$2 mime=$scratch/mime file expected
    [ -f "$root$prefix/share/mime/packages/zarnivo.xml" ] || fail "no question-set type installed"
    grep -qx 'MimeType=text/x-zarnivo;' "$root$prefix/share/applications/$editorId.desktop" ||
        fail "the editor claims $(grep '^MimeType=' "$root$prefix/share/applications/$editorId.desktop")"
    command -v update-mime-database >/dev/null && command -v gio >/dev/null || return 0
    mkdir -p "$mime/mime/packages" "$mime/files"
    cp /usr/share/mime/packages/freedesktop.org.xml "$root$prefix/share/mime/packages/zarnivo.xml" \
        "$mime/mime/packages/"
    update-mime-database "$mime/mime" 2>/dev/null
    cp "$here/../examples/reduction-formulas.txt" "$mime/files/algebra.zarnivo"
    cp "$here/../examples/reduction-formulas.txt" "$mime/files/algebra"
    printf 'Q: sin 30deg\n' >"$mime/files/first-line"
    printf 'Notes\nQ: not a set\n' >"$mime/files/notes"
    cp "$here/../examples/reduction-formulas.txt" "$mime/files/algebra.txt"
    for file in algebra.zarnivo:text/x-zarnivo algebra:text/x-zarnivo first-line:text/x-zarnivo \
        notes:text/plain algebra.txt:text/plain; do
        expected=${file#*:}
        file=${file%%:*}
        [ "$(XDG_DATA_HOME=$mime/none XDG_DATA_DIRS=$mime gio info -a standard::content-type \
            "$mime/files/$file" | sed -n 's/.*content-type: //p')" = "$expected" ] ||
            fail "$file is not of the type $expected"
    done
}

# The files of an installation under ROOT whose prefix, as the installed files see it, is PREFIX.
# PROGRAMS are the installation's programs: each needs its manual page.
checkInstalledFiles() {
    local root=$1 prefix=$2 tool program docs
    shift 2
    for tool in zarnivo zarnivo-editor zarnivo-set zarnivo-check; do
        [ -x "$root$prefix/bin/$tool" ] || fail "$prefix/bin/$tool is not installed"
    done
    for program in "$@"; do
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
    checkQuestionSetType "$root" "$prefix"

    [ -f "$root$prefix/share/metainfo/$appId.metainfo.xml" ] || fail "no AppStream metainfo"
    # The tree, not the file alone: the metainfo must also find the menu entry it launches.
    appstreamcli validate-tree --no-net "$root$prefix" ||
        fail "the AppStream metainfo does not validate"

    "$root$prefix/bin/zarnivo-check" "$root$prefix/share/zarnivo/sample" ||
        fail "the installed sample test is incomplete"
    # The sample texts, in the question sets' own type, are sets that zarnivo-set draws.
    for text in reduction-formulas abbreviated-multiplication; do
        "$root$prefix/bin/zarnivo-set" "$root$prefix/share/zarnivo/examples/$text.zarnivo" \
            "$scratch/drawn-$text" >"$scratch/set.log" 2>&1 ||
            fail "the installed sample text $text does not draw: $(cat "$scratch/set.log")"
    done
}

checkInstall() {
    need cmake desktop-file-validate appstreamcli man
    cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" ||
        fail "cmake --install failed: $(cat "$scratch/install.log")"
    checkInstalledFiles "" "$scratch/prefix" "$scratch/prefix"/bin/*
}

# True when the comma-separated Depends field names PACKAGE, with or without a version.
dependsOn() {
    tr ',' '\n' <<<"$1" | sed 's/(.*)//; s/ //g' | grep -qxF "$2"
}

packages=$build/package
cache=$build/package-roots
version=
architecture=

needRoots() {
    [ "$(id -u)" -eq 0 ] || skip "the clean Debian roots need root (CI runs as root)"
    need debootstrap chroot dpkg-parsechangelog
    version=$(dpkg-parsechangelog -l "$here/../debian/changelog" --show-field Version)
    architecture=$(dpkg --print-architecture)
}

# Builds the packages in ROOT's folder FOLDER as the user "builder", with the umask, time zone
# and locale given, so that the two builds differ in all that a build must not depend on.
buildIn() {
    local root=$1 folder=$2 settings=$3
    mkdir -p "$root$folder"
    copy_source_tree "$root$folder/zarnivo-$version"
    as_user_in_root "$root" builder true
    in_root "$root" chown -R builder:builder "$folder"
    local log=$cache/build-$(basename "$folder").log
    as_user_in_root "$root" builder "$settings; cd $folder/zarnivo-$version &&
        dpkg-buildpackage --no-sign" >"$log" 2>&1 ||
        fail "dpkg-buildpackage in $folder failed (all of it in $log): $(grep -m 1 -A 12 \
            -E 'CMake Error|error:|FAILED' "$log") ... $(tail -n 10 "$log")"
}

# Names the files that differ between two unpacked packages, for the failure's message.
differences() {
    local first=$1 second=$2
    mkdir -p "$scratch/first" "$scratch/second"
    dpkg-deb -R "$first" "$scratch/first" && dpkg-deb -R "$second" "$scratch/second"
    diff -rq "$scratch/first" "$scratch/second" | head -n 10
    rm -rf "$scratch/first" "$scratch/second"
}

checkDeb() {
    needRoots
    need lintian dpkg-deb
    local root=$cache/build-root deb second depends package
    roots+=("$root")
    clean_root_new "$cache" "$root" || fail "no clean root could be made"
    # Exactly the declared build dependencies (and build-essential, which Debian takes as given).
    mkdir -p "$root/build"
    copy_source_tree "$root/build/zarnivo"
    in_root "$root" apt-get build-dep -y -qq --no-install-recommends /build/zarnivo \
        >"$scratch/build-dep.log" 2>&1 ||
        fail "the build dependencies do not install: $(tail -n 20 "$scratch/build-dep.log")"
    buildIn "$root" /build/first "umask 022; export TZ=UTC LC_ALL=C.UTF-8"
    buildIn "$root" /build/second/deeper "umask 002; export TZ=XST-14 LC_ALL=C"

    rm -rf "$packages"
    mkdir -p "$packages"
    cp "$root"/build/first/zarnivo*_"$version"* "$packages/"
    local debs=("$packages"/*.deb)
    [ ${#debs[@]} -ge 4 ] || fail "dpkg-buildpackage made ${#debs[@]} packages: ${debs[*]}"
    for package in zarnivo zarnivo-tools zarnivo-dbgsym zarnivo-tools-dbgsym; do
        [ -f "$packages/${package}_${version}_$architecture.deb" ] || fail "no package $package"
    done
    [ -f "$packages/zarnivo-data_${version}_all.deb" ] || fail "no package zarnivo-data"

    for deb in "$root"/build/first/*.deb "$root"/build/first/*.tar.*; do
        second=$root/build/second/deeper/$(basename "$deb")
        cmp -s "$deb" "$second" ||
            fail "two builds of one source differ in $(basename "$deb"): $(differences "$deb" "$second")"
    done

    # Errors and warnings fail; lintian's informational tags do not.
    lintian --fail-on error,warning "$packages/zarnivo_${version}_$architecture.changes" ||
        fail "lintian finds fault with the packages"

    depends=$(dpkg-deb -f "$packages/zarnivo_${version}_$architecture.deb" Depends)
    for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo \
        fonts-liberation2 fonts-dejavu-core qt6-translations-l10n zarnivo-data; do
        dependsOn "$depends" "$package" || fail "zarnivo's Depends lacks $package: $depends"
    done
    depends=$(dpkg-deb -f "$packages/zarnivo-tools_${version}_$architecture.deb" Depends)
    for package in libqt6widgets6 libjpeg62-turbo fonts-liberation2 fonts-texgyre-math \
        fonts-dejavu-core qt6-translations-l10n libqt6svg6 libhunspell-1.7-0 hunspell-uk \
        zarnivo-data; do
        dependsOn "$depends" "$package" || fail "zarnivo-tools' Depends lacks $package: $depends"
    done
}

# Every path of ROOT that a package may own, for comparing before and after.
rootFiles() {
    (cd "$1" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./sys -o -path ./run \
        -o -path ./tmp -o -path ./var -o -path ./home -o -path ./root \) -prune -o -print |
        sort)
}

# Starts the launcher, COMMAND..., under a fresh X server, checks the program's working folder,
# ends it with F10.
checkStartsAndEnds() {
    local root=$1 prefix=$2 program status=0
    shift 2
    start_program_window "$scratch" "$@" || fail "$xserver_failure: $(cat "$scratch/program.log")"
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

checkApt() {
    needRoots
    need Xvfb xdpyinfo xdotool desktop-file-validate appstreamcli man
    [ -f "$packages/zarnivo_${version}_$architecture.changes" ] ||
        skip "no packages in $packages: tst_package_deb makes them"
    local root=$cache/install-root before after default
    roots+=("$root")
    clean_root_new "$cache" "$root" || fail "no clean root could be made"
    # A user who may use sudo, what a desktop's file manager opens files with, and what the
    # packages depend on, so that a purge can be held to leave the root as it found it.
    in_root "$root" apt-get install -y -qq sudo xdg-utils $(for deb in "$packages"/*.deb; do
        dpkg-deb -f "$deb" Depends
    done | tr ',' '\n' | sed 's/(.*)//; s/|.*//; s/ //g' | grep -v '^zarnivo' | sort -u) \
        >"$scratch/apt.log" 2>&1 ||
        fail "sudo, xdg-utils and the dependencies do not install: $(tail -n 20 "$scratch/apt.log")"
    as_user_in_root "$root" teacher true
    echo 'teacher ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/teacher"
    echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"
    mkdir -p "$root/home/teacher/packages"
    cp "$packages"/zarnivo{,-tools}_"${version}_$architecture.deb" \
        "$packages/zarnivo-data_${version}_all.deb" "$root/home/teacher/packages/"
    default=$(as_user_in_root "$root" teacher "xdg-mime query default text/plain")
    rootFiles "$root" >"$scratch/before"

    as_user_in_root "$root" teacher "sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        ./packages/zarnivo_${version}_$architecture.deb \
        ./packages/zarnivo-tools_${version}_$architecture.deb \
        ./packages/zarnivo-data_${version}_all.deb" >"$scratch/apt.log" 2>&1 ||
        fail "sudo apt install of the packages failed: $(tail -n 20 "$scratch/apt.log")"
    checkInstalledFiles "$root" /usr $(for deb in "$packages"/*.deb; do dpkg-deb -c "$deb"; done |
        awk '$6 ~ "^./usr/bin/." { print substr($6, 2) }')

    [ "$(as_user_in_root "$root" teacher "xdg-mime query default text/plain")" = "$default" ] ||
        fail "installing the packages changed the default application of text/plain"
    [ "$(as_user_in_root "$root" teacher "xdg-mime query default text/x-zarnivo")" = \
        "$editorId.desktop" ] || fail "a question-set text does not open in the editor"

    installRoot=$root
    checkStartsAndEnds "$root" /usr onTeachersDesktop /usr/libexec/zarnivo/zarnivo-sample
    checkOpensInTheEditor "$root"
    as_user_in_root "$root" teacher "zarnivo-set /usr/share/zarnivo/examples/reduction-formulas.zarnivo \
        algebra && zarnivo-check algebra" >"$scratch/tools.log" 2>&1 ||
        fail "the teacher's tools do not make a test: $(cat "$scratch/tools.log")"

    as_user_in_root "$root" teacher "sudo DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq \
        zarnivo zarnivo-tools zarnivo-data" >"$scratch/apt.log" 2>&1 ||
        fail "purging the packages failed: $(tail -n 20 "$scratch/apt.log")"
    rootFiles "$root" >"$scratch/after"
    diff "$scratch/before" "$scratch/after" >"$scratch/left" ||
        fail "the purge left the root changed: $(head -n 20 "$scratch/left")"
}

# Runs COMMAND in the install root as its user, on the X server that start_program_window has
# just started; the process becomes COMMAND, so that its id is the program's.
onTeachersDesktop() {
    exec chroot --userspec="$(user_ids_in_root "$installRoot" teacher)" "$installRoot" \
        /usr/bin/env -i HOME=/home/teacher PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" \
        QT_QPA_PLATFORM=xcb "$@"
}

# A question-set file opened as a file manager opens it, with xdg-open, comes up in the editor
# with that file; Ctrl+Q closes it.
checkOpensInTheEditor() {
    local root=$1
    cp "$here/../examples/abbreviated-multiplication.txt" "$root/home/teacher/powers.zarnivo"
    program_title='^powers\.zarnivo — ' start_program_window "$scratch" onTeachersDesktop \
        xdg-open /home/teacher/powers.zarnivo ||
        fail "xdg-open did not bring up the editor with the file: $xserver_failure: $(cat "$scratch/program.log")"
    xdotool windowfocus --sync "$program_window" key ctrl+q
    stop_program_window
}

case $mode in
install) checkInstall ;;
deb) checkDeb ;;
apt) checkApt ;;
*) fail "unknown mode $mode" ;;
esac
echo "PASSED: $mode"
