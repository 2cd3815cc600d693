#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: on this machine's
# Debian release once in the normal build and once under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, where any report fails the
# test; the same on the other tested release (Debian 12 and 13, each made with
# debootstrap and entered as a chroot: scripts/debian.sh); then the Windows
# build's tests under Wine, built on Debian 12. Prints each leg's time.
# Usage: test.sh [linux]   (linux: this release's Linux legs only)
set -euo pipefail
cd "$(dirname "$0")/.."

scope=${1:-all}
# shellcheck source=/dev/null
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
status=0
times=()
leg() {
    local name=$1 started=$SECONDS
    shift
    echo "== $name"
    "$@" || status=$?
    times+=("$(printf '%-40s %4d s' "$name" $((SECONDS - started)))")
    echo "== $name: $((SECONDS - started)) s"
}
summary() {
    echo "== time of each leg"
    printf '%s\n' "${times[@]}"
}
trap summary EXIT

build() {
    local preset
    for preset in dev asan; do
        cmake --preset "$preset" -DKZ_REQUIRE_ALL_TESTS=ON -DKZ_WARNINGS_AS_ERRORS=ON || return
        cmake --build --preset "$preset" || return
    done
}

if [[ $scope == linux ]]; then
    leg "Debian $release: install" scripts/install-deps.sh linux-test
else
    leg "Debian $release: install" scripts/install-deps.sh test
fi
leg "Debian $release: build" build
if ((status != 0)); then
    exit $status
fi
leg "Debian $release: sanitizer build's tests" ctest --preset asan
leg "Debian $release: normal build's tests" ctest --preset dev
if [[ $scope == linux ]]; then
    exit $status
fi

case $release in
    bookworm) other=trixie ;;
    *) other=bookworm ;;
esac
leg "Debian $other (chroot): Linux legs" scripts/debian.sh "$other" scripts/test.sh linux
# Qt for Windows is built from Debian 12's source of Qt, as released.
if [[ $release == bookworm ]]; then
    leg "Windows build, under Wine" scripts/windows.sh
else
    leg "Windows build, under Wine (Debian 12 chroot)" scripts/debian.sh bookworm scripts/windows.sh
fi
exit $status
