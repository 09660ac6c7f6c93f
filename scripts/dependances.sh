#!/usr/bin/env bash
# Installs, from Debian's packages, everything that building, running and
# testing the program need; packages already present are left alone.
set -euo pipefail

paquets=(
    # build
    g++ cmake make pkg-config
    # window: Qt 6 Widgets, its platform plugins (xcb, offscreen) and Qt Test
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6test6 libgl-dev
    # fonts standing in for Times New Roman and Comic Sans MS
    fontconfig fonts-liberation2 fonts-comic-neue
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # the icons rendered from their drawing
    librsvg2-bin
    # checks of the desktop entry and the AppStream file
    desktop-file-utils appstream
    # the Debian package: its dependencies read from the program, and its checks
    dpkg-dev file lintian
    # sanitizers, fuzzing and memory checks
    clang libclang-rt-14-dev valgrind
)

manquants=()
for p in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        manquants+=("$p")
    fi
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Installing: ${manquants[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
