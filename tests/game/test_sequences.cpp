// Random games: a seeded pupil draws lists, ticks and changes the choice at any
// moment, clicks any term label on show, types answers and presses "Valider".
// After every action the window, etape and the picks must agree, and every
// verdict must be the algebraic one on the terms in the slots.
#include "FenetreFactice.h"
#include "Invariants.h"
#include "Outils.h"
#include "Polynome.h"
#include "tests/commun/Hasards.h"

#include "game/Etat.h"
#include "game/Jeu.h"
#include "game/Messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace jeu::essai {
namespace {

class Sequences : public EtatPropre {
protected:
    FenetreFactice f;
    std::mt19937 eleve;   // the pupil's choices
    std::mt19937 tirages; // the lists
    HasardGraine hasard{tirages};

    // What the pupil has done since the last list or refusal.
    std::vector<std::uint8_t> choisis;
    bool choixMelanges = false;     // the picks were not all made with one choice
    bool derniere2 = false;         // the choice of the last pick
    std::string reponse1, reponse2; // the answers of the last acceptance

    int acceptations = 0, refus = 0, verdictsMelanges = 0, bravos = 0;

    std::size_t Tirer(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(eleve);
    }

    void Demarrer() {
        NouvelleListe(f, hasard);
        ASSERT_TRUE(f.messages.empty());
        choisis.clear();
        choixMelanges = false;
    }

    void Cliquer() {
        std::vector<std::uint8_t> visibles;
        for (std::uint8_t i = 1; i <= 10; ++i)
            if (f.Visible(i))
                visibles.push_back(i);
        ASSERT_FALSE(visibles.empty());
        const std::uint8_t i = visibles[Tirer(visibles.size())];
        const bool deux = f.coche2, trois = f.coche3;
        ChoisirTerme(f, i);

        if (!deux && !trois) {
            ASSERT_EQ(f.messages, std::vector<std::string>{messages::indiquez});
            return;
        }
        const std::size_t n = deux ? 2 : 3;
        if (choisis.size() >= n) {
            ASSERT_EQ(f.messages,
                      std::vector<std::string>{deux ? messages::dejaDeux : messages::dejaTrois});
            ASSERT_TRUE(f.Visible(i));
            return;
        }
        if (!choisis.empty() && deux != derniere2)
            choixMelanges = true;
        derniere2 = deux;
        choisis.push_back(i);
        if (choisis.size() < n) {
            ASSERT_TRUE(f.messages.empty());
            return;
        }

        // The verdict, on the terms as their labels show them.
        Polynome somme;
        for (std::uint8_t j : choisis)
            somme = somme + *Developper(f.Texte(j));
        const bool identite = n == 2 ? EstDifferenceDeCarres(somme) : EstCarreParfait(somme);
        verdictsMelanges += choixMelanges;
        if (identite) {
            ++acceptations;
            ASSERT_TRUE(f.messages.empty());
            ASSERT_EQ(etape, 0);
            for (std::size_t k = 0; k < n; ++k)
                ASSERT_EQ(f.Case(static_cast<std::uint8_t>(k + 1)), f.Texte(choisis[k]));
            ASSERT_EQ(EcartsAcceptation(f), "");
            reponse1 = forme1;
            reponse2 = forme2;
        } else {
            ++refus;
            ASSERT_EQ(f.messages.size(), 1u);
            const std::string& m = f.messages[0];
            ASSERT_TRUE(m == messages::degres || m == messages::signes ||
                        (n == 3 && m == messages::coefficients))
                << Lisible(m);
            ASSERT_EQ(etape, 1);
        }
        choisis.clear();
        choixMelanges = false;
    }

    void Taper() {
        std::string t;
        switch (Tirer(6)) {
        case 0:
            t = reponse1;
            break;
        case 1:
            t = reponse2;
            break;
        case 2:
            t = reponse1 + " ";
            break;
        case 3:
            t = reponse2.substr(0, reponse2.size() - 1);
            break;
        case 4:
            t = "";
            break;
        default:
            for (std::size_t k = Tirer(8); k > 0; --k)
                t += "()x+-0123456789\xB2 "[Tirer(17)];
        }
        f.Taper(t);
    }

    void Appuyer() {
        Valider(f);
        const bool juste = f.reponse == reponse1 || f.reponse == reponse2;
        bravos += juste;
        ASSERT_EQ(f.messages,
                  std::vector<std::string>{juste ? messages::bravo : messages::modifiez});
    }

    void Jouer(std::uint32_t graine, int actions) {
        eleve.seed(graine);
        tirages.seed(graine + 1000);
        f = FenetreFactice{};
        f.surMessage = [this](const FenetreFactice& g, const std::string& texte) {
            EXPECT_TRUE(EstTexteDuJeu(texte)) << Lisible(texte);
            // While a refusal is open, the picks stand in their slots, labels hidden.
            if (texte == messages::degres || texte == messages::signes ||
                texte == messages::coefficients) {
                for (std::uint8_t k = 1; k <= choisis.size(); ++k) {
                    EXPECT_EQ(g.Case(k), g.Texte(choisis[k - 1u]));
                    EXPECT_FALSE(g.Visible(choisis[k - 1u]));
                }
            }
        };
        for (int a = 0; a < actions; ++a) {
            f.messages.clear();
            const std::size_t tirage = Tirer(20);
            if (tirage == 0) {
                Demarrer();
            } else if (tirage < 6) {
                if (!f.questionVisible)
                    continue;
                if (tirage % 2 == 0)
                    f.Cocher2();
                else
                    f.Cocher3();
            } else if (tirage < 16) {
                if (etape == 0 && f.reponseVisible)
                    continue; // no label is on show after an acceptance
                Cliquer();
            } else {
                if (!f.reponseVisible)
                    continue;
                if (tirage < 18)
                    Taper();
                else
                    Appuyer();
            }
            if (HasFatalFailure())
                return;
            ASSERT_EQ(EcartsEtat(f), "") << "seed " << graine << ", action " << a;
            for (std::size_t k = 0; k < choisis.size(); ++k)
                ASSERT_EQ(f.Case(static_cast<std::uint8_t>(k + 1)), f.Texte(choisis[k]))
                    << "seed " << graine << ", action " << a;
        }
    }
};

TEST_F(Sequences, ChaqueActionLaisseLeJeuCoherent) {
    for (std::uint32_t graine = 1; graine <= 40; ++graine) {
        SCOPED_TRACE("seed " + std::to_string(graine));
        EffacerEtat();
        EffacerListe();
        choisis.clear();
        choixMelanges = false;
        reponse1.clear();
        reponse2.clear();
        Jouer(graine, 600);
        if (HasFatalFailure())
            return;
    }
    // The games did reach what they are meant to check.
    EXPECT_GT(acceptations, 0);
    EXPECT_GT(refus, 0);
    EXPECT_GT(verdictsMelanges, 0);
    EXPECT_GT(bravos, 0);
}

} // namespace
} // namespace jeu::essai
