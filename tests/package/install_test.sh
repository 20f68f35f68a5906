#!/usr/bin/env bash
# Installs the Debian package into a fresh minimal Debian system as a person
# would, starts the installed program there and purges the package again:
#   tests/package/install_test.sh PACKAGE.deb
#
# - debootstrap makes a minimal bookworm in a temporary folder (chroot);
# - `apt-get install --no-install-recommends ./PACKAGE.deb` must bring in all
#   that the program needs: its Depends alone, no recommended package;
# - the installed program, started from a folder of its own, must open its
#   window "KestrinRenamer" on an X server (Xvfb, run outside the chroot so
#   that nothing of it is installed inside), and quit when the window is
#   asked to close (WM_DELETE_WINDOW, as a window manager asks);
# - `apt-get remove --purge` must leave no file of the package behind.
#
# Run as root. Debootstrap uses the Debian mirror of this machine's apt
# sources (KESTRIN_DEBIAN_MIRROR overrides it); when it cannot reach one the
# test says so and is skipped. Needs debootstrap, Xvfb, xdotool and
# Python's Xlib on this machine (scripts/test.sh installs them).
set -euo pipefail
export LC_ALL=C

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "usage: $0 PACKAGE.deb" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "install test: needs root (debootstrap, chroot)" >&2
    exit 2
fi
deb=$(realpath "$1")
suite=bookworm
start=$(date +%s)
step() { echo "-- install test, $(($(date +%s) - start)) s: $*"; }

work=$(mktemp -d /var/tmp/kestrin-install.XXXXXX)
root=$work/root
xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    # Innermost first; never delete while anything is still mounted inside.
    local target
    for target in $(findmnt -rn -o TARGET | grep "^$root/" | sort -r); do
        umount "$target" 2>/dev/null || umount -l "$target" || true
    done
    if findmnt -rn -o TARGET | grep -q "^$root/"; then
        echo "install test: $root still has mounts; left in place" >&2
    else
        rm -rf --one-file-system "$work"
    fi
}
trap cleanup EXIT

mirror=${KESTRIN_DEBIAN_MIRROR:-$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 2>/dev/null |
    awk -v suite="$suite" '$2 == suite { print $1; exit }')}
if [ -z "$mirror" ]; then
    echo "install test: SKIPPED: no Debian mirror for $suite in this machine's apt sources" \
        "(set KESTRIN_DEBIAN_MIRROR)"
    exit 0
fi

step "debootstrap --variant=minbase $suite"
if ! debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1; then
    if grep -qiE 'Failed getting release|could not resolve|Temporary failure|Connection (refused|timed out)|Network is unreachable|Couldn.t download|Failed to connect' \
        "$work/debootstrap.log"; then
        echo "install test: SKIPPED: debootstrap could not reach the Debian mirror:"
        grep -iE 'E:|W:' "$work/debootstrap.log" | tail -n 3
        exit 0
    fi
    echo "install test: debootstrap failed:" >&2
    tail -n 20 "$work/debootstrap.log" >&2
    exit 1
fi

mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -q >"$work/apt.log" 2>&1 || { tail -n 20 "$work/apt.log" >&2; exit 1; }

# Every path of the system, less what lives only while it runs and the
# package lists and caches of apt.
snapshot() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./sys -o -path ./run \
        -o -path ./tmp -o -path ./var/cache/apt -o -path ./var/lib/apt/lists \
        -o -path ./var/log \) -prune -o -print | sed 's|^\.||' | sort) >"$1"
}
snapshot "$work/before"
in_root dpkg-query -W -f '${Package}\n' | sort >"$work/packages-before"

step "apt-get install --no-install-recommends ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" \
    >>"$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log" >&2; exit 1; }
in_root dpkg-query -W -f '${Package}\n' | sort >"$work/packages-after"
added=$(comm -13 "$work/packages-before" "$work/packages-after" | wc -l)
echo "   $added packages installed, kestrinrenamer and what it depends on"
# Nothing the program loads may be missing: the program and Qt's X11 plug-in.
missing=$(in_root sh -c 'ldd /usr/bin/kestrinrenamer /usr/lib/*/qt6/plugins/platforms/libqxcb.so' |
    grep 'not found' || true)
if [ -n "$missing" ]; then
    echo "install test: libraries missing after the install:" >&2
    echo "$missing" >&2
    exit 1
fi
in_root dpkg -L kestrinrenamer | sort >"$work/package-files"

step "the installed program on an X server"
read_end=$work/displayfd
mkfifo "$read_end"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$read_end" >/dev/null 2>&1 &
xvfb_pid=$!
display=$(head -n 1 "$read_end")
export DISPLAY=":$display"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
# A home, and a folder to start in, outside the snapshots: what the program
# writes there belongs to the person, not to the package.
mkdir -p "$root/tmp/home" "$root/tmp/runtime" "$root/tmp/photos"
chmod 700 "$root/tmp/runtime"
touch "$root/tmp/photos/IMG_0001.JPG"
chroot "$root" env -i PATH=/usr/bin:/bin HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/runtime \
    DISPLAY="$DISPLAY" LC_ALL=C.UTF-8 sh -c 'cd /tmp/photos && exec kestrinrenamer' \
    >"$work/program.log" 2>&1 &
program_pid=$!
if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name '^KestrinRenamer$' | head -n 1) ||
    [ -z "$window" ]; then
    echo "install test: the window \"KestrinRenamer\" did not appear; the program said:" >&2
    cat "$work/program.log" >&2
    exit 1
fi
echo "   window $window is up"
/usr/bin/python3 - "$window" <<'EOF'
import sys
from Xlib import X, display, protocol

d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
message = protocol.event.ClientMessage(
    window=window, client_type=d.intern_atom("WM_PROTOCOLS"),
    data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
d.flush()
EOF
# Gone, or a zombie waiting for this shell.
exited() { [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null || true)" = Z ] || [ ! -e "/proc/$1" ]; }
for _ in $(seq 100); do
    exited "$program_pid" && break
    sleep 0.1
done
if ! exited "$program_pid"; then
    echo "install test: the program was asked to close its window and is still running" >&2
    exit 1
fi
status=0
wait "$program_pid" || status=$?
program_pid=
if [ "$status" -ne 0 ]; then
    echo "install test: the program exited with status $status; it said:" >&2
    cat "$work/program.log" >&2
    exit 1
fi
echo "   closed when asked"
umount "$root/tmp/.X11-unix"

step "apt-get remove --purge kestrinrenamer"
in_root apt-get remove --purge -y -q kestrinrenamer >>"$work/apt.log" 2>&1 ||
    { tail -n 30 "$work/apt.log" >&2; exit 1; }
snapshot "$work/after"
# Left behind: any path of the package still there that was not there before
# and that no other package owns, and any new path that names the program.
left=$(comm -12 "$work/package-files" "$work/after" | comm -23 - "$work/before" |
    while read -r path; do in_root dpkg -S "$path" >/dev/null 2>&1 || echo "$path"; done)
left+=$(comm -13 "$work/before" "$work/after" | grep -i kestrin || true)
if [ -n "$left" ]; then
    echo "install test: left behind after the purge:" >&2
    echo "$left" >&2
    exit 1
fi
step "passed: installed, started, closed and purged without a trace"
