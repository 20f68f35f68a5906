#!/usr/bin/env bash
# Shows the program's windows on a real X server (Xvfb) and saves pictures of
# them to docs/: the main window on a small sample folder, the progress
# window halfway through a run, and the About window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages xvfb xauth
configure_preset default
cmake --build --preset default -j "$(nproc)" --target capture_windows >/dev/null
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
    ./build/default/app/capture_windows docs
