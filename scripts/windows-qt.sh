#!/usr/bin/env bash
# Builds, once per Debian revision, a static Qt for 64-bit Windows from
# Debian's own qt6-base source, cross-compiled with mingw-w64, and prints its
# prefix. The cache is keyed by the exact source version the archive offers
# (revision included), the options and the toolchain file: when Debian
# publishes a fixed qt6-base, the next build rebuilds Qt from it. Beside Qt
# the prefix keeps what a release of a program linked with it must carry:
#   kz/source/              Debian's source package Qt was built from
#   kz/attribution/         every qt_attribution.json of that source with the
#                           licence files it names, and Qt's own licences
#   kz/version, kz/configure-options.txt
#   kz/compile_commands.json, kz/object-deps.txt
#                           each object compiled and every file it was made
#                           from (headers and included sources too)
# Later runs find it in the cache and print it at once.
# Usage: windows-qt.sh   (KZ_CACHE_DIR chooses the cache; default ~/.cache/kzlifepath)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

toolchain=$source_dir/cmake/mingw-w64.cmake
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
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
cache=${KZ_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kzlifepath}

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

# The newest complete build in the cache, for a machine that cannot reach the
# archive: it may lack a fix published since, and says so.
newest_cached() {
    ls -1dt "$cache"/qt-*-win64-*/.complete 2> /dev/null | head -1 | xargs -r dirname
}

version=
if apt-get "${apt_private[@]}" -q update > "$work/update.log" 2>&1; then
    # The .dsc's name carries the version apt-get source would fetch.
    version=$(apt-get "${apt_private[@]}" -q source --print-uris qt6-base 2> /dev/null |
              sed -n "s/^'[^']*' qt6-base_\(.*\)\.dsc .*/\1/p" | head -1)
fi
if [[ -z $version ]]; then
    cached=$(newest_cached)
    if [[ -n $cached ]]; then
        echo "windows-qt.sh: the archive cannot be read; using $cached, which may lack a newer fix" >&2
        echo "$cached"
        exit 0
    fi
    cat "$work/update.log" >&2
    echo "windows-qt.sh: the archive offers no qt6-base source" >&2
    exit 1
fi
# The host's Qt tools (moc, rcc, uic) must be of the same upstream version.
upstream=${version#*:}
upstream=${upstream%%[+-]*}
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2> /dev/null || true)
host_upstream=${host_version#*:}
host_upstream=${host_upstream%%[+-]*}
if [[ $upstream != "$host_upstream" ]]; then
    echo "windows-qt.sh: the archive's qt6-base is $version, the host's Qt tools $host_version;" \
         "run apt-get upgrade first" >&2
    exit 1
fi

key=$( (echo "$version"; echo "$multiarch"; printf '%s\n' "${options[@]}"; cat "$toolchain") |
       sha256sum | cut -c1-12)
prefix=$cache/qt-${version//[:~]/_}-win64-$key
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$work/source"
(cd "$work/source" && apt-get "${apt_private[@]}" -q source "qt6-base=$version" >&2)
qtsource=$(find "$work/source" -maxdepth 1 -mindepth 1 -type d -name "qt6-base-*" | head -1)
[[ -n $qtsource ]] || { echo "windows-qt.sh: qt6-base $version could not be unpacked" >&2; exit 1; }

echo "Building Qt $version for Windows into $prefix (once; about 16 minutes on two cores)" >&2
mkdir -p "$work/build"
(
    cd "$work/build"
    "$qtsource/configure" -prefix "$prefix" "${options[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >&2
    cmake --build . --parallel "$(nproc)" >&2
    ninja -t deps > "$work/object-deps.txt"
    rm -rf "$prefix"
    cmake --install . >&2
)

kept=$prefix/kz
mkdir -p "$kept/source" "$kept/attribution"
find "$work/source" -maxdepth 1 -type f -exec cp {} "$kept/source/" \;
# Each qt_attribution.json with the files beside it but the code, which
# holds the licence files it names; Qt's own licences and Debian's copyright.
(
    cd "$qtsource"
    find . -name qt_attribution.json -printf '%h\n' | sort -u | while read -r dir; do
        mkdir -p "$kept/attribution/$dir"
        find "$dir" -maxdepth 1 -type f \
            ! -regex '.*\.\(c\|cc\|cpp\|cxx\|h\|hh\|hpp\|inc\|S\|asm\|cmake\|txt\.in\|pro\|pri\)' \
            -exec cp {} "$kept/attribution/$dir/" \;
    done
    cp -r LICENSES debian/copyright "$kept/attribution/" 2> /dev/null || true
    cp LICENSE.* "$kept/attribution/" 2> /dev/null || true
)
# What was compiled, with source paths relative to the source tree and object
# paths relative to the build tree.
sed -e "s|$qtsource/||g" -e "s|$work/build/||g" "$work/build/compile_commands.json" \
    > "$kept/compile_commands.json"
sed -e "s|$qtsource/||g" -e "s|$work/build/||g" "$work/object-deps.txt" > "$kept/object-deps.txt"
echo "$version" > "$kept/version"
printf '%s\n' "${options[@]}" > "$kept/configure-options.txt"
touch "$prefix/.complete"
echo "$prefix"
