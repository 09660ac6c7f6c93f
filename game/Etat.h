#pragma once

#include "exercise/Tableau.h"
#include "exercise/Terme.h"

#include <cstdint>
#include <string>

namespace jeu {

// The game state of the list on show.
extern std::uint8_t etape;         // 0: no pick expected; 1 to 3: number of the next pick
extern Tableau<TTerme, 2> choix2;  // the picks judged by the two-term verdict
extern Tableau<TTerme, 3> choix3;  // the picks judged by the three-term verdict
extern std::string forme1, forme2; // the two accepted answers of the latest acceptance

// The terms in the slots of the current selection, in the order picked,
// whatever choice was ticked at each pick: what a verdict judges.
extern Tableau<TTerme, 3> selection;

// Puts the game state back to its values at program start.
void EffacerEtat();

} // namespace jeu
