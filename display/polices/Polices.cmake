# The fonts of the layout, cut down at build time from Debian's font packages.
# Each is written under the name of its source file without its folder and
# suffix (ComicNeue-Regular), the name that the layout's font definitions give
# as their file.
# Liberation 2 is under liberation2/ on Debian 12, whose liberation/ holds the
# older Liberation 1, and under liberation/ on Debian 13.
find_file(FACTORISATION_LIBERATION LiberationSerif-Italic.ttf
    PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
    NO_DEFAULT_PATH REQUIRED)
set(FACTORISATION_SOURCES_POLICES
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
    ${FACTORISATION_LIBERATION})
set(FACTORISATION_SOUS_ENSEMBLE ${CMAKE_CURRENT_LIST_DIR}/sous_ensemble.sh)

# factorisation_polices(DOSSIER FORMAT VARIABLE): the fonts written into
# DOSSIER, for the program (FORMAT programme: each in its source's format) or
# for the page (FORMAT page: WOFF2); VARIABLE receives their paths.
function(factorisation_polices dossier format variable)
    set(sorties)
    foreach(source IN LISTS FACTORISATION_SOURCES_POLICES)
        get_filename_component(nom ${source} NAME_WLE)
        if(format STREQUAL "page")
            set(suffixe .woff2)
        else()
            get_filename_component(suffixe ${source} LAST_EXT)
        endif()
        list(APPEND sorties ${dossier}/${nom}${suffixe})
    endforeach()
    add_custom_command(
        OUTPUT ${sorties}
        COMMAND bash ${FACTORISATION_SOUS_ENSEMBLE} ${dossier} ${format} ${FACTORISATION_SOURCES_POLICES}
        DEPENDS ${FACTORISATION_SOUS_ENSEMBLE} ${FACTORISATION_SOURCES_POLICES}
        COMMENT "Fonts (${format}), subset")
    set(${variable} ${sorties} PARENT_SCOPE)
endfunction()
