#!/usr/bin/env bash
# Builds the Debian package of a build as `make package` does, into a folder of
# its own, and unpacks it there under racine/.
#   construire.sh <build> <folder>
set -euo pipefail
build=$1 dossier=$2
rm -rf "$dossier"
mkdir -p "$dossier"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dossier"
paquets=("$dossier"/*.deb)
[ ${#paquets[@]} -eq 1 ] || { echo "expected one package: ${paquets[*]}"; exit 1; }
ln -s "$(basename "${paquets[0]}")" "$dossier/factorisation.deb"
dpkg-deb -x "${paquets[0]}" "$dossier/racine"
