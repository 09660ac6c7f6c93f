#include "Titre.h"

#include "Utf8.h"

namespace jeu::disposition {

namespace {

// The lower case of the capitals that file names are written with: Latin
// (ASCII, Latin-1, Latin Extended-A), Greek and Cyrillic. Any other character
// stays as it is.
char32_t Minuscule(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c == 0x178)
        return 0xFF;
    if (c == 0x130)
        return U'i';
    // Latin Extended-A pairs its capitals with the next code point, even ones
    // first up to U+0137 and from U+014A to U+0177, odd ones elsewhere.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c % 2 == 0) ? c + 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 1) ? c + 1 : c;
    return c;
}

} // namespace

std::string TitreDepuisFichier(std::string_view chemin) {
    std::string_view nom = chemin.substr(chemin.rfind('/') + 1);
    nom = nom.substr(0, nom.find('.'));
    if (nom.empty())
        return {};
    char32_t point = 0;
    const std::size_t premier = utf8::Lire(nom, point);
    std::string titre(nom.substr(0, premier));
    for (std::string_view reste = nom.substr(premier); !reste.empty();) {
        reste.remove_prefix(utf8::Lire(reste, point));
        utf8::Ajouter(titre, Minuscule(point));
    }
    return titre;
}

} // namespace jeu::disposition
