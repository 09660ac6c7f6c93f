/*
 * Defines the game state as globals, which EffacerEtat returns to their zero or empty starting
 * values.
 */
#include "Etat.h"

namespace jeu {

std::uint8_t etape = 0;
Tableau<TTerme, 2> choix2;
Tableau<TTerme, 3> choix3;
std::string forme1, forme2;
Tableau<TTerme, 3> selection;

void EffacerEtat() {
    etape = 0;
    choix2 = {};
    choix3 = {};
    forme1.clear();
    forme2.clear();
    selection = {};
}

} // namespace jeu
