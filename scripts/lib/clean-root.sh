#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the package tests: minimal Debian roots of the machine's own release, in which a
# package is built from its declared build dependencies alone, or installed as a user would.
# Needs root and debootstrap.
#
#   clean_root_new CACHE ROOT
#       Makes ROOT a fresh copy of a minimal root (debootstrap's minbase from the mirror this
#       machine's apt uses, made once into CACHE/base), with the machine's package sources, /proc
#       and /dev, and CACHE/archives as its apt cache, so that a package is downloaded once.
#   in_root ROOT COMMAND...
#       Runs COMMAND in ROOT as root, with a plain environment.
#   as_user_in_root ROOT USER COMMAND
#       Runs the shell command COMMAND in ROOT as USER, made with a home of its own when new.
#   clean_root_remove ROOT
#       Unmounts what clean_root_new mounted and removes ROOT.

clean_root_mirror() {
    local uri
    uri=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null)
    [ -n "$uri" ] || uri=$(awk '/^deb / { print $2; exit }' /etc/apt/sources.list 2>/dev/null)
    echo "$uri"
}

clean_root_base() {
    local base=$1/base release mirror
    [ -f "$base/.complete" ] && return 0
    release=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mirror=$(clean_root_mirror)
    [ -n "$release" ] && [ -n "$mirror" ] || {
        echo "clean root: no Debian release or mirror found in /etc" >&2
        return 1
    }
    rm -rf "$base"
    mkdir -p "$base"
    debootstrap --variant=minbase "$release" "$base" "$mirror" >"$1/debootstrap.log" 2>&1 || {
        echo "clean root: debootstrap failed: $(tail -n 5 "$1/debootstrap.log")" >&2
        return 1
    }
    # The machine's own sources, security updates and all.
    if ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then
        cp /etc/apt/sources.list.d/*.sources "$base/etc/apt/sources.list.d/"
        rm -f "$base/etc/apt/sources.list"
    fi
    touch "$base/.complete"
}

clean_root_new() {
    local cache=$1 root=$2
    clean_root_base "$cache" || return 1
    clean_root_remove "$root"
    cp -a "$cache/base" "$root"
    mkdir -p "$cache/archives/partial"
    mount -t proc proc "$root/proc"
    mount --bind /dev "$root/dev"
    mount --bind "$cache/archives" "$root/var/cache/apt/archives"
    # The downloads stay for the next root; the shared cache is root's alone.
    printf '%s\n' 'Binary::apt::APT::Keep-Downloaded-Packages "true";' 'APT::Sandbox::User "root";' \
        >"$root/etc/apt/apt.conf.d/50clean-root"
    in_root "$root" apt-get update -qq
}

in_root() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

as_user_in_root() {
    local root=$1 user=$2 command=$3
    in_root "$root" sh -c "id $user >/dev/null 2>&1 || useradd -m -s /bin/bash $user"
    chroot --userspec="$(user_ids_in_root "$root" "$user")" "$root" /usr/bin/env -i \
        PATH=/usr/bin:/bin HOME="/home/$user" USER="$user" LANG=C.UTF-8 \
        ${DISPLAY:+DISPLAY=$DISPLAY} bash -c "cd && $command"
}

# USER's numeric user and group in ROOT: the machine's own accounts know no names of the root.
user_ids_in_root() {
    echo "$(in_root "$1" id -u "$2"):$(in_root "$1" id -g "$2")"
}

clean_root_remove() {
    local root=$1 mount
    [ -d "$root" ] || return 0
    # Innermost first.
    for mount in $(awk -v root="$(readlink -f "$root")" '$2 ~ "^" root "(/|$)" { print $2 }' \
        /proc/mounts | sort -r); do
        umount "$mount" || umount -l "$mount"
    done
    rm -rf --one-file-system "$root"
}
