#!/usr/bin/env bash
# Starts the program as its menu entry does, on a virtual display, and
# passes once its main window shows (within 10 s).
# Usage: start_from_menu.sh DESKTOP-ENTRY CAPTION-PATTERN
set -euo pipefail
exec_line=$(sed -n 's/^Exec=//p' "$1")
export CAPTION=$2
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" bash -c '
    '"$exec_line"' & program=$!
    for _ in $(seq 100); do
        if xdotool search --onlyvisible --pid $program --name "$CAPTION" > /dev/null; then
            kill $program; wait $program 2> /dev/null; echo "the main window opened"; exit 0
        fi
        sleep 0.1
    done
    kill $program; echo "no main window"; exit 1'
