#!/usr/bin/env bash
# Shows the program's windows on a real X server (Xvfb) and saves pictures of
# them: the main window on a small sample folder, the progress window
# halfway through a run, and the About window. Once with the toolkit's
# default font (docs/), once with a 12-point desktop font (docs/12pt/), once
# in qt6ct's dark colour scheme "darker" (docs/dark/); then, as root, under
# a headless Wayland compositor (docs/wayland/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages xvfb xauth qt6-qpa-plugins qt6ct
configure_preset default
cmake --build --preset default -j "$(nproc)" --target capture_windows translations >/dev/null
capture() {  # output folder, then environment settings
    local out=$1
    shift
    mkdir -p "$out"
    env QT_QPA_PLATFORM=xcb "$@" xvfb-run -a -s "-screen 0 1280x1024x24" \
        ./build/default/app/capture_windows "$out"
}
capture docs
# In German, and in Arabic, whose windows are mirrored.
capture docs/de LANGUAGE=de LANG=de_DE.UTF-8
capture docs/ar LANGUAGE=ar LANG=ar_EG.UTF-8
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
cmake --build --preset default -j "$(nproc)" --target kestrinrenamer >/dev/null
mkdir -p "$config/qt6ct"
printf '[Fonts]\ngeneral="Sans Serif,12,-1,5,50,0,0,0,0,0"\nfixed="Monospace,12,-1,5,50,0,0,0,0,0"\n' \
    >"$config/qt6ct/qt6ct.conf"
capture docs/12pt XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=qt6ct
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\n' \
    >"$config/qt6ct/qt6ct.conf"
capture docs/dark XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=qt6ct

# Under Wayland: the same three windows on a headless sway with Qt's Wayland
# platform (docs/wayland/), and grim's picture of the compositor's screen
# with the main window as the compositor shows it (docs/wayland/screen.png).
# sway refuses root and needs a user of its own: made here, and only as root.
if [ "$(id -u)" -ne 0 ]; then
    echo "Wayland pictures skipped: sway must run as a throwaway user, which needs root"
    exit 0
fi
ensure_packages sway grim qt6-wayland
user=kestrin-shot-$$
sway_dir=$(mktemp -d /tmp/kestrin-shot-sway.XXXXXX)
runtime=$(mktemp -d /tmp/kestrin-shot-runtime.XXXXXX)
sway_pid=""
finish() {
    if [ -n "$sway_pid" ]; then kill "$sway_pid" 2>/dev/null || true; wait "$sway_pid" 2>/dev/null || true; fi
    userdel "$user" 2>/dev/null || true
    rm -rf "$config" "$sway_dir" "$runtime"
}
trap finish EXIT
useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
printf 'xwayland disable\noutput HEADLESS-1 resolution 1280x1024\nfor_window [app_id=".*"] floating enable\n' \
    >"$sway_dir/config"
chown -R "$user:" "$sway_dir"
chmod 700 "$sway_dir" "$runtime"
env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$sway_dir" HOME="$sway_dir" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    setpriv --reuid="$user" --regid="$user" --clear-groups sway -c "$sway_dir/config" >/dev/null 2>&1 &
sway_pid=$!
for _ in $(seq 100); do [ -S "$sway_dir/wayland-1" ] && break; sleep 0.05; done
wayland=(env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$sway_dir/wayland-1"
         QT_QPA_PLATFORM=wayland)
mkdir -p docs/wayland
"${wayland[@]}" ./build/default/app/capture_windows docs/wayland
# The main window as the compositor shows it, started in a small sample folder.
sample=$(mktemp -d)
touch "$sample/Beach 01.JPG" "$sample/birthday.png" "$sample/notes.txt"
program=$PWD/build/default/app/kestrinrenamer
(cd "$sample" && exec "${wayland[@]}" "$program") &
program_pid=$!
for _ in $(seq 100); do
    SWAYSOCK=$(ls "$sway_dir"/sway-ipc.*) swaymsg -t get_tree | grep -q '"app_id": "kestrinrenamer"' && break
    sleep 0.05
done
sleep 0.5  # the first frame after the compositor maps the window
"${wayland[@]}" grim docs/wayland/screen.png && echo "saved $PWD/docs/wayland/screen.png"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
rm -rf "$sample"
