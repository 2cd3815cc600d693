#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal
# build and once under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, where any report fails the test; then the Windows build's
# tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset dev -DKZ_REQUIRE_ALL_TESTS=ON -DKZ_WARNINGS_AS_ERRORS=ON
cmake --build --preset dev
cmake --preset asan -DKZ_REQUIRE_ALL_TESTS=ON -DKZ_WARNINGS_AS_ERRORS=ON
cmake --build --preset asan
status=0
echo "== sanitizer build"
ctest --preset asan || status=$?
echo "== normal build"
ctest --preset dev || status=$?
echo "== Windows build, under Wine"
scripts/windows.sh || status=$?
exit $status
