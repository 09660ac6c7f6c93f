# Starts the program where there is no screen to show its window on: the X11
# platform with no server behind the display, the X11 platform with no display
# named, and a platform that does not exist. Each start must end with status 1,
# not by a signal, and one line on standard error that asks for a graphical
# display and names the variable to check.
set(cas
    "QT_QPA_PLATFORM=xcb|DISPLAY=:4093|--unset=WAYLAND_DISPLAY"
    "QT_QPA_PLATFORM=xcb|--unset=DISPLAY|--unset=WAYLAND_DISPLAY"
    "QT_QPA_PLATFORM=inexistante")
foreach(environnement IN LISTS cas)
    string(REPLACE "|" ";" environnement "${environnement}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${environnement} "${PROGRAMME}"
                    RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs
                    TIMEOUT 60)
    if(NOT statut STREQUAL "1")
        message(FATAL_ERROR "${environnement}: ended by «${statut}», not status 1\n${erreurs}")
    endif()
    if(NOT erreurs MATCHES "^[^\n]*affichage graphique[^\n]*DISPLAY[^\n]*graphical display[^\n]*DISPLAY[^\n]*\n$")
        message(FATAL_ERROR "${environnement}: not the one line expected:\n${erreurs}")
    endif()
endforeach()
