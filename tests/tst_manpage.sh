#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a manual page:
#   tst_manpage.sh PAGE            man formats it without a warning, as lintian asks
#   tst_manpage.sh PAGE PROGRAM    and it names exactly the options that PROGRAM --help lists,
#                                  and the arguments of its usage line
# Exits 77 (skipped) when man is missing.
set -euo pipefail
page=${1:?manual page}
program=${2-}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
command -v man >/dev/null || { echo "SKIPPED: man is not installed (scripts/deps installs it)"; exit 77; }

export LC_ALL=C.UTF-8 MANWIDTH=80
warnings=$(MANROFFSEQ='' man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
    fail "man cannot format $page: $warnings"
[ -z "$warnings" ] || fail "man warns about $page: $warnings"
text=$(man -l "$page" 2>/dev/null | col -b)
grep -q '^NAME' <<<"$text" || fail "$page has no NAME section"

if [ -n "$program" ]; then
    help=$("$program" --help)
    # The options: every "-x" and "--word" at the start of an entry of the help's option list.
    helpOptions=$(sed -n 's/^ \{1,\}\(-[^ ].*\)/\1/p' <<<"$help" | sed 's/  .*//' |
        grep -o -- '--\?[A-Za-z][A-Za-z-]*' | sort -u)
    pageOptions=$(sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$text" | sed -n 's/^ \{1,\}\(-[^ ].*\)/\1/p' |
        sed 's/  .*//' | grep -o -- '--\?[A-Za-z][A-Za-z-]*' | sort -u)
    [ -n "$helpOptions" ] || fail "no options found in $program --help"
    [ "$helpOptions" = "$pageOptions" ] ||
        fail "$page gives the options $(echo $pageOptions), $program --help $(echo $helpOptions)"
    # The arguments, named after "[options]" in the usage line, in the synopsis.
    synopsis=$(sed -n '/^SYNOPSIS/,/^[A-Z]/p' <<<"$text")
    for argument in $(sed -n 's/^Usage: [^ ]* \(\[options\] \)\{0,1\}//p' <<<"$help"); do
        argument=${argument//[][]/}
        grep -qw -- "$argument" <<<"$synopsis" || fail "the synopsis of $page lacks '$argument'"
    done
fi
echo "PASSED: $page"
