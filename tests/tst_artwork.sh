#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed built-in pictures are what their generator draws now: draws them all into a
# scratch folder and compares them byte for byte with the pictures in the tree, both ways.
#   tst_artwork.sh GENERATOR SOURCE-TREE
set -euo pipefail
generator=${1:?the zarnivo-artwork program}
tree=$(cd "${2:?the source tree}" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/src/assets" "$scratch/data/icons" "$scratch/examples" "$scratch/docs"
QT_QPA_PLATFORM=offscreen "$generator" "$scratch/src/assets" "$scratch/data/icons" \
    "$scratch/examples" "$scratch/docs"

status=0
for folder in src/assets data/icons examples docs; do
    for drawn in "$scratch/$folder"/*; do
        if ! cmp -s "$drawn" "$tree/$folder/${drawn##*/}"; then
            echo "FAIL: $folder/${drawn##*/} is not what tools/artwork draws now"
            status=1
        fi
    done
    for committed in "$tree/$folder"/*.{jpg,png,bmp}; do
        [ -e "$committed" ] || continue
        if [ ! -e "$scratch/$folder/${committed##*/}" ]; then
            echo "FAIL: $folder/${committed##*/} is a picture tools/artwork no longer draws"
            status=1
        fi
    done
done
if [ "$status" -ne 0 ]; then
    echo "tools/artwork/regenerate draws them again"
fi
exit "$status"
