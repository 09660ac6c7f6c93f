#!/usr/bin/env bash
# The program's start-up as a pupil waits for it, on a virtual X server: to its
# window mapped, then first drawn, and its memory once on show, against a bare
# maximised window and the same window showing one line of text, in turn. Then
# the first "Démarrer" and the first message box, each in a fresh start.
#   bash bench/demarrage.sh [BUILD] [ROUNDS]
set -euo pipefail
build=${1:-build-bench}
tours=${2:-31}
bin=$(cd "$build/bin" && pwd)
ecran=(xvfb-run -a -s "-screen 0 1024x768x24")
"${ecran[@]}" "$bin/mesure_ecran" "$tours" "$bin/factorisation" \
    "$bin/fenetre_nue reste" "$bin/fenetre_nue texte reste"

gestes=$("${ecran[@]}" bash -c "for _ in \$(seq $tours); do '$bin/premiers_gestes' 2>/dev/null; done")
mediane() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "First gestures, medians of $tours fresh starts:" \
     "\"Démarrer\" $(awk '{ print $2 }' <<<"$gestes" | mediane) ms to its list drawn," \
     "the first message box $(awk '{ print $4 }' <<<"$gestes" | mediane) ms to on show"
