#!/usr/bin/env bash
# Installs the build into a scratch root and validates what a desktop reads;
# then makes the Debian package, checks what it depends on, and starts the
# program it holds the way its menu entry does.  Usage: check_package.sh BUILD-DIR
set -euo pipefail

build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
id=org.kzsoftworks.LifePathNumber

echo "== install"
DESTDIR="$scratch/install" cmake --install "$build" --prefix /usr > /dev/null
root="$scratch/install/usr"
for file in bin/kzlifepath share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png; do
    test -s "$root/$file" || { echo "missing: $file"; exit 1; }
done
file "$root/share/icons/hicolor/48x48/apps/$id.png" | grep -q '48 x 48' || { echo "48x48 icon is not 48 x 48"; exit 1; }

echo "== validate"
desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --strict --no-net "$root/share/metainfo/$id.metainfo.xml"

echo "== package"
(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" > /dev/null)
deb=$(ls "$scratch"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins xdg-utils \
              fonts-dejavu-core fonts-liberation2; do
    grep -qE "(^|, )$needed( |,|$)" <<< "$depends" || { echo "the package does not depend on $needed"; exit 1; }
done

echo "== start from the menu entry of the unpacked package"
dpkg-deb -x "$deb" "$scratch/unpacked"
exec_line=$(sed -n 's/^Exec=//p' "$scratch/unpacked/usr/share/applications/$id.desktop")
mkdir -m 700 "$scratch/runtime" "$scratch/config"
(
    export PATH="$scratch/unpacked/usr/bin:$PATH" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" bash -c '
        '"$exec_line"' & program=$!
        for _ in $(seq 100); do
            if xdotool search --onlyvisible --pid $program --name "^KZ Life Path  Number v1.40$" > /dev/null; then
                kill $program; wait $program 2> /dev/null; echo "the main window opened"; exit 0
            fi
            sleep 0.1
        done
        kill $program; echo "no main window"; exit 1'
)
echo "packaging checks passed"
