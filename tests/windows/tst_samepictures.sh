#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's pictures are the same bytes on both systems: the sample set as the Windows
# zarnivo-set.exe drew it under Wine (scripts/windows, into the Windows build's sample/) equals,
# file for file and byte for byte, the set the Linux zarnivo-set draws from the same text.
#   tst_samepictures.sh LINUX_ZARNIVO_SET WINDOWS_BUILD SAMPLE_SOURCE
set -euo pipefail
linux_set=$(realpath "$1")
windows_sample="$(realpath "$2")/sample"
source_text=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$linux_set" --force "$source_text" "$work/linux" >/dev/null
drawn=0
differing=()
for picture in "$work"/linux/*.jpg; do
    name=$(basename "$picture")
    drawn=$((drawn + 1))
    if [ ! -f "$windows_sample/$name" ]; then
        differing+=("$name (missing)")
    elif ! cmp -s "$picture" "$windows_sample/$name"; then
        differing+=("$name")
    fi
done
[ "$drawn" -ge 240 ] || { echo "FAIL: the Linux zarnivo-set drew $drawn pictures" >&2; exit 1; }
if [ ${#differing[@]} -gt 0 ]; then
    echo "FAIL: ${#differing[@]} of $drawn pictures differ between Linux and Windows:" >&2
    printf '  %s\n' "${differing[@]:0:20}" >&2
    exit 1
fi
echo "all $drawn pictures of the sample set are the same bytes on Linux and on Windows"
