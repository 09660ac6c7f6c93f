#!/usr/bin/env bash
# Runs every benchmark built in the given build folder and prints its figures.
set -euo pipefail
build=${1:-build-bench}
"$build/bin/bench_liste" --benchmark_min_time=0.5
if [ -x "$build/bin/mesure_fenetre" ]; then
    echo
    "$build/bin/mesure_fenetre" 20 "$build/bin/factorisation" "$build/bin/demarrage_programme" \
        "$build/bin/fenetre_nue" "$build/bin/fenetre_nue texte"
fi
if [ -x "$build/bin/mesure_ecran" ]; then
    echo
    bash "$(dirname "$0")/demarrage.sh" "$build"
fi
