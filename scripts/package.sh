#!/usr/bin/env bash
# Installs what is missing, makes a release build and the Debian package in
# build-release/. Install it with: sudo apt-get install ./build-release/kzlifepath_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
scripts/build.sh build-release Release -DBUILD_TESTING=OFF
(cd build-release && cpack -G DEB)
ls -1 build-release/*.deb
