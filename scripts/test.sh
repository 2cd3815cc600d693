#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: on this machine's
# Debian release under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, where any report fails the test, and in the normal debug
# build what the sanitizer build does not run alike (the package, the source
# checks, the Wayland runs that draw with EGL); the same on the other tested
# release (Debian 12 and 13, each made with debootstrap and entered as a
# chroot: scripts/debian.sh); then the Windows build's tests under Wine,
# built on Debian 12. Prints each leg's time.
# Usage: test.sh [linux]   (linux: this release's legs only)
set -euo pipefail
cd "$(dirname "$0")/.."

scope=${1:-all}
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
case $release in
    bookworm) other=trixie ;;
    *) other=bookworm ;;
esac
status=0
times=()
leg() {
    local name=$1 started=$SECONDS
    shift
    echo "== $name"
    "$@" || status=$?
    times+=("$(printf '%-52s %5d s' "$name" $((SECONDS - started)))")
    echo "== $name: $((SECONDS - started)) s"
}
summary() {
    times+=("$(printf '%-52s %5d s' "all (Debian $release)" "$SECONDS")")
    echo "== time of each leg"
    printf '%s\n' "${times[@]}"
}
trap summary EXIT

# The sanitizer build whole; of the normal build what its own tests use: the
# program with its modules, and moc's output, which static analysis reads.
build() {
    cmake --preset asan -DKZ_REQUIRE_ALL_TESTS=ON -DKZ_WARNINGS_AS_ERRORS=ON || return
    cmake --build --preset asan || return
    cmake --preset dev -DKZ_REQUIRE_ALL_TESTS=ON -DKZ_WARNINGS_AS_ERRORS=ON -DCMAKE_GLOBAL_AUTOGEN_TARGET=ON || return
    cmake --build --preset dev --target kzlifepath autogen
}

# The other release's system is made and furnished while this one builds:
# mostly waiting on the archive and the disk.
preparing=
if [[ $scope != linux ]]; then
    scripts/install-deps.sh chroot
    preparing_log=$(mktemp)
    scripts/debian.sh "$other" scripts/install-deps.sh linux-test > "$preparing_log" 2>&1 &
    preparing=$!
fi
ready() {
    wait "$preparing" || { cat "$preparing_log"; return 1; }
}

if [[ $scope == linux ]]; then
    leg "Debian $release: install" scripts/install-deps.sh linux-test
else
    leg "Debian $release: install" scripts/install-deps.sh test
fi
leg "Debian $release: build" build
if [[ -n $preparing ]]; then
    # The tests run alone: what they time and wait for, they wait for on an
    # otherwise quiet machine.
    leg "Debian $other: system made (meanwhile)" ready
fi
if ((status != 0)); then
    exit $status
fi
leg "Debian $release: sanitizer build's tests" ctest --preset asan
# What the sanitizer build ran, the same way, is not run again.
leg "Debian $release: normal build's own tests" ctest --preset dev --label-exclude sanitized
if [[ $scope == linux ]]; then
    exit $status
fi

leg "Debian $other (chroot): its legs" scripts/debian.sh "$other" scripts/test.sh linux
# Qt for Windows is built from Debian 12's source of Qt, as released.
if [[ $release == bookworm ]]; then
    leg "Windows build, under Wine" scripts/windows.sh
else
    leg "Windows build, under Wine (Debian 12 chroot)" scripts/debian.sh bookworm scripts/windows.sh
fi
exit $status
