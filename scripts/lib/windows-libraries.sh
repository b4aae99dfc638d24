# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after debian-source.sh by the scripts that build for Windows.
#
#   windows_libraries
#       Builds (once) Debian's qtbase as shared libraries and libjpeg-turbo as a static library
#       for 64-bit Windows, and sets windows_qt and windows_jpeg to their install prefixes. Each
#       lives in ${XDG_CACHE_HOME:-$HOME/.cache}/zarnivo/windows/NAME-VERSION-RECIPE, where
#       RECIPE is a digest of the options and the toolchain it was built with: a new Debian
#       version or a changed recipe builds anew beside the old one. A build is made in a
#       .partial folder and renamed when complete; two builds at once wait for each other.
#       Sets windows_jobs, the parallel jobs used (ZARNIVO_JOBS, or half the processors).

windows_tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
windows_cache=${XDG_CACHE_HOME:-$HOME/.cache}/zarnivo/windows
windows_toolchain="$windows_tree/cmake/mingw-w64-x86_64.cmake"
windows_jobs=${ZARNIVO_JOBS:-$((($(nproc) + 1) / 2))}

# What Zarnivo needs of Qt: Core, Gui, Widgets, Test, the Windows and offscreen platforms, and the
# JPEG plugin, with which the teacher's tools read a teacher's photographs (the program reads its
# pictures with its own codec). Debian's repacked source lacks the tablet library the Windows
# platform includes, hence no tablet events; OpenGL stays (dynamic), without which 6.4's Windows
# platform does not compile.
windows_qt_options=(
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_zlib=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_printsupport=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
# The codec with its SIMD kernels (nasm), as Debian builds it, without the TurboJPEG API.
windows_jpeg_options=(
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON
    -DWITH_ARITH_DEC=ON -DWITH_ARITH_ENC=ON -DREQUIRE_SIMD=ON
)

windows_recipe() {
    { printf '%s\n' "$@"; cat "$windows_toolchain"; x86_64-w64-mingw32-g++-posix -dumpfullversion; } |
        sha256sum | cut -c 1-12
}

# windows_build_library PACKAGE OPTIONS_ARRAY_NAME: builds and installs PACKAGE; prints its prefix
windows_build_library() {
    local package=$1 version recipe folder source
    local -n options=$2
    version=$(debian_source_version "$package") || return 1
    recipe=$(windows_recipe "${options[@]}")
    folder="$windows_cache/$package-${version#*:}-$recipe"
    mkdir -p "$windows_cache"
    exec {lock}>"$windows_cache/.lock-$package"
    flock "$lock"
    if [ ! -d "$folder" ]; then
        echo "windows: building $package $version for Windows (once, into $folder)" >&2
        local partial="$folder.partial"
        rm -rf "$partial"
        source=$(debian_source "$package" "$partial/source") || return 1
        if ! cmake -S "$source" -B "$partial/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_INSTALL_PREFIX="$folder" \
            "${options[@]}" >"$partial/configure.log" 2>&1 ||
            ! cmake --build "$partial/build" --parallel "$windows_jobs" >"$partial/build.log" 2>&1 ||
            ! cmake --install "$partial/build" --prefix "$partial/install" >"$partial/install.log" 2>&1; then
            echo "windows: building $package failed; the logs are in $partial" >&2
            return 1
        fi
        mv "$partial/install" "$folder"
        rm -rf "$partial"
    fi
    exec {lock}>&-
    echo "$folder"
}

windows_libraries() {
    windows_jpeg=$(windows_build_library libjpeg-turbo windows_jpeg_options)
    windows_qt=$(windows_build_library qt6-base windows_qt_options)
}
