#!/usr/bin/env bash
# The program's start-up as a pupil waits for it, on a virtual X server: to its
# window mapped, then first drawn, and its memory once on show, against a bare
# maximised window and the same window showing one line of text, in turn.
#   bash bench/demarrage.sh [BUILD] [ROUNDS]
set -euo pipefail
build=${1:-build-bench}
tours=${2:-31}
bin=$(cd "$build/bin" && pwd)
xvfb-run -a -s "-screen 0 1024x768x24" "$bin/mesure_ecran" "$tours" "$bin/factorisation" \
    "$bin/fenetre_nue reste" "$bin/fenetre_nue texte reste"
