# One round of the program played with the keys alone, sourced by ecoute.sh
# within a listening session ($PROGRAMME: the program to play). The clock is
# stopped at 10:00:00 UTC for the program alone (its timers keep running), so
# that its clock-seeded source deals the list of manche.sh every time.

. "$ECOUTE_ICI/manche.sh"

manche_fenetre() {
    session_ouvrir programme "Le programme s'ouvre" "faketime $PROGRAMME" \
        session_lancer programme env TZ=UTC faketime -f --exclude-monotonic "2026-01-01 10:00:00" "$PROGRAMME" &&
        manche_commune
    session_tuer programme
}
