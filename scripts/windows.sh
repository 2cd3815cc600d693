#!/usr/bin/env bash
# The Windows build, made on Debian: installs what is missing (mingw-w64,
# Wine, NSIS, osslsigncode), builds Qt for Windows once per Debian revision
# of qt6-base (scripts/windows-qt.sh, cached), cross-builds the program, runs
# its tests under Wine and makes, in build-windows/program/:
#   kzlifepath.exe                       the program
#   kzlifepath-VERSION-setup.exe         the installer
#   kzlifepath-VERSION-portable.zip      the program folder with its licences
#   kzlifepath-VERSION-relink-kit.zip    its objects and link line, to link
#                                        it with another Qt
#   licences/                            LICENSE.txt, THIRD-PARTY-NOTICES.txt
#   qt6-base-source/                     the source of the Qt linked in
# Given a certificate (KZ_SIGN_PKCS12, KZ_SIGN_PASSWORD and, for releases,
# KZ_SIGN_TIMESTAMP_URL), the program, the installer and the uninstaller are
# signed; without one they are not, and the last line says so.
# Usage: windows.sh [--no-tests]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
qt=$(scripts/windows-qt.sh)

build=build-windows/program
# Qt's toolchain file names the compiler's toolchain file by the path it had
# when Qt was built, which may be another clone's: this clone's is given.
# The gates are Linux's: a compiler warning fails the build, a missing test
# tool the configure, and the static_analysis test runs clang-tidy and clazy
# over the sources only this build compiles.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/windows/wine-run.sh" \
    -DKZ_WARNINGS_AS_ERRORS=ON -DKZ_REQUIRE_ALL_TESTS=ON
# The signature is made as the program is linked: signing, or not, with
# other settings than the last build links it again.
signing="${KZ_SIGN_PKCS12:+$(sha256sum < "$KZ_SIGN_PKCS12") ${KZ_SIGN_TIMESTAMP_URL:-}}"
if [[ $signing != "$(cat "$build/.signing" 2> /dev/null)" ]]; then
    rm -f "$build/kzlifepath.exe"
    echo "$signing" > "$build/.signing"
fi
cmake --build "$build"
rm -rf "$build/qt6-base-source"
cp -r "$qt/kz/source" "$build/qt6-base-source"
if [[ ${1:-} != --no-tests ]]; then
    ctest --test-dir "$build" --output-on-failure
fi
artefacts=("$build/kzlifepath.exe" "$build"/kzlifepath-*-setup.exe "$build"/kzlifepath-*-portable.zip
           "$build"/kzlifepath-*-relink-kit.zip)
ls -l "${artefacts[@]}"
if [[ -n ${KZ_SIGN_PKCS12:-} ]]; then
    echo "Signed with the certificate in $KZ_SIGN_PKCS12${KZ_SIGN_TIMESTAMP_URL:+, time-stamped by $KZ_SIGN_TIMESTAMP_URL}."
else
    echo "Not signed: KZ_SIGN_PKCS12 names no certificate (see docs/maintainers-guide.md, Releasing for Windows)."
fi
