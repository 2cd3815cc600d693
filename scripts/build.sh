#!/usr/bin/env bash
# Configures and builds. Usage: build.sh BUILD-DIR BUILD-TYPE [CMAKE-ARGUMENTS...]
# KZ_GENERATOR chooses CMake's generator (Ninja unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
build_type=${2:-Debug}
shift $(($# < 2 ? $# : 2))
cmake -S . -B "$build_dir" -G "${KZ_GENERATOR:-Ninja}" -DCMAKE_BUILD_TYPE="$build_type" "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
