#!/usr/bin/env bash
# Installs what is missing, makes a release build and prints the benchmark
# figures: start-up time and peak memory against a bare Qt Widgets window and
# the designed main window alone, with where the time goes, the time from
# Next to the reading, and memory over many cycles.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh bench
scripts/build.sh build-release Release -DBUILD_TESTING=OFF
runtime=$(mktemp -d /dev/shm/kz-bench-XXXXXX 2> /dev/null || mktemp -d)
config=$(mktemp -d)
trap 'rm -rf "$runtime" "$config"' EXIT
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset")
startup=(/usr/bin/python3 bench/startup.py build-release/app/kzlifepath build-release/bench/bare_window
         --designed build-release/bench/designed_window)
for locale in C.UTF-8 de_DE.UTF-8; do
    echo "== start-up in $locale, against a bare Qt Widgets window and the designed window alone (in English)"
    LANG=$locale LANGUAGE= LC_ALL= LC_MESSAGES= "${xvfb[@]}" "${startup[@]}" 51 \
        --breakdown build-release/bench/libxwaits.so
done
echo "== start-up as a screen reader's user starts it: Qt's accessibility on, an accessibility bus"
# shellcheck disable=SC2016 # expanded by the session's shell
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2> /dev/null | grep -q "boolean true" && break
        sleep 0.1
    done
    "$@"
    kill %1' _ "${xvfb[@]}" "${startup[@]}" 31 --accessibility
echo "== in the running program"
XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$config" "${xvfb[@]}" build-release/bench/bench_cycles

echo "== the Windows build: sizes, and start-up under Wine against a bare Qt window built the same way"
scripts/windows.sh --no-tests > /dev/null
windows=build-windows/program
echo "$windows/kzlifepath.exe: $(stat -c %s "$windows/kzlifepath.exe") bytes (goal: <= 12000000)"
installer=$(echo "$windows"/kzlifepath-*-setup.exe)
stat -c '%n: %s bytes' "$installer" "$windows"/kzlifepath-*-portable.zip "$windows"/kzlifepath-*-relink-kit.zip
prefix=$(mktemp -d)
trap 'rm -rf "$runtime" "$config" "$prefix"' EXIT
tests/windows/wine-prefix.sh "$prefix/wine"
WINEPREFIX=$prefix/wine WINEDEBUG=-all wine "$installer" /S
installed=$(find "$prefix/wine/drive_c/users" -type d -path "*/AppData/Local/Programs/*" -prune | head -1)
echo "installed: $(du -sb "$installed" | cut -f1) bytes in $installed"
WINEPREFIX=$prefix/wine WINEDEBUG=-all LANG=C.UTF-8 \
    "${xvfb[@]}" /usr/bin/python3 bench/startup.py "$windows/kzlifepath.exe" "$windows/bare_window.exe" 21 \
    --runner wine --goals "<=1.10" "-"
