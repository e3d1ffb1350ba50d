#!/usr/bin/env bash
# Builds Qt 6.4.2 for 64-bit Windows (static, mingw-w64) from Debian's own
# source packages into PREFIX: qtbase, then qtmultimedia. Debian's Qt of the
# same version is the host side (moc, rcc, uic, qsb). Used by ./koma windows.
#   cmake/windows/build-qt.sh PREFIX WORKDIR
set -euo pipefail

prefix=$1 work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Kept in the prefix: Qt's own toolchain file loads it for every later build.
toolchain="$prefix/mingw-w64.cmake"
host_cmake=/usr/lib/x86_64-linux-gnu/cmake
jobs=$(nproc)

say() { printf 'koma windows: %s\n' "$*" >&2; }

mkdir -p "$work" "$prefix"
cp "$here/mingw-w64.cmake" "$toolchain"
cd "$work"

# source PACKAGE: the unpacked tree of Debian's source package, patches applied.
source_tree() {
    local package=$1 dir
    dir=$(ls -d "$work/$package"-*/ 2>/dev/null | head -n 1 || true)
    if [ -z "$dir" ]; then
        apt-get source -q "$package" >&2
        dir=$(ls -d "$work/$package"-*/ | head -n 1)
    fi
    printf '%s\n' "${dir%/}"
}

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
        -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)

if [ ! -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
    base=$(source_tree qt6-base)
    say "qtbase from $base"
    # Debian's source has no src/3rdparty/wintab, hence no tablet events.
    # OpenGL off needs its input off too; Direct2D stays (the link needs it).
    # No ICU: the suite brings its own Windows-1254 table.
    cmake -S "$base" -B "$work/build-qtbase" "${common[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
        -DFEATURE_tabletevent=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
        -DFEATURE_icu=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_openssl=OFF -DFEATURE_vulkan=OFF -DFEATURE_system_zlib=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF
    nice cmake --build "$work/build-qtbase" -j "$jobs"
    cmake --install "$work/build-qtbase"
fi

if [ ! -f "$prefix/lib/cmake/Qt6Multimedia/Qt6MultimediaConfig.cmake" ]; then
    multimedia=$(source_tree qt6-multimedia)
    say "qtmultimedia from $multimedia"
    if [ ! -f "$multimedia/.koma-patched" ]; then
        for patch in "$here"/patches/qtmultimedia-*.patch; do
            patch -d "$multimedia" -p1 <"$patch"
        done
        touch "$multimedia/.koma-patched"
    fi
    # The Media Foundation sources spell Windows' header names in mixed case
    # (and one Qt header, "QUrl.h"); mingw-w64's and Qt's are lower case.
    lower="$work/lower-case-headers"
    mkdir -p "$lower"
    grep -rhoE '#include ["<][A-Za-z0-9_]*[A-Z][A-Za-z0-9_]*\.h[">]' "$multimedia/src" |
        sed -E 's/#include ["<](.*)[">]/\1/' | sort -u | while read -r header; do
            local_name=${header,,}
            for folder in /usr/x86_64-w64-mingw32/include "$prefix"/include/Qt*; do
                if [ -f "$folder/$local_name" ]; then
                    ln -sfn "$folder/$local_name" "$lower/$header"
                    break
                fi
            done
        done
    # Its shaders are baked at build time by the host's qsb, through the
    # host's ShaderTools package (nothing of it is linked). The toolchain file
    # names the Media Foundation libraries.
    "$prefix/bin/qt-cmake" -S "$multimedia" -B "$work/build-qtmultimedia" "${common[@]}" \
        -DCMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES="$lower" -DFEATURE_spatialaudio=OFF \
        -DQt6ShaderTools_DIR="$host_cmake/Qt6ShaderTools"
    nice cmake --build "$work/build-qtmultimedia" -j "$jobs"
    cmake --install "$work/build-qtmultimedia"
fi
say "Qt for Windows is in $prefix"
