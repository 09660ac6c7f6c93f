// The end of each event as both faces draw it: the game logic played over the
// display layer's Suivi on a window without a screen, from the list
//   9x², 4, 12x, 25x², -1, 10x, -30x, -x², -20x, 4x²
// whose terms 1, 3 and 2 make (3x+2)² and whose terms 1 and 2 are refused.
#include "display/Suivi.h"
#include "game/Etat.h"
#include "game/Jeu.h"
#include "tests/commun/Hasards.h"
#include "tests/game/FenetreFactice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using jeu::disposition::Clic;
using jeu::disposition::FinEvenement;
using jeu::disposition::Suivi;
using jeu::essai::FenetreFactice;

// A face over the game logic, as the window and the page hold one.
struct Face {
    FenetreFactice ecran;
    Suivi suivi{ecran};
    jeu::essai::HasardSuite hasard{DeuxListes()};

    Face() { jeu::EffacerEtat(); }

    // The same list twice over, for a second "Démarrer".
    static std::vector<double> DeuxListes() {
        std::vector<double> tirages = jeu::essai::TiragesExemple();
        const std::vector<double> encore = tirages;
        tirages.insert(tirages.end(), encore.begin(), encore.end());
        return tirages;
    }

    FinEvenement Demarrer(const std::string& focus = "demar") {
        suivi.Commencer(focus);
        jeu::NouvelleListe(suivi, hasard);
        return suivi.Finir();
    }
    FinEvenement Prendre(std::uint8_t i, const std::string& focus) {
        suivi.Commencer(focus);
        jeu::ChoisirTerme(suivi, i);
        return suivi.Finir();
    }
    FinEvenement Valider(const std::string& focus) {
        suivi.Commencer(focus);
        jeu::Valider(suivi);
        return suivi.Finir();
    }
    FinEvenement Agir(Clic clic, const std::string& focus) {
        suivi.Commencer(focus);
        return suivi.Agir(clic);
    }
};

struct CasFocus {
    const char* cas;
    // What is done before the gesture, on a list drawn with the focus on
    // "Démarrer"; then the gesture, from the focus given.
    std::function<void(Face&)> avant;
    std::function<FinEvenement(Face&)> geste;
    const char* focus; // where the focus goes; "" it stays
    bool boite;
};

// Where the focus goes at the end of each kind of event, from where it stood.
TEST(Suivi, LeFocusALaFinDeChaqueEvenement) {
    const auto rien = [](Face&) {};
    const auto deux = [](Face& f) { f.ecran.Cocher2(); };
    const auto trois = [](Face& f) { f.ecran.Cocher3(); };
    const std::vector<CasFocus> cas = {
        {"a list, from Démarrer", rien, [](Face& f) { return f.Demarrer(); }, "", false},
        {"a list, from the answer box that goes", rien,
         [](Face& f) {
             f.ecran.Cocher3();
             f.Prendre(1, "");
             f.Prendre(3, "");
             f.Prendre(2, "");
             return f.Demarrer("reponse");
         },
         "RB1", false},
        {"a pick by its key, the focus on a choice", deux,
         [](Face& f) { return f.Prendre(4, "RB1"); }, "", false},
        {"a pick of the focused term: the next", deux, [](Face& f) { return f.Prendre(4, "n3"); },
         "n4", false},
        {"a pick of the last focused term: the one before", deux,
         [](Face& f) { return f.Prendre(10, "n9"); }, "n8", false},
        {"a pick of another term than the focused one", deux,
         [](Face& f) { return f.Prendre(4, "n6"); }, "", false},
        {"no choice ticked: back on the term behind the box", rien,
         [](Face& f) { return f.Prendre(1, "n0"); }, "n0", true},
        {"a refusal completed by the focused term: that term, back", deux,
         [](Face& f) {
             f.Prendre(1, "RB1");
             return f.Prendre(2, "n1");
         },
         "n1", true},
        {"a refusal by key: back where the focus stood", deux,
         [](Face& f) {
             f.Prendre(1, "RB1");
             return f.Prendre(2, "RB1");
         },
         "RB1", true},
        {"an acceptance: the answer box", trois,
         [](Face& f) {
             f.Prendre(1, "n0");
             f.Prendre(3, "n1");
             return f.Prendre(2, "n1");
         },
         "reponse", false},
        {"a wrong answer: back on Valider", trois,
         [](Face& f) {
             f.Prendre(1, "");
             f.Prendre(3, "");
             f.Prendre(2, "");
             f.ecran.Taper("(3x-2)\xB2");
             return f.Valider("valid");
         },
         "valid", true},
        {"Explication: the focus stays", rien,
         [](Face& f) { return f.Agir(Clic::aideClick, "aide"); }, "", false},
        {"Fermer: Explication", rien,
         [](Face& f) {
             f.Agir(Clic::aideClick, "aide");
             return f.Agir(Clic::fermClick, "ferm");
         },
         "aide", false},
        {"Fermer from the explanation's text: Explication", rien,
         [](Face& f) {
             f.Agir(Clic::aideClick, "aide");
             return f.Agir(Clic::fermClick, "Memo");
         },
         "aide", false},
        {"Fermer clicked from elsewhere: the focus stays", rien,
         [](Face& f) {
             f.Agir(Clic::aideClick, "aide");
             return f.Agir(Clic::fermClick, "demar");
         },
         "", false},
    };
    for (const CasFocus& c : cas) {
        SCOPED_TRACE(c.cas);
        Face f;
        f.Demarrer();
        c.avant(f);
        const FinEvenement fin = c.geste(f);
        EXPECT_EQ(fin.focus, c.focus);
        EXPECT_EQ(fin.boite, c.boite);
    }
}

// When every term but one is gone from the group and that one is picked with
// the focus, the focus falls back on the ticked choice.
TEST(Suivi, SansTermeLeFocusVaAuChoixCoche) {
    Face f;
    f.Demarrer();
    f.ecran.Cocher3();
    for (std::uint8_t i = 1; i <= 9; ++i)
        f.suivi.CacherTerme(i);
    EXPECT_EQ(f.Prendre(10, "n9").focus, "RB2");
}

// The names of the term labels change where their places in the group do, and
// are told once.
TEST(Suivi, LesNomsChangentAvecLeGroupe) {
    Face f;
    FinEvenement fin = f.Demarrer();
    EXPECT_EQ(fin.renommes, 0x7FE);
    EXPECT_EQ(f.suivi.NomTerme(2), "4, touche 2, 2 sur 10");
    EXPECT_EQ(f.Agir(Clic::aideClick, "aide").renommes, 0);

    f.ecran.Cocher2();
    fin = f.Prendre(1, "RB1");
    // Term 1 leaves the group; every other one moves up a place.
    EXPECT_EQ(fin.renommes, 0x7FE);
    EXPECT_EQ(f.suivi.NomTerme(1), "");
    EXPECT_EQ(f.suivi.NomTerme(2), "4, touche 2, 1 sur 9");
    EXPECT_EQ(f.suivi.Etat().affiches, 0x7FC);
    EXPECT_EQ(fin.annonce, "9 x au carr\xE9 pris, 1 sur 2");

    // Refused: both back, as they were.
    fin = f.Prendre(2, "RB1");
    EXPECT_EQ(f.suivi.NomTerme(1), "9 x au carr\xE9, touche 1, 1 sur 10");
    EXPECT_EQ(f.suivi.Etat().affiches, 0x7FE);
    EXPECT_EQ(fin.annonce.rfind("Termes remis", 0), 0u) << fin.annonce;
}

// What the clicks that reach no game logic show, hide and have read.
TEST(Suivi, LesActionsSansJeu) {
    Face f;
    FinEvenement fin = f.Agir(Clic::aideClick, "aide");
    EXPECT_EQ(std::vector<std::string>(fin.montrer.begin(), fin.montrer.end()),
              (std::vector<std::string>{"Memo", "ferm"}));
    EXPECT_STREQ(fin.lire, "Memo");
    EXPECT_TRUE(f.suivi.Montre("ferm"));

    fin = f.Agir(Clic::fermClick, "ferm");
    EXPECT_EQ(std::vector<std::string>(fin.cacher.begin(), fin.cacher.end()),
              (std::vector<std::string>{"Memo", "ferm"}));
    EXPECT_FALSE(f.suivi.Montre("ferm"));
    EXPECT_EQ(fin.lire, nullptr);

    EXPECT_TRUE(f.Agir(Clic::quitClick, "").fermer);
}

} // namespace
