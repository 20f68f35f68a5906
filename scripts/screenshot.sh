#!/usr/bin/env bash
# Starts the program under Xvfb on a small sample folder and saves
# docs/main-window.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages xvfb x11-apps imagemagick
configure_preset default
cmake --build --preset default -j "$(nproc)" --target kestrinrenamer >/dev/null
program=$PWD/build/default/app/kestrinrenamer
out=$PWD/docs

sample=$(mktemp -d)
display=:$(( 90 + RANDOM % 9 ))
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$sample"' EXIT
for name in "Beach 01.JPG" "Beach 02.JPG" "birthday.png" "Cake.jpeg" "IMG_2041.jpg" \
            "IMG_2042.jpg" "notes.txt" "Sunset.JPG"; do
    : > "$sample/$name"
done

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
sleep 1
(cd "$sample" && DISPLAY=$display QT_QPA_PLATFORM=xcb exec "$program") &
app=$!
sleep 2
DISPLAY=$display xwd -silent -name KestrinRenamer | /usr/bin/convert xwd:- "$out/main-window.png"
echo "saved $out/main-window.png"
