#!/usr/bin/env bash
# Screenshots of the Windows build's main and result windows under Wine, at
# scale 1, into docs/screenshots/ (main-wine-1x.png, result-wine-1x.png).
# Run scripts/windows.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh screenshots
program=$PWD/build-windows/program/kzlifepath.exe
[[ -f $program ]] || { echo "no $program: run scripts/windows.sh first" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'WINEPREFIX=$scratch/prefix wineserver -k 2> /dev/null || true; rm -rf "$scratch"' EXIT
tests/windows/wine-prefix.sh "$scratch/prefix"
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all LANG=C.UTF-8
export PROGRAM=$program OUT=$PWD/docs/screenshots
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
    set -euo pipefail
    window() {
        for _ in $(seq 120); do
            found=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -1 || true)
            [[ -n $found ]] && { echo "$found"; return; }
            sleep 0.5
        done
        echo "no window $1" >&2; exit 1
    }
    wine "$PROGRAM" > /dev/null 2>&1 &
    main=$(window "KZ Life Path  Number v1.40")
    sleep 2
    import -window "$main" "$OUT/main-wine-1x.png"
    xdotool windowfocus --sync "$main"
    xdotool type --delay 20 ann
    xdotool key Tab Tab
    xdotool type --delay 20 lee
    xdotool key alt+n
    result=$(window "DudaZizi Zadura")
    sleep 2
    import -window "$result" "$OUT/result-wine-1x.png"
'
ls -l docs/screenshots/*wine*
