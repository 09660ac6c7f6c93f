# The round both faces play once they are open, gesture by gesture, sourced
# by fenetre.sh and page.sh. The list dealt: keys 1 to 0 give
#   -112x -144x 90x 80x 81x² -49 25 64 -81 25x²

# Types the text with a pause between keys, then pauses longer than the page
# waits before reading the answer box in words.
taper_puis_attendre() {
    xdotool type --delay 300 "$1"
    sleep 1.5
}

manche_commune() {
    etape demarrer "Espace sur « Démarrer »" xdotool key space
    etape tab-explication "Tab" xdotool key Tab
    etape tab-quitter "Tab" xdotool key Tab
    etape tab-choix "Tab (« 2 »)" xdotool key Tab
    etape tab-choix-3 "Tab (« 3 »)" xdotool key Tab
    etape tab-termes "Tab (les termes)" xdotool key Tab
    etape fleche-droite "Flèche droite" xdotool key Right
    etape chiffre-sans-choix "Touche 5 avant d'avoir coché 2 ou 3" xdotool key 5
    etape fermer-message "Entrée (ferme le message)" xdotool key Return
    etape maj-tab-choix-3 "Maj+Tab (« 3 »)" xdotool key shift+Tab
    etape maj-tab-choix "Maj+Tab (« 2 »)" xdotool key shift+Tab
    etape cocher-2 "Espace (coche « 2 »)" xdotool key space
    etape tab-choix-3-bis "Tab (« 3 »)" xdotool key Tab
    etape tab-termes-2 "Tab (les termes)" xdotool key Tab
    etape prise "Touche 5 (81x²)" xdotool key 5
    etape refus "Touche 7 (25)" xdotool key 7
    etape fermer-refus "Entrée (ferme le message)" xdotool key Return
    etape reprise "Touche 5 (81x²)" xdotool key 5
    etape acceptation "Touche 6 (-49)" xdotool key 6
    # The pupil pauses once the answer is typed, so that its reading in words
    # is written before the focus leaves the box (tests/ecoute/README.md).
    etape saisie "Saisie de (9x-7)(9x+7)" taper_puis_attendre "(9x-7)(9x+7)"
    etape tab-valider "Tab" xdotool key Tab
    etape relire "Maj+Tab (relit la réponse)" xdotool key shift+Tab
    etape vers-valider "Tab" xdotool key Tab
    etape valider "Espace sur « Valider »" xdotool key space
    etape fermer-bravo "Entrée (ferme le message)" xdotool key Return
}
