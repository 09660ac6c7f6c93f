#pragma once

#include <string>
#include <string_view>

namespace jeu::disposition {

// The title of every message box, from the name of the file that runs the
// exercise (the program file, or the page's file), as UTF-8: the name without
// its folder and without everything from its first '.' on, its first character
// unchanged and the others in lower case. "EXERCICE.EXE" gives "Exercice",
// "/opt/ÉCOLE.bin" gives "École", "factorisation.html" gives "factorisation".
std::string TitreDepuisFichier(std::string_view chemin);

} // namespace jeu::disposition
