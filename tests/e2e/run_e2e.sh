#!/usr/bin/env bash
# Runs the end-to-end cases against a built program:
#   run_e2e.sh [--wayland] PROGRAM [unittest options, e.g. -k About]
# The cases start an X server (Xvfb), or with --wayland a headless Wayland
# compositor (sway, as a throwaway user: it needs root to make one), and the
# accessibility bus of their own, on a session bus of their own, so nothing
# of the caller's desktop is used.
set -euo pipefail
leg=()
tools=(Xvfb xdotool)
if [ "${1:-}" = --wayland ]; then
    leg=(--wayland)
    tools=(sway swaymsg wtype useradd userdel setpriv)
    shift
    if [ "$(id -u)" -ne 0 ]; then
        echo "Skipped: the Wayland cases need root (the compositor runs as a throwaway user)." >&2
        exit 77
    fi
fi
if [ $# -lt 1 ]; then
    echo "usage: $0 [--wayland] PROGRAM [unittest options]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
shift

missing=()
for tool in "${tools[@]}" dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
# pyatspi belongs to the system's Python, whatever python3 is first on PATH.
/usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1 || missing+=("pyatspi for /usr/bin/python3")
if [ ${#missing[@]} -gt 0 ]; then
    echo "Missing: ${missing[*]} (scripts/test.sh installs them)" >&2
    exit 1
fi

# pyatspi warns of its own deprecated calls on every use.
exec dbus-run-session -- \
    /usr/bin/python3 -W ignore::DeprecationWarning "$here/e2e_main_window.py" "${leg[@]}" "$program" "$@"
