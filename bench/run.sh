#!/usr/bin/env bash
# Runs every benchmark built in the given build folder and prints its figures.
set -euo pipefail
build=${1:-build-bench}
# Each benchmark runs for at least half a second, set in its code: Google
# Benchmark 1.9 (Debian 13) and 1.7 (Debian 12) spell the option differently.
"$build/bin/bench_liste"
if [ -x "$build/bin/mesure_fenetre" ]; then
    echo
    "$build/bin/mesure_fenetre" 20 "$build/bin/factorisation" "$build/bin/demarrage_programme" \
        "$build/bin/fenetre_nue" "$build/bin/fenetre_nue texte"
fi
if [ -x "$build/bin/mesure_ecran" ]; then
    echo
    bash "$(dirname "$0")/demarrage.sh" "$build"
fi
