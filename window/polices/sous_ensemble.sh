#!/usr/bin/env bash
# Writes the two fonts of the window, cut down to the characters the window shows
# and the pupil may type, into the folder SORTIE:
#
#   bash window/polices/sous_ensemble.sh SORTIE
#
#   SORTIE/ComicNeue-Regular.otf        SORTIE/ComicNeue-Regular.woff2
#   SORTIE/LiberationSerif-Italic.ttf   SORTIE/LiberationSerif-Italic.woff2
#
# The sources are Debian's font packages (fonts-comic-neue, fonts-liberation2);
# pyftsubset comes with fonttools, WOFF2 needs python3-brotli. Both fonts are
# under the SIL Open Font License 1.1 (OFL-*.txt beside this script).
#
# "Liberation" is a Reserved Font Name: a cut-down font may not bear it, so the
# subset of Liberation Serif is renamed "Factorisation Serif" (family, full name and
# PostScript name); Comic Neue reserves no name and keeps its own.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 SORTIE" >&2
    exit 2
fi
sortie=$1
mkdir -p "$sortie"

comic=${POLICE_COMIC_NEUE:-/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf}
liberation=${POLICE_LIBERATION_SERIF:-/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf}

# Windows-1252: printable ASCII, the 27 characters of 0x80-0x9F, Latin-1 from
# the no-break space on; and the replacement character where the font has it.
caracteres=U+0020-007E,U+00A0-00FF,U+20AC,U+201A,U+0192,U+201E,U+2026,U+2020,U+2021,U+02C6
caracteres+=,U+2030,U+0160,U+2039,U+0152,U+017D,U+2018,U+2019,U+201C,U+201D,U+2022,U+2013
caracteres+=,U+2014,U+02DC,U+2122,U+0161,U+203A,U+0153,U+017E,U+0178,U+FFFD

# Kerning, ligatures and the other layout features stay; the hinting of the
# TrueType font stays too, for a sharp 21-pixel italic on screens of 96 dpi.
# Comic Neue has no ƒ, †, ‡ nor ‰: the toolkit takes those from another font.
options=(--unicodes="$caracteres" --layout-features='*' --name-IDs='*' --name-languages='*'
         --notdef-outline --recalc-bounds --drop-tables+=FFTM)

# sous_ensemble SOURCE DESTINATION FORMAT (empty: the source's own)
sous_ensemble() {
    pyftsubset "$1" "${options[@]}" --flavor="$3" --output-file="$2.tmp"
    mv "$2.tmp" "$2"
}

sous_ensemble "$comic" "$sortie/ComicNeue-Regular.otf" ''
sous_ensemble "$comic" "$sortie/ComicNeue-Regular.woff2" woff2

# Renames the subset of Liberation Serif, then writes its WOFF2 from it.
sous_ensemble "$liberation" "$sortie/LiberationSerif-Italic.ttf" ''
# The Python that runs pyftsubset is the one that has fontTools.
read -r -a python <<<"$(sed -n '1s/^#! *//p' "$(command -v pyftsubset)")"
"${python[@]}" - "$sortie/LiberationSerif-Italic.ttf" <<'PY'
import sys
from fontTools.ttLib import TTFont

chemin = sys.argv[1]
police = TTFont(chemin)
noms = police["name"]
famille, style = "Factorisation Serif", "Italic"
for nom in list(noms.names):
    if nom.nameID in (1, 16):
        nom.string = famille
    elif nom.nameID == 3:
        nom.string = f"{famille} {style}; {noms.getDebugName(5)}"
    elif nom.nameID in (4, 18):
        nom.string = f"{famille} {style}"
    elif nom.nameID == 6:
        nom.string = f"{famille.replace(' ', '')}-{style}"
police.save(chemin + ".tmp")
PY
mv "$sortie/LiberationSerif-Italic.ttf.tmp" "$sortie/LiberationSerif-Italic.ttf"
pyftsubset "$sortie/LiberationSerif-Italic.ttf" '--unicodes=*' "${options[@]:1}" --flavor=woff2 \
    --output-file="$sortie/LiberationSerif-Italic.woff2"
