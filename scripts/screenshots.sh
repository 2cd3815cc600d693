#!/usr/bin/env bash
# Installs what is missing, builds, and takes screenshots of every window at
# scale factors 1 and 2 into docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh screenshots
scripts/build.sh build Debug
xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp -noreset" scripts/screenshots.py build/app/kzlifepath
