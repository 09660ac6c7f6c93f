#!/usr/bin/env bash
# Starts the program of the unpacked package with the closing helper: the
# program must show its window, titled "QUADRAMO", and end with status 0 once
# the window is closed.
#   demarrage.sh <folder> <closing helper>
set -u
dossier=$1 fermeture=$2
sortie=$(LD_PRELOAD=$fermeture "$dossier/racine/usr/bin/factorisation")
code=$?
echo "$sortie"
[ "$sortie" = "fenetre QUADRAMO" ] || { echo "the window did not show"; exit 1; }
[ "$code" -eq 0 ] || { echo "the program ended with status $code"; exit 1; }
