#pragma once

#include "Hasard.h"
#include "Tableau.h"
#include "Terme.h"

#include <cstdint>

namespace jeu {

// The tables of the list on show, overwritten by each new list.
extern Tableau<std::int32_t, 4> racines; // the four bases, pairwise different, 1 to 12
extern Tableau<TTerme, 14> reserve;      // the pool built from the bases
extern Tableau<TTerme, 10> termes;       // the ten terms on show, term i in term label i

// Draws a whole new list: racines, then reserve, then termes.
void TirerTermes(Hasard& hasard);

void TirerRacine(Hasard& hasard, int i);
bool RacineDejaTiree(std::int32_t v, int i);
void TirerTerme(Hasard& hasard, int i);
bool TermeDejaAffiche(int b, int i);

// Puts the three tables back to their values at program start (all zero).
void EffacerListe();

} // namespace jeu
