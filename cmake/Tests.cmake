# How every test is registered: its time limit and its locale set here once,
# with whatever environment and labels a test adds.
#
#   factorisation_test(NOM COMMAND commande arguments...
#                      [DELAI secondes] [ENVIRONNEMENT VAR=valeur...] [ETIQUETTES etiquette...]
#                      [PROPRIETES nom valeur...])
#   factorisation_gtest(CIBLE [DELAI secondes] [ENVIRONNEMENT ...] [ETIQUETTES ...])
#
# A test has FACTORISATION_DELAI seconds unless it says otherwise, and runs
# in the C locale with UTF-8, whatever the machine's.
set(FACTORISATION_DELAI 120)
set(FACTORISATION_LOCALE LC_ALL=C.UTF-8)

# The arguments of the calling function after its first, as t_COMMAND,
# t_DELAI (the default where none is given), t_ENVIRONNEMENT (the locale
# first), t_ETIQUETTES and t_PROPRIETES.
macro(factorisation_arguments_test)
    cmake_parse_arguments(PARSE_ARGV 1 t "" "DELAI" "COMMAND;ENVIRONNEMENT;ETIQUETTES;PROPRIETES")
    if(NOT t_DELAI)
        set(t_DELAI ${FACTORISATION_DELAI})
    endif()
    list(PREPEND t_ENVIRONNEMENT ${FACTORISATION_LOCALE})
endmacro()

function(factorisation_test nom)
    factorisation_arguments_test()
    add_test(NAME ${nom} COMMAND ${t_COMMAND})
    set_tests_properties(${nom} PROPERTIES TIMEOUT ${t_DELAI} ENVIRONMENT "${t_ENVIRONNEMENT}"
                         LABELS "${t_ETIQUETTES}" ${t_PROPRIETES})
endfunction()

# Each GoogleTest test of a program as a test of its own. The discovery hands
# its properties on as one list, which would split the environment's list:
# the properties are set by a file of their own, read after the discovery's.
function(factorisation_gtest cible)
    factorisation_arguments_test()
    gtest_discover_tests(${cible} DISCOVERY_TIMEOUT 30 TEST_LIST ${cible}_TESTS)
    set(fichier ${CMAKE_CURRENT_BINARY_DIR}/${cible}_proprietes.cmake)
    file(CONFIGURE OUTPUT ${fichier} CONTENT [[
if(@cible@_TESTS)
    set_tests_properties(${@cible@_TESTS} PROPERTIES TIMEOUT @t_DELAI@
                         ENVIRONMENT "@t_ENVIRONNEMENT@" LABELS "@t_ETIQUETTES@" @t_PROPRIETES@)
endif()
]] @ONLY)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${fichier})
endfunction()
