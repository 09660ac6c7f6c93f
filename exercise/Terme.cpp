/*
 * Builds a term's text from its sign, coefficient and power.
 */
#include "Terme.h"

namespace jeu {

std::string TexteTerme(const TTerme& t) {
    std::string texte;
    if (!t.positif)
        texte += '-';
    // A 1 is dropped before x, but a constant keeps it.
    if (t.coef != 1 || t.degre == 0)
        texte += std::to_string(t.coef);
    if (t.degre == 2) {
        texte += 'x';
        texte += carre;
    } else if (t.degre == 1) {
        texte += 'x';
    }
    return texte;
}

} // namespace jeu
