#include "Parole.h"

#include "Touches.h"

namespace jeu::disposition {

namespace {

constexpr char carre = '\xB2';

bool Chiffre(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string NomParle(std::string_view texte) {
    std::string_view reste = texte;
    const bool negatif = !reste.empty() && reste.front() == '-';
    if (negatif)
        reste.remove_prefix(1);
    std::size_t chiffres = 0;
    while (chiffres < reste.size() && Chiffre(reste[chiffres]))
        ++chiffres;
    const std::string_view coefficient = reste.substr(0, chiffres);
    const std::string_view puissance = reste.substr(chiffres);

    std::string nom;
    if (puissance.empty()) {
        nom = coefficient;
    } else if (puissance == "x" || puissance == std::string_view("x\xB2", 2)) {
        nom = coefficient;
        if (!nom.empty())
            nom += ' ';
        nom += 'x';
        if (puissance.back() == carre)
            nom += " au carr\xE9";
    } else {
        return std::string(texte);
    }
    if (nom.empty())
        return std::string(texte);
    return negatif ? "moins " + nom : nom;
}

std::string DescriptionTerme(std::uint8_t i) {
    return std::string("touche ") + ToucheTerme(i);
}

} // namespace jeu::disposition
