#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, in the build's own Wine
# prefix (made on first use), without Wine's debug chatter. Qt's variables
# reach the program through Wine as WINEQT_*. Usage: wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=${KZ_WINEPREFIX:?KZ_WINEPREFIX names the Wine prefix to use}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$here/wine-prefix.sh" "$WINEPREFIX"
exec wine "$@"
