#!/usr/bin/env bash
# Writes the fonts of the layout, cut down to the characters the window shows
# and the pupil may type, into the folder SORTIE:
#
#   bash display/polices/sous_ensemble.sh SORTIE programme|page SOURCE...
#
# Each SOURCE (a font of Debian's packages fonts-comic-neue and
# fonts-liberation2) is written as SORTIE/NAME.otf or .ttf, its own format, for
# the program, or as SORTIE/NAME.woff2 for the page, NAME being the source's
# file name without its suffix. pyftsubset comes with fonttools, WOFF2 needs
# python3-brotli. Both fonts are under the SIL Open Font License 1.1 (OFL-*.txt
# beside this script).
#
# "Liberation" is a Reserved Font Name: a cut-down font may not bear it, so a
# subset of Liberation Serif is renamed "Factorisation Serif" (family, full
# name and PostScript name); Comic Neue reserves no name and keeps its own.
set -euo pipefail

if [ $# -lt 3 ] || { [ "$2" != programme ] && [ "$2" != page ]; }; then
    echo "usage: $0 SORTIE programme|page SOURCE..." >&2
    exit 2
fi
sortie=$1
format=$2
shift 2
mkdir -p "$sortie"

# Windows-1252: printable ASCII, the 27 characters of 0x80-0x9F, Latin-1 from
# the no-break space on; and the replacement character where the font has it.
caracteres=U+0020-007E,U+00A0-00FF,U+20AC,U+201A,U+0192,U+201E,U+2026,U+2020,U+2021,U+02C6
caracteres+=,U+2030,U+0160,U+2039,U+0152,U+017D,U+2018,U+2019,U+201C,U+201D,U+2022,U+2013
caracteres+=,U+2014,U+02DC,U+2122,U+0161,U+203A,U+0153,U+017E,U+0178,U+FFFD

# Kerning, ligatures and the other layout features stay; the hinting of the
# TrueType font stays too, for a sharp 21-pixel italic on screens of 96 dpi.
# Comic Neue has no ƒ, †, ‡ nor ‰: the toolkit takes those from another font.
options=(--layout-features='*' --name-IDs='*' --name-languages='*'
         --notdef-outline --recalc-bounds --drop-tables+=FFTM)

# The Python that runs pyftsubset is the one that has fontTools.
read -r -a python <<<"$(sed -n '1s/^#! *//p' "$(command -v pyftsubset)")"

# Gives a subset of Liberation Serif its own name, in place.
renommer() {
    "${python[@]}" - "$1" <<'PY'
import sys
from fontTools.ttLib import TTFont

chemin = sys.argv[1]
police = TTFont(chemin)
noms = police["name"]
if noms.getDebugName(1).startswith("Liberation"):
    famille, style = "Factorisation Serif", noms.getDebugName(2)
    for nom in list(noms.names):
        if nom.nameID in (1, 16):
            nom.string = famille
        elif nom.nameID == 3:
            nom.string = f"{famille} {style}; {noms.getDebugName(5)}"
        elif nom.nameID in (4, 18):
            nom.string = f"{famille} {style}"
        elif nom.nameID == 6:
            nom.string = f"{famille.replace(' ', '')}-{style}"
    police.save(chemin)
PY
}

for source in "$@"; do
    fichier=$(basename "$source")
    nom=${fichier%.*}
    # The subset in the source's format, renamed; the page's WOFF2 from it.
    sous_ensemble="$sortie/$nom.sous-ensemble.${fichier##*.}"
    pyftsubset "$source" --unicodes="$caracteres" "${options[@]}" --output-file="$sous_ensemble"
    renommer "$sous_ensemble"
    if [ "$format" = page ]; then
        pyftsubset "$sous_ensemble" '--unicodes=*' "${options[@]}" --flavor=woff2 \
            --output-file="$sortie/$nom.woff2.tmp"
        mv "$sortie/$nom.woff2.tmp" "$sortie/$nom.woff2"
        rm "$sous_ensemble"
    else
        mv "$sous_ensemble" "$sortie/$fichier"
    fi
done
