# Installs the build into a scratch prefix and checks that every file of the
# list lands there: the program, its desktop entry, its AppStream entry and its
# icons where the desktop looks for them, each PNG icon of the size its folder
# names, its manual pages and its documents.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE resultat OUTPUT_QUIET)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${resultat}")
endif()
string(REPLACE "|" ";" FICHIERS "${FICHIERS}")
foreach(fichier IN LISTS FICHIERS)
    set(chemin "${PREFIX}/${fichier}")
    if(NOT EXISTS "${chemin}")
        message(FATAL_ERROR "not installed: ${fichier}")
    endif()
    if(NOT fichier MATCHES "/([0-9]+)x([0-9]+)/apps/[^/]*\\.png$")
        continue()
    endif()
    # PNG header: width and height as 32-bit big-endian numbers.
    set(taille "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}")
    file(READ "${chemin}" entete OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${entete}" 0 8 largeur)
    string(SUBSTRING "${entete}" 8 8 hauteur)
    math(EXPR largeur "0x${largeur}")
    math(EXPR hauteur "0x${hauteur}")
    if(NOT "${largeur}x${hauteur}" STREQUAL taille)
        message(FATAL_ERROR "the icon of ${taille} is ${largeur} x ${hauteur}")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
