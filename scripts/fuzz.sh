#!/usr/bin/env bash
# A longer fuzzing run of the engine's targets: FUZZ_SECONDS each (default
# 600), in parallel, keeping what they find in build/fuzz/tests/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_clang_runtime
cmake --preset fuzz -DKESTRIN_FUZZ_SECONDS="${FUZZ_SECONDS:-600}" >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
# Each target's executions and the verdicts; ctest's time limit for a target
# follows FUZZ_SECONDS (tests/fuzz/CMakeLists.txt).
ctest --preset fuzz -j 2 -V | grep -E 'stat::number_of_executed_units|Test +#|tests passed'

