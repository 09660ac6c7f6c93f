#include "Liste.h"

namespace jeu {

Tableau<std::int32_t, 4> racines;
Tableau<TTerme, 14> reserve;
Tableau<TTerme, 10> termes;

namespace {

// Pool entries 1 to 10 in the order of the pairs (j, k), j <= k: the squares
// are in x², the double products in x; entries 11 to 14 are the squares again,
// as constants.
bool EstCarre(int e) {
    return e == 1 || e == 5 || e == 8 || e == 10;
}

} // namespace

void TirerTermes(Hasard& hasard) {
    for (int i = 1; i <= 4; ++i)
        TirerRacine(hasard, i);

    int entree = 1;
    for (int j = 1; j <= 4; ++j)
        for (int k = j; k <= 4; ++k)
            reserve[entree++].coef = (k == j ? 1 : 2) * racines[j] * racines[k];
    reserve[11].coef = reserve[1].coef;
    reserve[12].coef = reserve[5].coef;
    reserve[13].coef = reserve[8].coef;
    reserve[14].coef = reserve[10].coef;

    for (int e = 1; e <= 14; ++e) {
        reserve[e].positif = hasard.Tirer() * 3 - 1 > 0;
        reserve[e].degre = e > 10 ? 0 : EstCarre(e) ? 2 : 1;
    }

    for (int i = 1; i <= 10; ++i)
        TirerTerme(hasard, i);
}

void TirerRacine(Hasard& hasard, int i) {
    std::int32_t v;
    do
        v = static_cast<std::int32_t>(hasard.Tirer() * 12 + 1);
    while (RacineDejaTiree(v, i));
    racines[i] = v;
}

bool RacineDejaTiree(std::int32_t v, int i) {
    for (int j = 1; j < i; ++j)
        if (racines[j] == v)
            return true;
    return false;
}

void TirerTerme(Hasard& hasard, int i) {
    int b;
    do
        b = static_cast<int>(hasard.Tirer() * 14 + 1);
    while (TermeDejaAffiche(b, i));
    termes[i] = reserve[b];
}

bool TermeDejaAffiche(int b, int i) {
    // Every term on show is compared, without a branch per field: the answer
    // is the same as stopping at the first match, and the loop has no
    // mispredicted branch but its end.
    const TTerme& candidat = reserve[b];
    bool deja = false;
    for (int j = 1; j < i; ++j)
        deja |= static_cast<int>(termes[j].coef == candidat.coef) &
                static_cast<int>(termes[j].degre == candidat.degre) &
                static_cast<int>(termes[j].positif == candidat.positif);
    return deja;
}

void EffacerListe() {
    racines = {};
    reserve = {};
    termes = {};
}

} // namespace jeu
