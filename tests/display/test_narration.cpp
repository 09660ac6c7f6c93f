#include "display/Narration.h"
#include "display/Parole.h"

#include <gtest/gtest.h>

#include <string>

using jeu::disposition::Narration;
using jeu::disposition::ReponseParlee;

namespace {

// Windows-1252: 0xE9 is é, 0xE8 è, 0xB2 ².
const char* const liste[11] = {"",   "121x\xB2", "-22x", "9",       "-x\xB2", "1",
                               "4x", "-25",      "x",    "36x\xB2", "-1"};

// The operations a face forwards as "Démarrer" shows a list, from the start
// or over an earlier one.
void Demarrer(Narration& n) {
    n.ReponseMontree(false);
    for (std::uint8_t k = 1; k <= 3; ++k)
        n.CaseEcrite(k, "", 0);
    n.TermesMontres(true);
    for (std::uint8_t i = 1; i <= 10; ++i)
        n.TermeEcrit(i, liste[i]);
}

// A pick: the label goes off show and its term into the slot.
void Prendre(Narration& n, std::uint8_t i, std::uint8_t numero, std::uint8_t attendus) {
    n.TermeCache(i);
    n.CaseEcrite(numero, liste[i], attendus);
}

const std::string listeDite =
    "Nouvelle liste. Touche 1, 121 x au carr\xE9. Touche 2, moins 22 x. Touche 3, 9. "
    "Touche 4, moins x au carr\xE9. Touche 5, 1. Touche 6, 4 x. Touche 7, moins 25. "
    "Touche 8, x. Touche 9, 36 x au carr\xE9. Touche 0, moins 1. Cochez 2 ou 3, puis "
    "prenez les termes par leur touche. Tab m\xE8ne aussi aux termes.";

// A whole round as the game drives a face: each event's announcement, said
// once, then nothing until the next event.
TEST(Narration, ChaqueEvenementDitUneFois) {
    Narration n;
    EXPECT_EQ(n.Annonce(), "");
    EXPECT_EQ(n.Etat().affiches, 0x7FE);
    EXPECT_EQ(n.Etat().ecrits, 0);

    Demarrer(n);
    EXPECT_EQ(n.Annonce(), listeDite);
    EXPECT_EQ(n.Annonce(), "");

    // Two picks refused: the message says the refusal, then the terms come back.
    Prendre(n, 1, 1, 2);
    EXPECT_EQ(n.Annonce(), "121 x au carr\xE9 pris, 1 sur 2");
    EXPECT_EQ(n.Etat().affiches, 0x7FC);
    Prendre(n, 2, 2, 2);
    n.MessageMontre("Les signes ne sont pas compatibles.");
    n.CaseEcrite(1, "", 2);
    n.CaseEcrite(2, "", 2);
    n.TermesMontres(true);
    EXPECT_EQ(n.Annonce(),
              "Termes remis dans la liste. Touche 1, 121 x au carr\xE9. Touche 2, moins 22 x.");

    // A message alone leaves nothing to add.
    n.MessageMontre("Indiquez combien de termes vous comptez s\xE9lectionner");
    EXPECT_EQ(n.Annonce(), "");

    // Three picks accepted: the group, then what to do.
    Prendre(n, 1, 1, 3);
    EXPECT_EQ(n.Annonce(), "121 x au carr\xE9 pris, 1 sur 3");
    Prendre(n, 2, 2, 3);
    EXPECT_EQ(n.Annonce(), "moins 22 x pris, 2 sur 3");
    EXPECT_EQ(n.Etat().affiches, 0x7F8);
    Prendre(n, 5, 3, 3);
    n.ReponseMontree(true);
    n.TermesMontres(false);
    EXPECT_EQ(n.Annonce(), "Groupe accept\xE9 avec 121 x au carr\xE9, moins 22 x et 1. \xC9"
                           "crivez sa forme factoris\xE9"
                           "e, puis appuyez sur Valider.");
    EXPECT_EQ(n.Etat().affiches, 0);

    // A new list over the accepted group: the list, not the terms coming back.
    Demarrer(n);
    EXPECT_EQ(n.Annonce(), listeDite);
    EXPECT_EQ(n.Etat().affiches, 0x7FE);
    EXPECT_EQ(n.Etat().ecrits, 0x7FE);
}

TEST(Narration, LeGroupeDitSaPlace) {
    using jeu::disposition::NomDansGroupe;
    using jeu::disposition::RangDansGroupe;
    Narration n;
    Demarrer(n);
    n.TermeCache(1);
    EXPECT_EQ(NomDansGroupe(n.Texte(2), 2, RangDansGroupe(n.Etat(), 2)),
              "moins 22 x, touche 2, 1 sur 9");
    EXPECT_EQ(NomDansGroupe(n.Texte(10), 10, RangDansGroupe(n.Etat(), 10)),
              "moins 1, touche 0, 9 sur 9");
    EXPECT_EQ(NomDansGroupe(n.Texte(1), 1, RangDansGroupe(n.Etat(), 1)),
              "121 x au carr\xE9, touche 1");
}

TEST(ReponseParlee, DitChaqueSigne) {
    struct Cas {
        const char* reponse;
        const char* dite;
    };
    const Cas cas[] = {
        {"(11x-9)\xB2", "parenth\xE8se, 11 x moins 9, parenth\xE8se, au carr\xE9"},
        {"(2x+3)(2x-3)", "parenth\xE8se, 2 x plus 3, parenth\xE8se, parenth\xE8se, 2 x moins 3, "
                         "parenth\xE8se"},
        {"-(x-1)\xB2", "moins, parenth\xE8se, x moins 1, parenth\xE8se, au carr\xE9"},
        {"4x\xB2-9", "4 x au carr\xE9 moins 9"},
        {"3\xB2", "3 au carr\xE9"},
        {"(x - 1)^2",
         "parenth\xE8se, x espace moins espace 1, parenth\xE8se, accent circonflexe 2"},
        {"2*X", "2 fois X"},
        {"", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reponse);
        EXPECT_EQ(ReponseParlee(c.reponse), c.dite);
    }
}

} // namespace
