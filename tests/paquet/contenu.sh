#!/usr/bin/env bash
# The package's contents: every file in its place under /usr and no other, the
# packages that the program needs at run time among its dependencies, and one
# version for the project, the package, its changelog and the AppStream release.
#   contenu.sh <folder> <project version> <application id> <file>...
set -u
dossier=$1 version=$2 id=$3
shift 3
paquet=$dossier/factorisation.deb
echecs=0
echec() {
    echo "$*"
    echecs=$((echecs + 1))
}

attendus=$(printf '%s\n' "$@" | sort)
presents=$(dpkg-deb --fsys-tarfile "$paquet" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
if [ "$presents" != "$attendus" ]; then
    echec "files differ (< expected, > in the package):"
    diff <(echo "$attendus") <(echo "$presents")
fi

# From the program's libraries, as the release names them (Debian 13 calls
# Qt Core libqt6core6t64 since its move to a 64-bit time), and what it needs
# without linking it: the toolkit's platform plugins. It carries its fonts: no
# font package.
depend=$(dpkg-deb -f "$paquet" Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    grep -q -E "(^|, )$p(t64)?( |,|$)" <<<"$depend" || echec "no dependency on $p: $depend"
done
if grep -q -E "fonts-" <<<"$depend"; then
    echec "a font package among the dependencies: $depend"
fi

paquet_version=$(dpkg-deb -f "$paquet" Version)
changelog=$(zcat "$dossier/racine/usr/share/doc/factorisation/changelog.gz" | head -n 1 |
    sed -n 's/^factorisation (\([^)]*\)).*/\1/p')
appstream=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
    "$dossier/racine/usr/share/metainfo/$id.metainfo.xml")
for v in "package:$paquet_version" "changelog:$changelog" "AppStream release:$appstream"; do
    [ "${v#*:}" = "$version" ] || echec "${v%%:*} version '${v#*:}', project version $version"
done

[ "$echecs" -eq 0 ]
