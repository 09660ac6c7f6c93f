#pragma once

#include <string>

// Difference of two squares, judged on choix2.
namespace jeu {

bool DegresCompatibles2();
// The empty text when choix2 is accepted, otherwise the refusal text.
std::string Verifier2();
// Writes forme1 and forme2, and replaces the coefficients in choix2 by their roots.
void Formes2();

} // namespace jeu
