#!/usr/bin/env bash
# Builds the Debian package, build/default/kestrinrenamer_<version>_<arch>.deb,
# and prints its path. Install it with `sudo apt install ./build/default/...deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages "${KESTRIN_PACKAGE_BUILD_PACKAGES[@]}"
configure_preset default
cmake --build --preset default -j "$(nproc)"
rm -f build/default/kestrinrenamer_*.deb
cpack --preset default >build/default/cpack.log || { cat build/default/cpack.log >&2; exit 1; }
ls build/default/kestrinrenamer_*.deb
