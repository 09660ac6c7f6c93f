#!/usr/bin/env bash
# Installs, from Debian's packages, what one command of the Makefile needs, and
# nothing more; packages already present are left alone.
#
#   bash scripts/dependances.sh [--liste] programme|paquet|page|navigateur|test|check|fuzz|bench|bench-web|ecoute
#
# With --liste it installs nothing and prints, one a line, the packages it would
# hand to apt-get here, to see what a command would bring onto a machine:
#
#   apt-get install -s --no-install-recommends $(bash scripts/dependances.sh --liste programme)
#
# programme: build and run the program; paquet: build its Debian package;
# page: build the web page (no Qt); navigateur: Chromium, the page's test
# drivers (puppeteer-core, selenium-webdriver) and the rules engine its tests
# run in it (axe-core), which come from the npm registry as their lockfile pins
# them; test, check, fuzz, bench, bench-web, ecoute: what those commands add.
set -euo pipefail

liste=false
if [ "${1:-}" = --liste ]; then
    liste=true
    shift
fi

# Building anything of the project.
construction=(g++ cmake make)
# What differs between the two releases the project is built on, and nothing
# else: Liberation 2 is fonts-liberation2 on Debian 12 (fonts-liberation is
# there the older Liberation 1) and fonts-liberation on Debian 13, where
# fonts-liberation2 is only a transitional package. The compilers are each
# release's default, through the unversioned packages: clang 14 on Debian 12,
# clang 19 on Debian 13; GCC 12 and 14.
. /etc/os-release
case ${VERSION_CODENAME:-} in
    bookworm) liberation=fonts-liberation2 ;;
    *) liberation=fonts-liberation ;;
esac

# The fonts built into the program and the page, from Debian's packages, cut
# down with pyftsubset (fonttools; python3-brotli for the page's WOFF2).
# fonttools asks for SciPy or munkres: munkres, a single Python file, spares
# SciPy, NumPy and Python's development files, none of which pyftsubset uses.
polices=("$liberation" fonts-comic-neue fonttools python3-fonttools python3-munkres)
# The program: Qt 6 Widgets (qt6-base-dev brings the OpenGL headers its CMake
# files look for) and its platform plugins (xcb, offscreen), the icons rendered
# from their drawing.
programme=("${construction[@]}" "${polices[@]}" qt6-base-dev qt6-qpa-plugins librsvg2-bin)
# The Debian package: its dependencies read from the program.
paquet=("${programme[@]}" dpkg-dev file)
# The page: Debian's WebAssembly toolchain, the release's clang for
# wasm32-wasi (libc++ brings its libc++abi).
page=("${construction[@]}" "${polices[@]}" python3-brotli
      clang lld wasi-libc libc++-dev-wasm32 libclang-rt-dev-wasm32)
# Chromium, which the page's tests and benchmark drive.
navigateur=(chromium)
# The page's two other engines, for its tests and its benchmark alone: Firefox
# ESR, and WebKitGTK through its WebDriver on a virtual X server, whose
# keyboard layout setxkbmap sets.
moteurs=(firefox-esr webkit2gtk-driver xvfb x11-xkb-utils)
# The tests of the program: GoogleTest (no GoogleMock), Qt Test, Qt's private
# part (through which a test says that an assistive technology listens), and the
# checks of the desktop entry and the AppStream file.
tests=(libgtest-dev libqt6test6 qt6-base-private-dev desktop-file-utils appstream)

modules_web=false
case ${1:-} in
    programme) paquets=("${programme[@]}") ;;
    paquet) paquets=("${paquet[@]}") ;;
    page) paquets=("${page[@]}") ;;
    navigateur) paquets=("${navigateur[@]}"); modules_web=true ;;
    # Everything the program, its package and its page are tested with; lintian
    # checks the package.
    test) paquets=("${paquet[@]}" "${page[@]}" "${navigateur[@]}" "${moteurs[@]}" "${tests[@]}" lintian)
          modules_web=true ;;
    # The same tests built with GCC's sanitizers, which come with g++.
    check) paquets=("${programme[@]}" "${tests[@]}") ;;
    # libFuzzer and the sanitizers' runtime of the release's clang; the
    # conversion links Qt Core.
    fuzz) paquets=("${construction[@]}" clang libclang-rt-dev qt6-base-dev) ;;
    # Google Benchmark; the start-up measured on a virtual X server, with the
    # DAMAGE extension telling when the window is first drawn.
    bench) paquets=("${programme[@]}" libbenchmark-dev xvfb xauth libx11-dev libxdamage-dev) ;;
    # The page's figure is taken in each engine.
    bench-web) paquets=("${navigateur[@]}" "${moteurs[@]}"); modules_web=true ;;
    # A round by ear: the program and the page, in Chromium and in Firefox ESR,
    # Orca speaking French through speech-dispatcher and espeak-ng on a virtual
    # X server with a window manager, the keys typed by xdotool, the program's
    # clock stopped by faketime.
    ecoute) paquets=("${programme[@]}" "${page[@]}" "${navigateur[@]}" chromium-l10n firefox-esr orca
                     speech-dispatcher espeak-ng at-spi2-core dbus-x11 xvfb openbox xdotool
                     x11-utils faketime locales)
            modules_web=true ;;
    *) echo "usage: $0 [--liste] programme|paquet|page|navigateur|test|check|fuzz|bench|bench-web|ecoute" >&2; exit 2 ;;
esac
# Node.js builds the page and runs its tests; any node already on the machine will do.
if [ "$1" = page ] || [ "$1" = test ] || [ "$1" = ecoute ]; then
    command -v node >/dev/null || paquets+=(nodejs)
fi
if $modules_web; then
    command -v npm >/dev/null || paquets+=(npm)
fi

racine=$(cd "$(dirname "$0")/.." && pwd)

# Each package once, and only those not yet installed.
manquants=()
declare -A vus=()
for p in "${paquets[@]}"; do
    [ -z "${vus[$p]:-}" ] || continue
    vus[$p]=1
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        manquants+=("$p")
    fi
done
if $liste; then
    [ ${#manquants[@]} -eq 0 ] || printf '%s\n' "${manquants[@]}"
    exit 0
fi
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#manquants[@]} -gt 0 ]; then
    echo "Installing: ${manquants[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

# Orca speaks French in the French locale, which the locales package leaves
# to be made.
if [ "$1" = ecoute ] && ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf8$'; then
    echo "Making the fr_FR.UTF-8 locale"
    "${sudo[@]}" localedef -i fr_FR -c -f UTF-8 -A /usr/share/locale/locale.alias fr_FR.UTF-8
fi

# The page's test driver, again whenever its lockfile changes.
if $modules_web; then
    verrou="$racine/web/package-lock.json" installe="$racine/web/node_modules/.package-lock.json"
    if [ ! -f "$installe" ] || [ "$verrou" -nt "$installe" ]; then
        (cd "$racine/web" && npm ci --ignore-scripts --no-audit --no-fund)
    fi
fi
