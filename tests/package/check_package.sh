#!/usr/bin/env bash
# Checks the Debian package as the distribution's tools check packages, and
# the program in it as the desktop sees it:
#   tests/package/check_package.sh PACKAGE.deb
#
# - lintian: no error and no warning;
# - desktop-file-validate on the desktop entry, appstreamcli (no network) on
#   the AppStream metadata and on the installed tree it describes;
# - the icon theme holds the program's icon at each size, each picture of its
#   own size;
# - the packaged program, on an X server (Xvfb), gives its window the class
#   that the desktop entry's StartupWMClass names and the icon at each size.
# Needs lintian, desktop-file-utils, appstream, Xvfb, xdotool and xprop.
set -euo pipefail
export LC_ALL=C.UTF-8

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "usage: $0 PACKAGE.deb" >&2
    exit 2
fi
deb=$(realpath "$1")
work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

echo "-- lintian"
# As root lintian says it would rather not be; that is all it says to stderr.
if ! lintian --fail-on error,warning --display-info "$deb" 2>"$work/lintian.err"; then
    fail "lintian reports errors or warnings"
fi
grep -v 'running with root privileges is not recommended' "$work/lintian.err" >&2 || true

root=$work/root
dpkg-deb -x "$deb" "$root"
entry=$root/usr/share/applications/kestrinrenamer.desktop
echo "-- desktop-file-validate"
# It prints nothing for an entry without a fault, warnings included.
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed"
[ -z "$report" ] || { echo "$report"; fail "desktop-file-validate has remarks"; }

echo "-- appstreamcli validate --no-net"
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli: $metainfo"
done
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

echo "-- icons"
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/kestrinrenamer.png
    if [ ! -f "$icon" ]; then
        fail "no icon at $size pixels"
    elif ! file "$icon" | grep -q "PNG image data, $size x $size,"; then
        fail "the $size-pixel icon is $(file -b "$icon")"
    fi
done

echo "-- the window"
read_end=$work/displayfd
mkfifo "$read_end"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$read_end" >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$(head -n 1 "$read_end")"
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$root/usr/bin/kestrinrenamer" \
    >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^KestrinRenamer$' | head -n 1) || true
if [ -z "$window" ]; then
    cat "$work/program.log" >&2
    fail "the window \"KestrinRenamer\" did not appear"
else
    wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
    entry_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    echo "WM_CLASS class \"$wm_class\", StartupWMClass \"$entry_class\""
    [ -n "$wm_class" ] && [ "$wm_class" = "$entry_class" ] ||
        fail "the window's class is not the desktop entry's StartupWMClass"
    icons=$(xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    for size in "${sizes[@]}"; do
        [[ $icons == *"Icon ($size x $size)"* ]] || fail "the window icon lacks $size pixels"
    done
fi

if [ "$failures" -ne 0 ]; then
    echo "package checks: $failures failed" >&2
    exit 1
fi
echo "package checks: all passed"
