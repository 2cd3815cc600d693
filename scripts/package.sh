#!/usr/bin/env bash
# Installs what is missing, builds with Debian's flags and makes the Debian
# package in build-package/. Install it with:
#   sudo apt-get install ./build-package/kzlifepath_*.deb
# Two runs on the same commit give the same package, byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-package}
scripts/install-deps.sh run

# Every date in the package is the last commit's.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2> /dev/null \
        || date -u -d "$(sed -n 's/^set(KZ_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)" +%s)
fi
export SOURCE_DATE_EPOCH
# Debian's own compiler and linker flags, every hardening feature on.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS=$(dpkg-buildflags --get CFLAGS)
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS

# With CMake's default generator, as Debian's own tools build, so the build
# keeps working for everyone who does not use Ninja.
KZ_GENERATOR="Unix Makefiles" scripts/build.sh "$build_dir" None -DBUILD_TESTING=OFF
(cd "$build_dir" && cpack -G DEB > /dev/null)
ls -1 "$build_dir"/*.deb
