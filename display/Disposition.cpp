/*
 * Holds the window's controls as one constant table, along with the explanation text, and answers
 * questions about them by scanning that table on each call. Nothing here changes after start-up,
 * so the functions share no mutable state and can be called in any order. Lookups and the tab
 * order hand out pointers into the table itself, not copies: they stay valid while the program
 * runs and must not be freed. Term labels are handled apart, by converting between a number and a
 * name without consulting the table.
 */
#include "Disposition.h"

#include <algorithm>

namespace jeu::disposition {

// Adjacent literals are joined, so only the \n marks break lines, not the rows of the source: two
// sentences run on across a break. The eight breaks leave an empty ninth line after the last. The
// Memo row of the table takes this text as its caption.
const char* const explication =
    "Cliquez sur Démarrer pour commencer.\n"
    "Dix termes apparaissent.  Le but est d'en trouver 2 ou 3 dont la somme peut être "
    "factorisée grâce à une identité \n"
    "remarquable. Pour les sélectionnez, cliquez dessus.\n"
    "Il vous faudra proposer la forme factorisée.\n"
    "Attention, le programme peut refuser une réponse correcte pour des raisons de "
    "présentation. Un simple échange de \n"
    "termes peut suffire à faire accepter la réponse.\n"
    "Si vous ne trouvez aucune factorisation possible, cliquez à nouveau sur Démarrer pour "
    "avoir une autre liste.\n"
    "Bonne chance !\n";

namespace {
using G = Genre;
using P = Police;
using A = Alignement;
using C = Couleur;
using K = Clic;
} // namespace

// clang-format off
const std::array<Controle, 25> controles = {{
//   name       kind            left top  width height caption                                     font        alignment         auto   colour          tab visible click
    {"n0",      G::Label,       168, 144,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::n0Click},
    {"n1",      G::Label,       248, 144,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::n0Click},
    {"n2",      G::Label,       328, 144,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::n0Click},
    {"n3",      G::Label,       408, 144,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::n0Click},
    {"n4",      G::Label,       488, 144,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::n0Click},
    {"n5",      G::Label,       168, 192,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::n0Click},
    {"n6",      G::Label,       248, 192,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::n0Click},
    {"n7",      G::Label,       328, 192,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::n0Click},
    {"n8",      G::Label,       408, 192,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::n0Click},
    {"n9",      G::Label,       488, 192,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::n0Click},
    {"Label1",  G::Label,        40, 264,  260,    18, "Combien de termes comptez-vous prendre ?", P::Fenetre, A::Gauche,        true,  C::DeLaFenetre, -1, false,  K::Aucun},
    {"Label2",  G::Label,       120, 359,  175,    18, "Ecrivez la forme factorisée :",            P::Fenetre, A::Gauche,        true,  C::DeLaFenetre, -1, false,  K::Aucun},
    {"Label3",  G::Label,       544, 264,  130,    18, "Termes sélectionnés :",                    P::Fenetre, A::Gauche,        true,  C::DeLaFenetre, -1, true,   K::Aucun},
    {"s1",      G::Label,       496, 288,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::Aucun},
    {"s2",      G::Label,       576, 288,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::Aucun},
    {"s3",      G::Label,       656, 288,   65,    25, "",                                         P::Termes,  A::Centre,        false, C::DeLaFenetre, -1, true,   K::Aucun},
    {"reponse", G::Edit,        312, 352,  161,    31, "",                                         P::Termes,  A::Gauche,        true,  C::Fond,         3, false,  K::Aucun},
    {"demar",   G::Button,      168,  56,  113,    25, "Démarrer",                                 P::Fenetre, A::Centre,        false, C::Systeme,      0, true,   K::demarClick},
    {"Memo",    G::Memo,         24, 392,  745,   169, explication,                                P::Fenetre, A::Gauche,        false, C::FaceBouton,   2, false,  K::Aucun},
    {"quit",    G::Button,      440,  56,  113,    25, "Quitter",                                  P::Fenetre, A::Centre,        false, C::Systeme,      5, true,   K::quitClick},
    {"RB1",     G::RadioButton, 320, 267,   49,    17, "2",                                        P::Fenetre, A::MarqueAGauche, false, C::DeLaFenetre,  6, false,  K::Aucun},
    {"RB2",     G::RadioButton, 320, 291,   49,    17, "3",                                        P::Fenetre, A::MarqueAGauche, false, C::DeLaFenetre,  7, false,  K::Aucun},
    {"valid",   G::Button,      488, 352,  113,    25, "Valider",                                  P::Fenetre, A::Centre,        false, C::Systeme,      4, false,  K::validClick},
    {"aide",    G::Button,      304,  56,  113,    25, "Explication",                              P::Fenetre, A::Centre,        false, C::Systeme,      1, true,   K::aideClick},
    {"ferm",    G::Button,      640, 528,  113,    25, "Fermer",                                   P::Fenetre, A::Centre,        false, C::Systeme,      8, false,  K::fermClick},
}};
// clang-format on

std::string NomEtiquette(std::uint8_t i) {
    // Valid for i from 1 to 10 only: 1 gives "n0" and 10 gives "n9", while 11 would give "n:",
    // since no range check is made. The braces build a string of two characters; with parentheses
    // the first would be taken as a repeat count.
    return std::string{'n', static_cast<char>('0' + i - 1)};
}

// Inverse of NomEtiquette: it tries the ten names in turn, so the naming rule is written in one
// place. The match is exact: "n0" gives 1, while "n10" and "N0" give 0.
std::uint8_t NumeroEtiquette(std::string_view nom) {
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (nom == NomEtiquette(i))
            return i;
    }
    // Zero is free to mean "no term label" because the numbers start at 1.
    return 0;
}

const Controle* ControleDe(std::string_view nom) {
    for (const Controle& c : controles) {
        // Compares the characters, not the pointers, because nom is a string_view; a name built at
        // run time is found too.
        if (nom == c.nom)
            return &c;
    }
    // Callers must test for this before use. The web page's "exposant" ends here as well, being
    // defined outside the table.
    return nullptr;
}

std::vector<const Controle*> OrdreDeTabulation() {
    std::vector<const Controle*> ordre;
    for (const Controle& c : controles) {
        // Visibility is not tested, so hidden controls such as Memo are listed too.
        if (c.tab >= 0)
            ordre.push_back(&c);
    }
    // The table is in stacking order, so the stops come out of it as 3, 0, 2, 5, 6, 7, 4, 1, 8.
    // Each tab value occurs once; two equal ones would have no guaranteed order, as std::sort is
    // not stable.
    std::sort(ordre.begin(), ordre.end(),
              [](const Controle* a, const Controle* b) { return a->tab < b->tab; });
    return ordre;
}

Rectangle Etendue() {
    // Starting from the scroll ranges makes 700 by 400 the least extent, even if every control lay
    // within it.
    int droite = porteeHorizontale;
    int bas = porteeVerticale;
    for (const Controle& c : controles) {
        // The right edge is left plus width. Memo reaches furthest both ways, though it starts
        // hidden: 24 + 745 = 769 across and 392 + 169 = 561 down.
        droite = std::max(droite, c.left + c.width);
        bas = std::max(bas, c.top + c.height);
    }
    // With the origin at 0, 0 the right and bottom edges are also the width and height, here 769
    // and 561.
    return {0, 0, droite, bas};
}

} // namespace jeu::disposition
