#!/usr/bin/env bash
# A longer fuzzing run of the engine's targets: FUZZ_SECONDS each (default
# 600), in parallel, keeping what they find in build/fuzz/tests/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages clang libclang-rt-14-dev
cmake --preset fuzz -DKESTRIN_FUZZ_SECONDS="${FUZZ_SECONDS:-600}" >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
ctest --preset fuzz -j 2
