#pragma once

namespace jeu {

// What the program sets up for the whole application: its icon, its desktop id
// and the title of its message boxes.
void PreparerProgramme();

} // namespace jeu
