#!/usr/bin/env bash
# One round of the game played by ear with Orca, on the program and on the
# page in Chromium and in Firefox ESR, with the keys alone; prints what Orca
# said and wrote for a braille display at each gesture and how long the round
# took, then checks it against attendu.tsv. Fails when a phrase that must be
# heard at a gesture is missing, cut or said twice, when one that must not be
# said is, when a line that must be shown on the display is not there or one
# that must not be is; and at once, for that face, when the program or the
# browser does not start or stops.
#
#   bash tests/ecoute/ecoute.sh BUILD [fenetre] [page] [firefox]
#
# BUILD holds bin/factorisation and factorisation.html. ORCA_DISPLAY picks the
# virtual X server (:44 by default); the session lives in ORCAHOME
# (BUILD/ecoute by default), whose out/ keeps every log of the last run.
set -uo pipefail
export PYTHONDONTWRITEBYTECODE=1 # no __pycache__ left in the tree
ici=$(cd "$(dirname "$0")" && pwd)
construction=$(cd "${1:?usage: ecoute.sh BUILD [fenetre] [page] [firefox]}" && pwd)
shift
faces=("$@")
[ ${#faces[@]} -gt 0 ] || faces=(fenetre page firefox)
export ORCAHOME=${ORCAHOME:-$construction/ecoute}
PROGRAMME=$construction/bin/factorisation
PAGE=$construction/factorisation.html

. "$ici/session.sh"
. "$ici/fenetre.sh"
. "$ici/page.sh"

trap session_arreter EXIT
session_demarrer || exit 1
echec=0
for face in "${faces[@]}"; do
    ETAPES=$SORTIE/$face.tsv
    : >"$ETAPES"
    "manche_$face"
    echo "=== What Orca said and showed: $face"
    python3 "$ici/transcrire.py" "$ETAPES" --duree | tee "$SORTIE/$face.md"
    if [ -n "$ARRET" ]; then
        echo "$face: not played to its end: $ARRET"
        echec=1
        continue
    fi
    python3 "$ici/verifier.py" "$ici/attendu.tsv" "$face" "$ETAPES" || echec=1
done
exit $echec
