/*
 * Judges three picks in place on the shared choix3: Verifier3 checks degrees, then signs, then has
 * the entries sorted and rooted for the coefficient test. Formes3 needs that order and those
 * roots.
 */
#include "Trinome.h"

#include "Etat.h"
#include "Messages.h"
#include "Racine.h"

namespace jeu {

bool DegrePresent(std::int32_t d) {
    return choix3[1].degre == d || choix3[2].degre == d || choix3[3].degre == d;
}

// Three entries for three required degrees: success also means no duplicate, so Ordonner3 fills
// each position exactly once.
bool DegresCompatibles3() {
    return DegrePresent(0) && DegrePresent(1) && DegrePresent(2);
}

bool SignesCompatibles3() {
    bool compatibles = true;
    for (const TTerme& t : choix3) {
        if (t.degre == 2 && !t.positif)
            compatibles = false;
        else if (t.degre == 0 && !t.positif)
            compatibles = false;
    }
    return compatibles;
}

void Ordonner3() {
    // Placing from a copy: writing one pick never overwrites a pick not yet placed.
    const Tableau<TTerme, 3> copie = choix3;
    for (const TTerme& t : copie) {
        if (t.degre == 2)
            choix3[1] = t;
        else if (t.degre == 1)
            choix3[2] = t;
        else if (t.degre == 0)
            choix3[3] = t;
    }
    choix3[1].coef = Racine(choix3[1].coef);
    choix3[3].coef = Racine(choix3[3].coef);
}

std::string Verifier3() {
    if (!DegresCompatibles3())
        return messages::degres;
    if (!SignesCompatibles3())
        return messages::signes;
    Ordonner3();
    // For 9x², 12x and 4 the roots are 3 and 2, and 2 * 3 * 2 = 12 matches.
    if (2 * choix3[1].coef * choix3[3].coef != choix3[2].coef)
        return messages::coefficients;
    return {};
}

void Formes3() {
    std::string r1 = std::to_string(choix3[1].coef);
    const std::string r3 = std::to_string(choix3[3].coef);
    // x² is written x, never 1x; a constant 1 keeps its digit.
    if (r1 == "1")
        r1.clear();

    // The x term's sign serves both orders: 25x², -10x and 1 give (5x-1)² and (1-5x)², which are
    // equal.
    const std::string signe = choix3[2].positif ? "+" : "-";
    forme1 = "(" + r1 + "x" + signe + r3 + ")" + carre;
    forme2 = "(" + r3 + signe + r1 + "x)" + carre;
}

} // namespace jeu
