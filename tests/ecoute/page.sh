# One round of the page in Chromium played with the keys alone, sourced by
# ecoute.sh within a listening session ($PAGE: the page to play). The page's
# module is handed the draws that deal the list of manche.sh.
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
    manche_commune
    session_tuer navigateur
}
