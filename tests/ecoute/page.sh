# One round of the page played with the keys alone, in Chromium and in Firefox
# ESR, sourced by ecoute.sh within a listening session ($PAGE: the page to
# play). Each browser starts as a new user's would, with a profile of its own;
# the page's module is then handed the draws that deal the list of manche.sh,
# through the browser's remote protocol (tirages.mjs).
# Orca reads a web page in browse mode, where it keeps keys such as the
# digits for itself, until the focus enters a control that it leaves the keys
# to (the terms' list box, an edit).

ouvrir_chromium() {
    local profil=$ORCAHOME/chromium
    rm -rf "$profil"
    # --test-type: no bar about --no-sandbox (which root needs) to take the focus.
    session_lancer navigateur chromium --no-sandbox --test-type --force-renderer-accessibility --lang=fr \
        --disable-features=Translate --no-first-run --no-default-browser-check --disable-sync \
        --disable-background-networking --user-data-dir="$profil" --remote-debugging-port=0 \
        "file://$PAGE"
    local _
    for _ in $(seq 100); do [ -s "$profil/DevToolsActivePort" ] && break; sleep 0.1; done
    [ -s "$profil/DevToolsActivePort" ] || return 0
    node "$ECOUTE_ICI/tirages.mjs" chromium "$profil"
}

# Firefox ESR with no first-run page, no question of default browser and no
# data-reporting notice, which would take the focus from the page.
ouvrir_firefox() {
    local profil=$ORCAHOME/firefox
    rm -rf "$profil"
    mkdir -p "$profil"
    cat >"$profil/user.js" <<'PREFS'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("startup.homepage_welcome_url.additional", "");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.dataSubmissionPolicyBypassNotification", true);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.translations.automaticallyPopup", false);
user_pref("app.update.auto", false);
PREFS
    session_lancer navigateur firefox-esr --no-remote --profile "$profil" --remote-debugging-port=0 \
        "file://$PAGE"
    local _ adresse=""
    for _ in $(seq 200); do
        adresse=$(grep -a -o 'ws://[0-9.:]*' "$SORTIE/navigateur.log" 2>/dev/null | head -1)
        [ -n "$adresse" ] && break
        sleep 0.1
    done
    [ -n "$adresse" ] || return 0
    node "$ECOUTE_ICI/tirages.mjs" firefox "$adresse"
}

# NAVIGATEUR EXECUTABLE LIBELLE
manche_navigateur() {
    local navigateur=$1 executable=$2 libelle=$3
    session_ouvrir navigateur "La page s'ouvre dans $libelle" "$executable node" "ouvrir_$navigateur" &&
        etape tab-explication-1 "Tab" xdotool key Tab &&
        etape maj-tab-demarrer "Maj+Tab" xdotool key shift+Tab &&
        manche_commune
    session_tuer navigateur
}

manche_page() {
    manche_navigateur chromium chromium Chromium
}

manche_firefox() {
    manche_navigateur firefox firefox-esr "Firefox ESR"
}
