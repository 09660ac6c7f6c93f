# One round of the page in Chromium played with the keys alone, sourced by
# ecoute.sh within a listening session ($PAGE: the page to play). The page's
# module is handed the draws that deal the program's list of fenetre.sh:
#   keys 1 to 0: -112x -144x 90x 80x 81x² -49 25 64 -81 25x²
# Orca reads a web page in browse mode, where it keeps keys such as the
# digits for itself, until the focus enters a control that it leaves the keys
# to (the terms' list box, an edit).

ouvrir_page() {
    local profil=$ORCAHOME/chromium
    rm -rf "$profil"
    # --test-type: no bar about --no-sandbox (which root needs) to take the focus.
    session_lancer navigateur chromium --no-sandbox --test-type --force-renderer-accessibility --lang=fr \
        --disable-features=Translate --no-first-run --no-default-browser-check --disable-sync \
        --disable-background-networking --user-data-dir="$profil" --remote-debugging-port=0 \
        "file://$PAGE"
    local _
    for _ in $(seq 100); do [ -s "$profil/DevToolsActivePort" ] && break; sleep 0.1; done
    node "$ECOUTE_ICI/tirages.mjs" "$profil"
}

manche_page() {
    etape ouverture "La page s'ouvre" ouvrir_page
    etape tab-explication-1 "Tab" xdotool key Tab
    etape maj-tab-demarrer "Maj+Tab" xdotool key shift+Tab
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
    etape saisie "Saisie de (9x-7)(9x+7)" xdotool type --delay 300 "(9x-7)(9x+7)"
    etape tab-valider "Tab" xdotool key Tab
    etape relire "Maj+Tab (relit la réponse)" xdotool key shift+Tab
    etape vers-valider "Tab" xdotool key Tab
    etape valider "Espace sur « Valider »" xdotool key space
    etape fermer-bravo "Entrée (ferme le message)" xdotool key Return
    session_tuer navigateur
}
