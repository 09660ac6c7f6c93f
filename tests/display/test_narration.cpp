#include "display/Narration.h"
#include "display/Parole.h"
#include "exercise/Liste.h"
#include "game/Etat.h"
#include "game/Jeu.h"
#include "game/Messages.h"
#include "tests/commun/Hasards.h"
#include "tests/game/FenetreFactice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using jeu::disposition::Narration;
using jeu::disposition::ReponseParlee;

namespace {

// A window that tells the narration each operation as the game carries it out,
// as each face does, over a fake that keeps what is on show.
class Racontee final : public jeu::Fenetre {
public:
    Narration narration;
    jeu::essai::FenetreFactice face;

    void MontrerTermes(bool visible) override {
        narration.TermesMontres(visible);
        face.MontrerTermes(visible);
    }
    void MontrerReponse(bool visible) override {
        narration.ReponseMontree(visible);
        face.MontrerReponse(visible);
    }
    void MontrerQuestion(bool visible) override { face.MontrerQuestion(visible); }
    void EcrireTerme(std::uint8_t i, const std::string& texte) override {
        narration.TermeEcrit(i, texte);
        face.EcrireTerme(i, texte);
    }
    void CacherTerme(std::uint8_t i) override {
        narration.TermeCache(i);
        face.CacherTerme(i);
    }
    std::string LireTerme(std::uint8_t i) const override { return face.LireTerme(i); }
    void EcrireCase(std::uint8_t numero, const std::string& texte) override {
        narration.CaseEcrite(numero, texte, Coche2() ? 2 : Coche3() ? 3 : 0);
        face.EcrireCase(numero, texte);
    }
    void EffacerReponse() override { face.EffacerReponse(); }
    std::string LireReponse() const override { return face.LireReponse(); }
    bool Coche2() const override { return face.Coche2(); }
    bool Coche3() const override { return face.Coche3(); }
    void Decocher2() override { face.Decocher2(); }
    void Decocher3() override { face.Decocher3(); }
    void Message(const std::string& texte) override {
        narration.MessageMontre();
        face.Message(texte);
    }
};

// The game played on the worked example of the generator, as a face plays it:
//   label  1    2   3    4     5    6    7     8    9     10
//   term   9x²  4   12x  25x²  -1   10x  -30x  -x²  -20x  4x²
class Raconte : public ::testing::Test {
protected:
    void SetUp() override {
        jeu::EffacerEtat();
        jeu::EffacerListe();
    }
    void TearDown() override {
        jeu::EffacerEtat();
        jeu::EffacerListe();
    }
    // "Démarrer".
    void Demarrer() {
        jeu::essai::HasardSuite hasard{jeu::essai::TiragesExemple()};
        jeu::NouvelleListe(f, hasard);
    }
    // A click on term label i.
    void Prendre(std::uint8_t i) { jeu::ChoisirTerme(f, i); }

    Racontee f;
    Narration& n = f.narration;
};

// Windows-1252: 0xE9 is é, 0xE8 è, 0xC9 É.
const std::string listeDite =
    "Nouvelle liste. Touche 1, 9 x au carr\xE9. Touche 2, 4. Touche 3, 12 x. "
    "Touche 4, 25 x au carr\xE9. Touche 5, moins 1. Touche 6, 10 x. Touche 7, moins 30 x. "
    "Touche 8, moins x au carr\xE9. Touche 9, moins 20 x. Touche 0, 4 x au carr\xE9. "
    "Cochez 2 ou 3, puis prenez les termes par leur touche. Tab m\xE8ne aussi aux termes.";

// A whole round: each event's announcement, said once, then nothing until the
// next event; an event that tells the narration nothing ("Explication", a
// tick) says nothing.
TEST_F(Raconte, ChaqueEvenementDitUneFois) {
    EXPECT_EQ(n.Annonce(), "");
    EXPECT_EQ(n.Etat().affiches, 0x7FE);
    EXPECT_EQ(n.Etat().ecrits, 0);

    Demarrer();
    EXPECT_EQ(n.Annonce(), listeDite);
    EXPECT_EQ(n.Annonce(), "");

    // Two picks refused: the message says the refusal, then the terms come back.
    f.face.Cocher2();
    Prendre(1);
    EXPECT_EQ(n.Annonce(), "9 x au carr\xE9 pris, 1 sur 2");
    EXPECT_EQ(n.Annonce(), "");
    EXPECT_EQ(n.Etat().affiches, 0x7FC);
    Prendre(2);
    EXPECT_EQ(f.face.messages, std::vector<std::string>{jeu::messages::signes});
    EXPECT_EQ(n.Annonce(), "Termes remis dans la liste. Touche 1, 9 x au carr\xE9. Touche 2, 4.");
    EXPECT_EQ(n.Etat().affiches, 0x7FE);

    // A message alone leaves nothing to add.
    f.face.Decocher2();
    Prendre(3);
    EXPECT_EQ(f.face.messages.back(), jeu::messages::indiquez);
    EXPECT_EQ(n.Annonce(), "");

    // Three picks accepted: the group, then what to do.
    f.face.Cocher3();
    Prendre(2);
    EXPECT_EQ(n.Annonce(), "4 pris, 1 sur 3");
    Prendre(1);
    EXPECT_EQ(n.Annonce(), "9 x au carr\xE9 pris, 2 sur 3");
    EXPECT_EQ(n.Etat().affiches, 0x7F8);
    Prendre(3);
    EXPECT_TRUE(f.face.reponseVisible);
    EXPECT_EQ(n.Annonce(), "Groupe accept\xE9 avec 4, 9 x au carr\xE9 et 12 x. \xC9"
                           "crivez sa forme factoris\xE9"
                           "e, puis appuyez sur Valider.");
    EXPECT_EQ(n.Annonce(), "");
    EXPECT_EQ(n.Etat().affiches, 0);

    // A new list over the accepted group: the list, not the terms coming back.
    Demarrer();
    EXPECT_EQ(n.Annonce(), listeDite);
    EXPECT_EQ(n.Etat().affiches, 0x7FE);
    EXPECT_EQ(n.Etat().ecrits, 0x7FE);
}

TEST_F(Raconte, LeGroupeDitSaPlace) {
    using jeu::disposition::NomDansGroupe;
    using jeu::disposition::RangDansGroupe;
    Demarrer();
    f.face.Cocher3();
    Prendre(1);
    EXPECT_EQ(NomDansGroupe(n.Texte(2), 2, RangDansGroupe(n.Etat(), 2)), "4, touche 2, 1 sur 9");
    EXPECT_EQ(NomDansGroupe(n.Texte(10), 10, RangDansGroupe(n.Etat(), 10)),
              "4 x au carr\xE9, touche 0, 9 sur 9");
    EXPECT_EQ(NomDansGroupe(n.Texte(1), 1, RangDansGroupe(n.Etat(), 1)),
              "9 x au carr\xE9, touche 1");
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
