# Installs the build into a scratch prefix and checks that the program, its
# desktop entry, its AppStream description and its 32 x 32 icon land where the
# desktop looks for them.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE resultat OUTPUT_QUIET)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${resultat}")
endif()
string(REPLACE "|" ";" FICHIERS "${FICHIERS}")
foreach(fichier IN LISTS FICHIERS)
    if(NOT EXISTS "${PREFIX}/${fichier}")
        message(FATAL_ERROR "not installed: ${fichier}")
    endif()
endforeach()
# PNG header: width and height, 32 each.
file(READ "${PREFIX}/${ICONE}" entete OFFSET 16 LIMIT 8 HEX)
if(NOT entete STREQUAL "0000002000000020")
    message(FATAL_ERROR "the icon is not 32 x 32: ${entete}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
