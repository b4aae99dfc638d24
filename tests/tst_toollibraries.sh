#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's tools read and draw pictures without the widget library:
#   tst_toollibraries.sh PROGRAM...
set -euo pipefail
status=0
for program in "$@"; do
    if ldd "$program" | grep -q 'libQt6Widgets'; then
        echo "FAIL: $(basename "$program") links libQt6Widgets"
        status=1
    fi
done
exit "$status"
