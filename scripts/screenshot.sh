#!/usr/bin/env bash
# Shows the program's windows on a real X server (Xvfb) and saves pictures of
# them: the main window on a small sample folder, the progress window
# halfway through a run, and the About window. Once with the toolkit's
# default font (docs/), once with a 12-point desktop font (docs/12pt/), once
# in qt6ct's dark colour scheme "darker" (docs/dark/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages xvfb xauth qt6-qpa-plugins qt6ct
configure_preset default
cmake --build --preset default -j "$(nproc)" --target capture_windows >/dev/null
capture() {  # output folder, then environment settings
    local out=$1
    shift
    mkdir -p "$out"
    env QT_QPA_PLATFORM=xcb "$@" xvfb-run -a -s "-screen 0 1280x1024x24" \
        ./build/default/app/capture_windows "$out"
}
capture docs
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/qt6ct"
printf '[Fonts]\ngeneral="Sans Serif,12,-1,5,50,0,0,0,0,0"\nfixed="Monospace,12,-1,5,50,0,0,0,0,0"\n' \
    >"$config/qt6ct/qt6ct.conf"
capture docs/12pt XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=qt6ct
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\n' \
    >"$config/qt6ct/qt6ct.conf"
capture docs/dark XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=qt6ct
