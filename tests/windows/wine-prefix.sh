#!/usr/bin/env bash
# Makes a Wine prefix once, with Wine's Tahoma as the desktop font (text
# falls back to a serif font without it). Usage: wine-prefix.sh PREFIX
set -euo pipefail
prefix=$1
if [[ -f $prefix/.kz-ready ]]; then
    exit 0
fi
mkdir -p "$prefix"
# Two tests may start at once: one makes the prefix, the other waits.
exec 9> "$prefix.lock"
flock 9
if [[ ! -f $prefix/.kz-ready ]]; then
    WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i > /dev/null 2>&1
    # Text files open in Notepad, as on Windows; Wine's new prefix lacks the
    # association.
    WINEPREFIX=$prefix WINEDEBUG=-all wine reg add 'HKCR\.txt' /ve /d txtfile /f > /dev/null 2>&1
    WINEPREFIX=$prefix wineserver -w
    fonts=$prefix/drive_c/windows/Fonts
    mkdir -p "$fonts"
    for font in /usr/share/wine/fonts/tahoma*.ttf; do
        [[ -e $font ]] && cp "$font" "$fonts/"
    done
    touch "$prefix/.kz-ready"
fi
