/*
 * Judges the two picks in choix2 as a difference of two squares and writes the two factorised
 * answers. Verifier2 only reads the picks. Formes2 relies on their having passed, since it takes
 * the root of both coefficients and chooses the layout from the first pick alone. It overwrites
 * choix2, so a second call would take roots of roots.
 */
#include "Difference.h"

#include "Etat.h"
#include "Messages.h"
#include "Racine.h"

namespace jeu {

bool DegresCompatibles2() {
    // The sum allows 2 with 0 or 1 with 1; the inequality rules out two x terms.
    return choix2[1].degre != choix2[2].degre && choix2[1].degre + choix2[2].degre == 2;
}

std::string Verifier2() {
    if (!DegresCompatibles2())
        return messages::degres;
    if (choix2[1].positif == choix2[2].positif)
        return messages::signes;
    return {};
}

void Formes2() {
    choix2[1].coef = Racine(choix2[1].coef);
    choix2[2].coef = Racine(choix2[2].coef);

    std::string r1 = std::to_string(choix2[1].coef);
    std::string r2 = std::to_string(choix2[2].coef);
    // x² is written x, never 1x; a constant 1 keeps its digit.
    if (r1 == "1" && choix2[1].degre == 2)
        r1.clear();
    if (r2 == "1" && choix2[2].degre == 2)
        r2.clear();

    // 4x² then -9 gives r1 = "2", r2 = "3" and (2x+3)(2x-3); forme2 swaps the factors.
    if (choix2[1].degre == 2) {
        if (choix2[1].positif) { // x² then -c²: (ax+c)(ax-c)
            forme1 = "(" + r1 + "x+" + r2 + ")(" + r1 + "x-" + r2 + ")";
            forme2 = "(" + r1 + "x-" + r2 + ")(" + r1 + "x+" + r2 + ")";
        } else { // -a²x² then c²: (c+ax)(c-ax)
            forme1 = "(" + r2 + "+" + r1 + "x)(" + r2 + "-" + r1 + "x)";
            forme2 = "(" + r2 + "-" + r1 + "x)(" + r2 + "+" + r1 + "x)";
        }
    } else {
        if (choix2[1].positif) { // c² then -a²x²: (c+ax)(c-ax)
            forme1 = "(" + r1 + "+" + r2 + "x)(" + r1 + "-" + r2 + "x)";
            forme2 = "(" + r1 + "-" + r2 + "x)(" + r1 + "+" + r2 + "x)";
        } else { // -c² then a²x²: (ax+c)(ax-c)
            forme1 = "(" + r2 + "x+" + r1 + ")(" + r2 + "x-" + r1 + ")";
            forme2 = "(" + r2 + "x-" + r1 + ")(" + r2 + "x+" + r1 + ")";
        }
    }
}

} // namespace jeu
