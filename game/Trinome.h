#pragma once

#include <cstdint>
#include <string>

// Perfect-square trinomial, judged on choix3.
namespace jeu {

bool DegrePresent(std::int32_t d);
bool DegresCompatibles3();
bool SignesCompatibles3();
// Puts the x² term, the x term and the constant in entries 1, 2, 3 of choix3,
// with the roots of the x² term and of the constant.
void Ordonner3();
// The empty text when choix3 is accepted, otherwise the refusal text.
std::string Verifier3();
// Writes forme1 and forme2 from choix3 as Ordonner3 left it.
void Formes3();

} // namespace jeu
