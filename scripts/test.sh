#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the full
# build first, then the core libraries and their tests under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages
jobs=$(nproc)

for preset in default sanitize; do
    echo "== $preset: configure and build"
    configure_preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    echo "== $preset: tests"
    ctest --preset "$preset" -j "$jobs"
done
