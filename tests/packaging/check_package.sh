#!/usr/bin/env bash
# Makes the Debian package twice in the same place, as scripts/package.sh
# makes it, and checks it as Debian would: the same bytes both times, lintian
# clean, hardened, its documents present, one version and one release date
# throughout; then validates what a desktop reads and starts the program the
# way its menu entry does.
# Usage: check_package.sh SOURCE-DIR MODULE:LIBRARY...
#   each module the package must hold, with the library it alone links
#   (kzprintdialog:libQt6PrintSupport)
#
# Every tool's output is kept whole before it is searched: a reader that
# stops at the first match would kill the writer with SIGPIPE, and pipefail
# would take that for a failed check.
set -euo pipefail
# The tools' own words, whatever the language of whoever runs the check.
export LC_ALL=C

source=$(cd "$1" && pwd)
shift
modules=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
id=org.kzsoftworks.LifePathNumber
fail() { echo "$*"; exit 1; }

echo "== build the package twice"
for round in 1 2; do
    rm -rf "$scratch/build"
    "$source/scripts/package.sh" "$scratch/build" > "$scratch/build-$round.log" 2>&1 \
        || { cat "$scratch/build-$round.log"; fail "the package build failed"; }
    mv "$scratch"/build/*.deb "$scratch/package-$round.deb"
done
cmp "$scratch/package-1.deb" "$scratch/package-2.deb" || fail "two builds of one commit differ"
deb=$scratch/package-1.deb
echo "installed size: $(dpkg-deb -f "$deb" Installed-Size) KiB"

echo "== lintian"
lintian --pedantic --display-info "$deb" 2> /dev/null | tee "$scratch/lintian.txt"
! grep -qE '^[EW]: ' "$scratch/lintian.txt" || fail "lintian reports errors or warnings"
! grep -q 'hardening-no-' "$scratch/lintian.txt" || fail "lintian finds hardening missing"

echo "== hardening"
dpkg-deb -x "$deb" "$scratch/unpacked"
root=$scratch/unpacked/usr
binary=$root/bin/kzlifepath
readelf -d "$binary" > "$scratch/dynamic.txt"
readelf -lW "$binary" > "$scratch/segments.txt"
readelf -SW "$binary" > "$scratch/sections.txt"
nm -D "$binary" > "$scratch/symbols.txt"
grep -q 'BIND_NOW' "$scratch/dynamic.txt" || fail "not linked with -z now"
grep -qE 'Flags: .*PIE' "$scratch/dynamic.txt" || fail "not a position-independent executable"
! grep -qE 'RUNPATH|RPATH' "$scratch/dynamic.txt" || fail "the program carries a run path"
grep -q GNU_RELRO "$scratch/segments.txt" || fail "no read-only relocations"
grep -q '__stack_chk_fail' "$scratch/symbols.txt" || fail "no stack protector"
! grep -qE ' \.comment | \.note ' "$scratch/sections.txt" || fail ".comment or .note left in the program"

# The modules (the print dialog, Wayland's activation tokens): where the
# program looks for them, beside its folder, hardened as the program is,
# each linking the library the program leaves to it.
strings "$binary" > "$scratch/strings.txt"
folder=$(grep -E '^/\.\./lib/.*/$' "$scratch/strings.txt" || true)
[[ -n $folder ]] || fail "the program names no folder for its modules"
(( ${#modules[@]} )) || fail "no module named to check"
for entry in "${modules[@]}"; do
    name=${entry%%:*}
    library=${entry#*:}
    grep -qx "$name\.so" "$scratch/strings.txt" || fail "the program names no $name module"
    module=${folder#/}$name.so
    test -f "$root/bin/$module" || fail "$name is not at bin/$module"
    readelf -d "$root/bin/$module" > "$scratch/module-dynamic.txt"
    readelf -lW "$root/bin/$module" > "$scratch/module-segments.txt"
    nm -D "$root/bin/$module" > "$scratch/module-symbols.txt"
    grep -q 'BIND_NOW' "$scratch/module-dynamic.txt" || fail "$name is not linked with -z now"
    ! grep -qE 'RUNPATH|RPATH' "$scratch/module-dynamic.txt" || fail "$name carries a run path"
    grep -q GNU_RELRO "$scratch/module-segments.txt" || fail "$name has no read-only relocations"
    grep -q '__stack_chk_fail' "$scratch/module-symbols.txt" || fail "$name has no stack protector"
    grep -q "$library" "$scratch/module-dynamic.txt" || fail "$name does not link $library"
    ! grep -q "$library" "$scratch/dynamic.txt" || fail "the program links $library, which it loads later"
done

echo "== documents"
for file in share/doc/kzlifepath/copyright share/doc/kzlifepath/changelog.Debian.gz share/man/man1/kzlifepath.1.gz; do
    test -s "$root/$file" || fail "missing: $file"
done
zcat "$root/share/man/man1/kzlifepath.1.gz" > "$scratch/kzlifepath.1"
groff -ww -man -Tutf8 -z "$scratch/kzlifepath.1" 2> "$scratch/groff.txt"
test ! -s "$scratch/groff.txt" || { cat "$scratch/groff.txt"; fail "the manual page renders with warnings"; }

echo "== one version, one release date"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$scratch/build/CMakeCache.txt")
release_date=$(sed -n 's/^set(KZ_RELEASE_DATE \(.*\))$/\1/p' "$source/CMakeLists.txt")
revision=$(sed -n 's/^set(KZ_DEBIAN_REVISION \(.*\))$/\1/p' "$source/CMakeLists.txt")
# Built on and for this release, and named for it.
revision=$revision~deb$(. /etc/os-release && echo "${VERSION_ID%%.*}")
[[ -n $version && -n $release_date && -n $revision ]] || fail "version or release date not found"
echo "version $version, released $release_date"
[[ $(dpkg-deb -f "$deb" Version) == "$version-$revision" ]] || fail "package version is not $version-$revision"
grep -q "<release version=\"$version\" date=\"$release_date\"/>" "$root/share/metainfo/$id.metainfo.xml" \
    || fail "the metainfo names another release"
zcat "$root/share/doc/kzlifepath/changelog.Debian.gz" > "$scratch/changelog"
read -r first_entry < "$scratch/changelog"
[[ $first_entry == *"kzlifepath ($version-$revision)"* ]] || fail "the changelog names another version"
grep -qF "  $(date -u -R -d "$release_date 12:00")" "$scratch/changelog" || fail "the changelog names another date"
grep -qF ".TH KZLIFEPATH 1 \"$release_date\" \"kzlifepath $version\"" "$scratch/kzlifepath.1" \
    || fail "the manual page names another release"

echo "== validate"
desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --strict --no-net "$root/share/metainfo/$id.metainfo.xml"
test -s "$root/share/icons/hicolor/scalable/apps/$id.svg" || fail "missing: the SVG icon"
icon=$(file "$root/share/icons/hicolor/48x48/apps/$id.png")
grep -q '48 x 48' <<< "$icon" || fail "48x48 icon is not 48 x 48"

# fonts-dejavu-core draws Arabic and Hebrew too, fonts-noto-core Devanagari in
# a regular and a bold.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Debian 13 names Qt Core libqt6core6t64 (the 64-bit time_t transition).
for needed in libqt6widgets6 libqt6gui6 'libqt6core6(t64)?' libqt6printsupport6 libwayland-client0 qt6-qpa-plugins xdg-utils \
              fonts-dejavu-core fonts-liberation2 fonts-noto-core fonts-noto-cjk; do
    grep -qE "(^|, )$needed( |,|$)" <<< "$depends" || fail "the package does not depend on $needed"
done
# The Wayland module reaches into Qt's private interface: the package holds
# to the very Qt ABI this release's Qt provides.
provides=$(dpkg-query -W -f='${Provides}\n' 'libqt6core6*' 2> /dev/null)
abi=$(grep -oE 'qt6-base-(private-)?abi \(= [^)]*\)' <<< "$provides" | head -1)
[[ -n $abi ]] || fail "this release's Qt provides no ABI to depend on: $provides"
grep -qF "$abi" <<< "$depends" || fail "the package does not depend on $abi"

echo "== start from the menu entry of the unpacked package"
mkdir -m 700 "$scratch/runtime" "$scratch/config"
PATH="$root/bin:$PATH" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config" \
    "$source/tests/packaging/start_from_menu.sh" "$root/share/applications/$id.desktop" "^KZ Life Path  Number v$version\$"
# As a user installs it: with apt, on a fresh system of this release that
# has nothing but what the package brings (made with debootstrap; as root).
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
echo "== install on a fresh Debian $codename and start it there"
if ((EUID == 0)); then
    mkdir "$scratch/share"
    cp "$deb" "$scratch/share/kzlifepath_$(dpkg-deb -f "$deb" Version)_$(dpkg-deb -f "$deb" Architecture).deb"
    cp "$source/tests/packaging/install_fresh.sh" "$source/tests/packaging/start_from_menu.sh" "$scratch/share/"
    "$source/scripts/debian.sh" --fresh --share "$scratch/share" "$codename" bash /share/install_fresh.sh \
        > "$scratch/fresh.log" 2>&1 || { tail -40 "$scratch/fresh.log"; fail "the package does not install and start on a fresh system"; }
    tail -3 "$scratch/fresh.log"
else
    echo "skipped: a fresh system is made as root"
fi
echo "packaging checks passed"
