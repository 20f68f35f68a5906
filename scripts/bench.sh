#!/usr/bin/env bash
# The benchmarks' entry command: scripts/bench.sh [SECTION...]. Installs what
# they need, builds the benchmark programs, then runs scripts/bench.py with the
# same arguments; that program says what each section measures
# (scripts/bench.sh --list names the sections).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages python3  # Debian's /usr/bin/python3 runs bench.py
# -h and --list answered, and the sections named checked, before the build.
case " $* " in *" -h "* | *" --help "* | *" --list "*) exec /usr/bin/python3 scripts/bench.py "$@" ;; esac
/usr/bin/python3 scripts/bench.py --check "$@"

ensure_packages time xfsprogs strace python3-fusepy xvfb sway qt6-wayland qt6-qpa-plugins openssh-server sshfs
configure_preset default
cmake --build --preset default -j "$(nproc)" --target bench_listing_preview bench_transfer \
    bench_main_window bench_progress_window bench_progress_gaps bench_scale \
    bench_refresh_input bench_listing_floor bench_copy_floor bench_window_shown bench_bare_window \
    bench_window_run \
    kestrinrenamer >/dev/null
exec /usr/bin/python3 scripts/bench.py "$@"
