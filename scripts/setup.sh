#!/usr/bin/env bash
# Shared set-up for the scripts: installs the Debian/Ubuntu packages
# the build needs (only those that are missing) and configures a preset.
# Source it; it defines ensure_packages, ensure_clang_runtime and
# configure_preset.

# libfontconfig-dev: the program begins fontconfig's start itself (see app/main.cpp).
# libxcb-damage0-dev: the benchmark that times the window shown on X.
# qt6-tools-dev and qt6-l10n-tools: Qt Linguist's tools, which compile the
# translations; qt6-translations-l10n: Qt's own texts (message-box buttons,
# the folder chooser) in the person's language.
KESTRIN_PACKAGES=(cmake ninja-build g++ qt6-base-dev libfontconfig-dev libacl1-dev libattr1-dev libxcb-damage0-dev
                  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# The end-to-end cases (tests/e2e): an X server, real input, a session bus
# with the accessibility bus, the screen reader's Python library, Qt's X11
# platform, and fonts for the CJK, Arabic, Hebrew and emoji texts they and
# the widget tests show; for their Wayland leg a headless compositor, its virtual keyboard,
# its picture tool and Qt's Wayland platform.
KESTRIN_E2E_PACKAGES=(xvfb xauth xdotool dbus at-spi2-core python3-pyatspi qt6-qpa-plugins
                      fonts-wqy-microhei fonts-noto-color-emoji fonts-dejavu-core
                      sway wtype grim qt6-wayland)

# The Debian package: dpkg-shlibdeps finds its dependencies, and file tells
# CPack which installed files are programs.
KESTRIN_PACKAGE_BUILD_PACKAGES=(dpkg-dev file)
# Its checks (tests/package): the distribution's linters, and for the install
# test a minimal Debian made with debootstrap, its window found with xdotool
# and xprop and closed through Python's Xlib.
KESTRIN_PACKAGE_TEST_PACKAGES=(lintian desktop-file-utils appstream debootstrap x11-utils
                               python3-xlib)

ensure_packages() {
    local missing=() pkg
    for pkg in "${KESTRIN_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing packages: ${missing[*]}; install them as root (sudo is not available)." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# The clang runtime (sanitizers, libFuzzer) of the clang that is installed.
ensure_clang_runtime() {
    ensure_packages clang
    local major
    major=$(clang -dumpversion | cut -d. -f1)
    ensure_packages "libclang-rt-$major-dev"
}

configure_preset() {  # preset [cmake options...]
    cmake --preset "$@" >/dev/null
}
