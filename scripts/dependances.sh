#!/usr/bin/env bash
# Installs, from Debian's packages, everything that building, running and
# testing the program and its web page need; packages already present are left
# alone. The page's test driver comes from the npm registry, as its lockfile pins it.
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
    # the icons rendered from their drawing
    librsvg2-bin
    # checks of the desktop entry and the AppStream file
    desktop-file-utils appstream
    # the Debian package: its dependencies read from the program, and its checks
    dpkg-dev file lintian
    # sanitizers, fuzzing and memory checks
    clang libclang-rt-14-dev valgrind
    # the web page: WebAssembly toolchain, Chromium for its tests
    lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 wabt
    chromium
)
# Node.js runs the page's build and tests; any node already on the machine will do.
command -v node >/dev/null || paquets+=(nodejs)
command -v npm >/dev/null || paquets+=(npm)

racine=$(cd "$(dirname "$0")/.." && pwd)

# The page's test driver, again whenever its lockfile changes.
modules_web() {
    local verrou="$racine/web/package-lock.json" installe="$racine/web/node_modules/.package-lock.json"
    if [ ! -f "$installe" ] || [ "$verrou" -nt "$installe" ]; then
        (cd "$racine/web" && npm ci --ignore-scripts --no-audit --no-fund)
    fi
}

manquants=()
for p in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        manquants+=("$p")
    fi
done
if [ ${#manquants[@]} -eq 0 ]; then
    modules_web
    exit 0
fi

echo "Installing: ${manquants[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
modules_web
