#!/usr/bin/env bash
# The Windows build, made on Debian: installs what is missing (mingw-w64,
# Wine, NSIS), builds Qt for Windows once (scripts/windows-qt.sh, cached),
# cross-builds the program, runs its tests under Wine and makes the
# installer, all into build-windows/:
#   build-windows/program/kzlifepath.exe                  the portable program
#   build-windows/program/kzlifepath-VERSION-setup.exe    the installer
# Usage: windows.sh [--no-tests]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
qt=$(scripts/windows-qt.sh)

# The icon is drawn by a build of the renderer for this machine.
host=build-windows/host
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build "$host" --target render_icon

build=build-windows/program
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DKZ_HOST_RENDER_ICON="$PWD/$host/render_icon" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/windows/wine-run.sh"
cmake --build "$build"
if [[ ${1:-} != --no-tests ]]; then
    ctest --test-dir "$build" --output-on-failure
fi
ls -l "$build/kzlifepath.exe" "$build"/kzlifepath-*-setup.exe
