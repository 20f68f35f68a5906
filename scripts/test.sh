#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the full
# build first, then the libraries, the windows and their tests under ASan and
# UBSan (without the end-to-end cases), then the engine, the file layer and
# their tests under ThreadSanitizer (a report fails the test),
# then the engine's fuzz targets for a bounded time (about 25 s each). The
# default preset's tests include the end-to-end cases of tests/e2e. Last, the
# Debian package is built and checked (lintian, desktop-file-validate,
# appstreamcli), installed into a fresh minimal Debian, started there and
# purged (tests/package/install_test.sh; skipped with its reason when no
# Debian mirror can be reached, or when KESTRIN_SKIP_INSTALL_TEST is set).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_clang_runtime
# The file tests' tools: memory-card file systems, ACL and attribute tools to
# compare with, a sandbox filter, XFS for clones, and Python's FUSE module for
# a file system that fails on demand.
ensure_packages exfatprogs exfat-fuse dosfstools fusefat acl attr libseccomp-dev xfsprogs \
    python3-fusepy \
    "${KESTRIN_E2E_PACKAGES[@]}" "${KESTRIN_PACKAGE_BUILD_PACKAGES[@]}" \
    "${KESTRIN_PACKAGE_TEST_PACKAGES[@]}"
jobs=$(nproc)

for preset in default sanitize tsan fuzz; do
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

echo "== scripts/run.sh"
tests/scripts/run_starts_here.sh

echo "== package: build and check"
scripts/package.sh
deb=$(ls build/default/kestrinrenamer_*.deb)
tests/package/check_package.sh "$deb"
if [ -n "${KESTRIN_SKIP_INSTALL_TEST:-}" ]; then
    echo "== package: install test skipped (KESTRIN_SKIP_INSTALL_TEST is set)"
elif [ "$(id -u)" -ne 0 ]; then
    echo "== package: install test skipped (it needs root: debootstrap and chroot)"
else
    echo "== package: install test"
    tests/package/install_test.sh "$deb"
fi
