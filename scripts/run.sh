#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the folder
# this script was called from, so that its first window lists that folder.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
(
    cd "$repo"
    source scripts/setup.sh
    ensure_packages qt6-qpa-plugins
    configure_preset default
    cmake --build --preset default -j "$(nproc)" --target kestrinrenamer
)
exec "$repo/build/default/app/kestrinrenamer" "$@"
