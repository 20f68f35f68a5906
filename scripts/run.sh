#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages qt6-qpa-plugins
configure_preset default
cmake --build --preset default -j "$(nproc)" --target kestrinrenamer
exec ./build/default/app/kestrinrenamer "$@"
