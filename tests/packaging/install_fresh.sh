#!/usr/bin/env bash
# Inside a fresh Debian system: installs the package in /share with apt, as a
# user would, checks that every library it links came with it, and starts
# the program from its menu entry on a virtual display.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
fail() { echo "$*"; exit 1; }

apt-get update -q > /dev/null
apt-get install -y -q /share/kzlifepath_*.deb > /tmp/install.log 2>&1 || { cat /tmp/install.log; fail "apt could not install it"; }
echo "installed: $(dpkg-query -W -f='${Package} ${Version}' kzlifepath)"
for file in /usr/bin/kzlifepath /usr/lib/*/kzlifepath/*.so; do
    ldd "$file" > /tmp/ldd.txt
    ! grep -q 'not found' /tmp/ldd.txt || { grep 'not found' /tmp/ldd.txt; fail "$file lacks a library"; }
done

# Only now the display and the tool that looks at it, so that nothing they
# bring stands in for what the package lacks.
apt-get install -y -q --no-install-recommends xvfb xauth xdotool > /dev/null
mkdir -m 700 /tmp/runtime /tmp/config
XDG_RUNTIME_DIR=/tmp/runtime XDG_CONFIG_HOME=/tmp/config \
    /share/start_from_menu.sh /usr/share/applications/org.kzsoftworks.LifePathNumber.desktop "^KZ Life Path  Number v"
