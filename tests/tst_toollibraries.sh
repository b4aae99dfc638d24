#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's command-line tools read and draw pictures without the widget library, and the
# editor, which has widgets of its own, carries none of the pupil's windows:
#   tst_toollibraries.sh EDITOR TOOL...
set -euo pipefail
editor="$1"
shift
status=0
for program in "$@"; do
    if ldd "$program" | grep 'libQt6Widgets' >/dev/null; then
        echo "FAIL: $(basename "$program") links libQt6Widgets"
        status=1
    fi
done
if nm -C "$editor" | grep -E '\b(TF1|THelp|TPro)::' >/dev/null; then
    echo "FAIL: $(basename "$editor") holds code of the pupil's windows"
    status=1
fi
exit "$status"
