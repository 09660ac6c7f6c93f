#!/usr/bin/env bash
# Installs, from Debian's packages, everything that building, running and
# testing the program need; packages already present are left alone.
set -euo pipefail

paquets=(
    # build
    g++ cmake make pkg-config
    # window: Qt 6 Widgets, its platform plugins (xcb, offscreen) and Qt Test
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6test6 libgl-dev
    # the fonts built into the program, from Debian's packages, cut down with
    # pyftsubset (fonttools; python3-brotli for the WOFF2 of the web page)
    fontconfig fonts-liberation2 fonts-comic-neue fonttools python3-fonttools python3-brotli
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # checks of the desktop entry and the AppStream file
    desktop-file-utils appstream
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
