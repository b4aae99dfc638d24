# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build Debian's own source of a library (the fuzzer's instrumented
# codec, the libraries for Windows). The machine's apt sources often carry no deb-src line, and
# nothing of ours edits them: apt runs here with a configuration of its own, kept in the cache,
# whose source list is the machine's own with every deb entry turned into deb-src. apt's
# signature checks are the machine's: the keyrings the entries name, the trusted keys it has.
#
#   debian_source_version PACKAGE
#       Prints the version of PACKAGE's source that the machine's archives serve.
#   debian_source PACKAGE FOLDER
#       Fetches and unpacks that source into FOLDER (made empty first) and prints the path of the
#       unpacked tree. Fails, with apt's reason on standard error, where it cannot be had.
#
# The private configuration lives in ${XDG_CACHE_HOME:-$HOME/.cache}/zarnivo/apt, or in
# $debian_source_cache where that is set; its package lists are fetched again once a day.

debian_source_cache=${debian_source_cache:-${XDG_CACHE_HOME:-$HOME/.cache}/zarnivo/apt}

# Turns one-line entries ("deb [options] URI suite component...") into deb-src entries.
debian_source_one_line() {
    sed -n 's/^[[:space:]]*deb\(-src\)\{0,1\}[[:space:]]/deb-src /p' "$1"
}

# Turns deb822 stanzas into deb-src stanzas: "Types: deb" (alone or beside deb-src) becomes
# "Types: deb-src"; a stanza of other types is dropped. apt itself skips those with "Enabled: no".
debian_source_deb822() {
    awk '
        function flush() { if (keep) printf "%s\n", stanza; stanza = ""; keep = 0 }
        /^[[:space:]]*$/ { flush(); next }
        /^Types:/ {
            n = split(substr($0, 7), types, /[[:space:]]+/)
            for (i = 1; i <= n; ++i) if (types[i] == "deb" || types[i] == "deb-src") keep = 1
            $0 = "Types: deb-src"
        }
        { stanza = stanza $0 "\n" }
        END { flush() }
    ' "$1"
}

debian_source_configure() {
    local parts="$debian_source_cache/parts" etc
    etc=$(apt-config shell etc Dir::Etc/d | sed -n "s/^etc='\(.*\)'$/\1/p")
    etc=${etc:-/etc/apt/}
    mkdir -p "$parts" "$debian_source_cache/lists/partial" "$debian_source_cache/archives/partial"
    rm -f "$parts"/*
    local list=${etc%/}/sources.list file n=0
    [ -f "$list" ] && debian_source_one_line "$list" >"$parts/machine-$n.list" && n=$((n + 1))
    for file in "${etc%/}"/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        debian_source_one_line "$file" >"$parts/machine-$n.list" && n=$((n + 1))
    done
    for file in "${etc%/}"/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        debian_source_deb822 "$file" >"$parts/machine-$n.sources" && n=$((n + 1))
    done
    # Root's downloads run as root here: apt's own user cannot write into another user's cache.
    cat >"$debian_source_cache/apt.conf" <<EOF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$parts";
Dir::State::Lists "$debian_source_cache/lists";
Dir::Cache "$debian_source_cache";
Dir::Cache::archives "$debian_source_cache/archives";
APT::Sandbox::User "$(id -un)";
EOF
}

debian_source_apt() {
    APT_CONFIG="$debian_source_cache/apt.conf" "$@"
}

# Fetches the source indexes where they are missing or older than a day.
debian_source_update() {
    local stamp="$debian_source_cache/updated"
    if [ -f "$stamp" ] && [ -n "$(find "$stamp" -mmin -1440)" ]; then
        return 0
    fi
    debian_source_configure
    if ! debian_source_apt apt-get update -qq >"$debian_source_cache/update.log" 2>&1; then
        echo "debian-source: apt-get update with the machine's sources as deb-src failed:" >&2
        tail -n 3 "$debian_source_cache/update.log" >&2
        return 1
    fi
    touch "$stamp"
}

debian_source_version() {
    debian_source_update || return 1
    local version
    version=$(debian_source_apt apt-cache showsrc --only-source "$1" 2>/dev/null |
        sed -n 's/^Version: //p' | sort -V | tail -n 1)
    if [ -z "$version" ]; then
        echo "debian-source: the archives list no source package '$1'" >&2
        return 1
    fi
    echo "$version"
}

debian_source() {
    local package=$1 folder=$2 version log
    version=$(debian_source_version "$package") || return 1
    rm -rf "$folder" && mkdir -p "$folder"
    log="$folder/apt-get-source.log"
    if ! (cd "$folder" && debian_source_apt apt-get source -qq "$package=$version") >"$log" 2>&1; then
        echo "debian-source: apt-get source $package=$version failed:" >&2
        tail -n 3 "$log" >&2
        return 1
    fi
    find "$folder" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1
}
