// The end of each event as both faces draw it: the game played through the
// display layer's Partie on a window without a screen, from the list
//   9x², 4, 12x, 25x², -1, 10x, -30x, -x², -20x, 4x²
// whose terms 1, 3 and 2 make (3x+2)² and whose terms 1 and 2 are refused.
#include "display/Disposition.h"
#include "display/Partie.h"
#include "game/Etat.h"
#include "game/Jeu.h"
#include "tests/commun/Hasards.h"
#include "tests/game/FenetreFactice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using jeu::disposition::FinEvenement;
using jeu::disposition::Partie;
using jeu::disposition::Suivi;
using jeu::disposition::Touche;
using jeu::essai::FenetreFactice;

// A face over the game, as the window and the page hold one; boitesBloquantes
// as the window's (true) or the page's (false).
struct Face {
    FenetreFactice ecran;
    jeu::essai::HasardSuite hasard{DeuxListes()};
    Partie partie;

    explicit Face(bool boitesBloquantes = true) : partie(ecran, boitesBloquantes, hasard) {
        jeu::EffacerEtat();
    }

    // The same list twice over, for a second "Démarrer".
    static std::vector<double> DeuxListes() {
        std::vector<double> tirages = jeu::essai::TiragesExemple();
        const std::vector<double> encore = tirages;
        tirages.insert(tirages.end(), encore.begin(), encore.end());
        return tirages;
    }

    FinEvenement Demarrer(const std::string& focus = "demar") {
        return partie.Cliquer("demar", focus);
    }
    FinEvenement Prendre(std::uint8_t i, const std::string& focus) {
        return partie.Cliquer(jeu::disposition::NomEtiquette(i), focus);
    }
    FinEvenement Valider(const std::string& focus) { return partie.Cliquer("valid", focus); }
    FinEvenement Agir(const std::string& controle, const std::string& focus) {
        return partie.Cliquer(controle, focus);
    }
    // A key by its place and its name, as KeyboardEvent names them.
    FinEvenement Presser(std::string_view place, std::string_view nom, char caractere,
                         const std::string& focus, bool repetee = false) {
        Touche touche;
        touche.place = place;
        touche.nom = nom;
        touche.caractere = caractere;
        touche.repetee = repetee;
        return partie.Presser(touche, focus);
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
        {"Explication: the focus stays", rien, [](Face& f) { return f.Agir("aide", "aide"); }, "",
         false},
        {"Fermer: Explication", rien,
         [](Face& f) {
             f.Agir("aide", "aide");
             return f.Agir("ferm", "ferm");
         },
         "aide", false},
        {"Fermer from the explanation's text: Explication", rien,
         [](Face& f) {
             f.Agir("aide", "aide");
             return f.Agir("ferm", "Memo");
         },
         "aide", false},
        {"Fermer clicked from elsewhere: the focus stays", rien,
         [](Face& f) {
             f.Agir("aide", "aide");
             return f.Agir("ferm", "demar");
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
    FenetreFactice ecran;
    jeu::essai::HasardSuite hasard{jeu::essai::TiragesExemple()};
    Suivi suivi(ecran, true);
    jeu::EffacerEtat();
    suivi.Commencer("demar");
    jeu::NouvelleListe(suivi, hasard);
    suivi.Finir();
    ecran.Cocher3();
    for (std::uint8_t i = 1; i <= 9; ++i)
        suivi.CacherTerme(i);
    suivi.Commencer("n9");
    jeu::ChoisirTerme(suivi, 10);
    EXPECT_EQ(suivi.Finir().focus, "RB2");
}

// The names of the term labels change where their places in the group do, and
// are told once; the slots are named by their terms in words.
TEST(Partie, LesNomsChangentAvecLeGroupe) {
    Face f;
    FinEvenement fin = f.Demarrer();
    EXPECT_EQ(fin.renommes, 0x7FE);
    EXPECT_EQ(fin.noms[2], "4, touche 2, 2 sur 10");
    EXPECT_EQ(fin.casesRenommees, 0);
    EXPECT_EQ(f.Agir("aide", "aide").renommes, 0);

    f.ecran.Cocher2();
    fin = f.Prendre(1, "RB1");
    // Term 1 leaves the group; every other one moves up a place.
    EXPECT_EQ(fin.renommes, 0x7FE);
    EXPECT_EQ(fin.noms[1], "");
    EXPECT_EQ(fin.noms[2], "4, touche 2, 1 sur 9");
    EXPECT_FALSE(f.ecran.Visible(1));
    EXPECT_EQ(fin.casesRenommees, 1 << 1);
    EXPECT_EQ(fin.nomsCases[1], "9 x au carr\xE9");
    EXPECT_EQ(fin.annonce, "9 x au carr\xE9 pris, 1 sur 2");

    // Refused: both back, as they were, and the slots empty again.
    fin = f.Prendre(2, "RB1");
    EXPECT_EQ(fin.noms[1], "9 x au carr\xE9, touche 1, 1 sur 10");
    EXPECT_TRUE(f.ecran.Visible(1));
    EXPECT_EQ(fin.casesRenommees, 1 << 1);
    EXPECT_EQ(fin.nomsCases[1], "");
    EXPECT_EQ(fin.annonce.rfind("Termes remis", 0), 0u) << fin.annonce;
}

// What the clicks that reach no game logic show, hide and have read; a pick
// said once is not said again by the next event.
TEST(Partie, LesActionsSansJeu) {
    Face f;
    f.Demarrer();
    f.ecran.Cocher2();
    EXPECT_FALSE(f.Prendre(1, "RB1").annonce.empty());
    FinEvenement fin = f.Agir("aide", "aide");
    EXPECT_EQ(std::vector<std::string>(fin.montrer.begin(), fin.montrer.end()),
              (std::vector<std::string>{"Memo", "ferm"}));
    EXPECT_STREQ(fin.lire, "Memo");
    EXPECT_EQ(fin.annonce, "");

    fin = f.Agir("ferm", "ferm");
    EXPECT_EQ(std::vector<std::string>(fin.cacher.begin(), fin.cacher.end()),
              (std::vector<std::string>{"Memo", "ferm"}));
    EXPECT_EQ(fin.lire, nullptr);
    EXPECT_EQ(fin.annonce, "");

    EXPECT_TRUE(f.Agir("quit", "").fermer);
}

// A choice ticked unticks the other one; the face has ticked it as clicked.
TEST(Partie, UnChoixExclutLAutre) {
    Face f;
    f.ecran.coche2 = f.ecran.coche3 = true;
    f.Agir("RB1", "RB1");
    EXPECT_TRUE(f.ecran.coche2);
    EXPECT_FALSE(f.ecran.coche3);
    f.ecran.coche3 = true;
    f.Agir("RB2", "RB2");
    EXPECT_FALSE(f.ecran.coche2);
    EXPECT_TRUE(f.ecran.coche3);
}

// A key plays what it does in the same event: a term's key picks it, with
// what a click says; Enter presses the focused button, once for a held key.
TEST(Partie, UneToucheJoueDansLeMemeEvenement) {
    Face f;
    f.Demarrer();
    f.ecran.Cocher2();
    FinEvenement fin = f.Presser("Digit1", "&", '&', "RB1"); // AZERTY: the place counts
    EXPECT_TRUE(fin.prise);
    EXPECT_EQ(f.ecran.Case(1), "9x\xB2");
    EXPECT_EQ(fin.annonce, "9 x au carr\xE9 pris, 1 sur 2");
    EXPECT_EQ(fin.noms[1], "");

    // Held Enter on "Démarrer": its repeats are taken and draw nothing.
    fin = f.Presser("Enter", "Enter", '\r', "demar", true);
    EXPECT_TRUE(fin.prise);
    EXPECT_EQ(f.ecran.Case(1), "9x\xB2");
    EXPECT_EQ(fin.renommes, 0);
    // Enter itself: a new list, as a click.
    fin = f.Presser("Enter", "Enter", '\r', "demar");
    EXPECT_TRUE(fin.prise);
    EXPECT_EQ(f.ecran.Case(1), "");
    EXPECT_EQ(fin.annonce.rfind("Nouvelle liste", 0), 0u) << fin.annonce;

    // The arrows move the focus in the group, which keeps its Tab stop there.
    fin = f.Presser("ArrowRight", "ArrowRight", 0, "n4");
    EXPECT_EQ(fin.focus, "n5");
    EXPECT_EQ(fin.arret, 6);
    EXPECT_EQ(f.Agir("aide", "aide").arret, 6);
    // Typing in the answer box plays nothing.
    EXPECT_FALSE(f.Presser("Digit1", "1", '1', "reponse").prise);
}

// In a message box: Enter and Escape close it, once for a held key; Tab stays.
TEST(Partie, LesTouchesDeLaBoite) {
    struct Cas {
        const char* nom;
        bool repetee, prise, fermer;
    };
    const Cas cas[] = {
        {"Enter", false, true, true}, {"Escape", false, true, true}, {"Enter", true, true, false},
        {"Tab", false, true, false},  {"", false, false, false},
    };
    Face f;
    for (const auto& [nom, repetee, prise, fermer] : cas) {
        const FinEvenement fin = f.Presser("", nom, 'a', jeu::disposition::nomBoite, repetee);
        EXPECT_EQ(fin.prise, prise) << nom << repetee;
        EXPECT_EQ(fin.fermerBoite, fermer) << nom << repetee;
    }
}

// On a face whose box does not block, what the event does after the box waits
// for it to close; the game reads meanwhile what it has written.
TEST(Partie, CeQuiSuitUneBoiteLAttend) {
    Face f(false);
    f.Demarrer();
    f.ecran.Cocher2();
    f.Prendre(1, "RB1");
    FinEvenement fin = f.Prendre(2, "n1"); // refused
    EXPECT_TRUE(fin.attente);
    EXPECT_EQ(f.ecran.messages.size(), 1u);
    // The face still shows the pick, until the box closes.
    EXPECT_EQ(f.ecran.Case(1), "9x\xB2");
    EXPECT_FALSE(f.ecran.Visible(1));
    EXPECT_TRUE(f.Demarrer().attente); // nothing else meanwhile
    // The box's keys: Tab keeps it open, Enter closes it; the event waits still.
    fin = f.Presser("Tab", "Tab", '\t', jeu::disposition::nomBoite);
    EXPECT_TRUE(fin.attente && fin.prise && !fin.fermerBoite);
    fin = f.Presser("Enter", "Enter", '\r', jeu::disposition::nomBoite);
    EXPECT_TRUE(fin.attente && fin.fermerBoite);
    EXPECT_EQ(f.ecran.Case(1), "9x\xB2");
    fin = f.partie.FermerBoite();
    EXPECT_FALSE(fin.attente);
    EXPECT_TRUE(fin.boite);
    EXPECT_EQ(f.ecran.Case(1), "");
    EXPECT_TRUE(f.ecran.Visible(1));
    EXPECT_EQ(fin.focus, "n1");
    EXPECT_EQ(fin.noms[1], "9 x au carr\xE9, touche 1, 1 sur 10");
}

// The answer box is described in words as typed, and emptied with it.
TEST(Partie, LaReponseDecrite) {
    Face f;
    EXPECT_EQ(f.partie.Saisir("(3x+2)\xB2").description,
              "parenth\xE8se, 3 x plus 2, parenth\xE8se, au carr\xE9");
    f.Demarrer();
    f.ecran.Cocher3();
    f.Prendre(1, "");
    f.Prendre(3, "");
    EXPECT_FALSE(f.Prendre(2, "").description);
    f.ecran.Taper("(3x+2)\xB2");
    f.Valider("valid");
    const FinEvenement fin = f.Demarrer();
    EXPECT_EQ(f.ecran.reponse, "");
    EXPECT_EQ(fin.description, "");
}

} // namespace
