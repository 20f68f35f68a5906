#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the full
# build first, then the core libraries and their tests under ASan and UBSan,
# then the engine's fuzz targets for a bounded time (about 25 s each). The
# default preset's tests include the end-to-end cases of tests/e2e.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages clang libclang-rt-14-dev exfatprogs exfat-fuse dosfstools fusefat \
    acl attr libacl1-dev libattr1-dev libseccomp-dev xfsprogs \
    "${KESTRIN_E2E_PACKAGES[@]}"
jobs=$(nproc)

for preset in default sanitize fuzz; do
    echo "== $preset: configure and build"
    if [ "$preset" = fuzz ]; then
        configure_preset fuzz -DKESTRIN_FUZZ_SECONDS=25
    else
        configure_preset "$preset"
    fi
    cmake --build --preset "$preset" -j "$jobs"
    echo "== $preset: tests"
    ctest --preset "$preset" -j "$jobs"
done
