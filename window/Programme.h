#pragma once

namespace jeu {

// What the program sets up once for the whole application: its icon, its
// desktop id, and what assistive technologies see of its term labels and slots.
void PreparerProgramme();

} // namespace jeu
