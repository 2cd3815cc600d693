#!/usr/bin/env bash
# Builds, once, a static Qt for 64-bit Windows from Debian's own qt6-base
# source (the version of the host's Qt), cross-compiled with mingw-w64, and
# prints its prefix. Later runs find it in the cache and print it at once.
# The cache is keyed by the version, the options and the toolchain file.
# Usage: windows-qt.sh   (KZ_CACHE_DIR chooses the cache; default ~/.cache/kzlifepath)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

version=6.4.2
toolchain=$source_dir/cmake/mingw-w64.cmake
options=(
    -static -release -optimize-size -gc-binaries
    -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    # What the program does not use: no OpenGL or Vulkan (it draws in
    # software), no SQL, D-Bus or TLS.
    -no-opengl -no-feature-vulkan -no-feature-sql -no-dbus -no-openssl
    # Nor style sheets, the MIME database, Markdown, ODF, movies or a tray
    # icon, which a static program would otherwise carry.
    -no-feature-style-stylesheet -no-feature-mimetype -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter -no-feature-textodfwriter -no-feature-movie -no-feature-systemtrayicon
    # Debian's source drops the tablet driver; the Direct2D 1.1 backend does
    # not link in this version.
    -no-feature-tabletevent -no-feature-direct2d1_1
)
key=$( (echo "$version"; printf '%s\n' "${options[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)
cache=${KZ_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kzlifepath}
prefix=$cache/qt-$version-win64-$key
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Debian's source package through a private source list: the machine's own
# archive, as deb-src, without touching its apt configuration.
mkdir -p "$work/apt/sources" "$work/apt/lists/partial"
for file in /etc/apt/sources.list.d/*.sources; do
    [[ -e $file ]] || continue
    sed -n '/^Types:/,$p' "$file" | sed 's/^Types:.*/Types: deb-src/' > "$work/apt/sources/$(basename "$file")"
done
if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > "$work/apt/sources/main.list"
fi
apt_private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/sources"
             -o Dir::State::Lists="$work/apt/lists")
apt-get "${apt_private[@]}" -q update >&2
(cd "$work" && apt-get "${apt_private[@]}" -q source "qt6-base" >&2)
qtsource=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$version*" | head -1)
[[ -n $qtsource ]] || { echo "windows-qt.sh: no qt6-base $version source was found" >&2; exit 1; }

echo "Building Qt $version for Windows into $prefix (once; about 16 minutes on two cores)" >&2
mkdir -p "$work/build"
(
    cd "$work/build"
    "$qtsource/configure" -prefix "$prefix" "${options[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
    cmake --build . --parallel "$(nproc)" >&2
    rm -rf "$prefix"
    cmake --install . >&2
)
touch "$prefix/.complete"
echo "$prefix"
