# The font files that sous_ensemble.sh cuts down, from Debian's font packages,
# so that a new version of either rebuilds the fonts of the program and the page.
set(FACTORISATION_SOURCES_POLICES
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf)
