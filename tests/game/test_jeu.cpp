#include "FenetreFactice.h"
#include "Invariants.h"
#include "Outils.h"
#include "tests/commun/Hasards.h"

#include "exercise/Liste.h"
#include "game/Etat.h"
#include "game/Jeu.h"
#include "game/Messages.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace jeu::essai {
namespace {

using Appels = std::vector<std::string>;

// A game played on the list drawn by TiragesExemple():
//   label  1    2   3    4     5    6    7     8    9     10
//   term   9x²  4   12x  25x²  -1   10x  -30x  -x²  -20x  4x²
class Partie : public EtatPropre {
protected:
    FenetreFactice f;
    HasardSuite hasard{TiragesExemple()};

    // A new list, always the same one.
    void Demarrer() {
        hasard = HasardSuite{TiragesExemple()};
        NouvelleListe(f, hasard);
        f.Oublier();
    }
    // "2" and "3" tick a choice, "c4" clicks term label 4. Every action leaves
    // the window and etape in agreement.
    void Jouer(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            if (a == "2")
                f.Cocher2();
            else if (a == "3")
                f.Cocher3();
            else
                ChoisirTerme(f, static_cast<std::uint8_t>(std::stoi(a.substr(1))));
            ASSERT_EQ(EcartsEtat(f), "") << "after " << a;
        }
    }
    // The calls recorded since position debut.
    Appels Depuis(std::size_t debut) const {
        return Appels(f.appels.begin() + debut, f.appels.end());
    }
    int TermesVisibles() const {
        int n = 0;
        for (std::uint8_t i = 1; i <= 10; ++i)
            n += f.Visible(i);
        return n;
    }
};

std::string Msg(const char* texte) {
    return std::string("Message(") + texte + ")";
}

// Over a window left in any state, a new list shows the ten terms and the
// question, and nothing of what was there before.
TEST_F(Partie, NouvelleListeReinitialiseEcritLesTermesPuisPoseLaQuestion) {
    choix2[1] = Terme("4x²");
    choix3[3] = Terme("-9");
    forme1 = "ancienne";
    forme2 = "autre";
    const auto choix2Avant = choix2;
    const auto choix3Avant = choix3;
    f.Cocher2();
    f.coche3 = true;
    f.Taper("(x+1)");
    f.reponseVisible = true;
    f.cases = {"a", "b", "c"};
    f.textesTermes.fill("?");
    f.termesVisibles.fill(false);

    NouvelleListe(f, hasard);

    EXPECT_EQ(f.textesTermes,
              (std::array<std::string, 10>{Ansi("9x²"), "4", "12x", Ansi("25x²"), "-1", "10x",
                                           "-30x", Ansi("-x²"), "-20x", Ansi("4x²")}));
    EXPECT_EQ(TermesVisibles(), 10);
    EXPECT_EQ(f.cases, (std::array<std::string, 3>{}));
    EXPECT_TRUE(f.questionVisible);
    EXPECT_FALSE(f.reponseVisible);
    EXPECT_TRUE(f.messages.empty());
    EXPECT_EQ(hasard.Tirees(), 30u);
    EXPECT_EQ(etape, 1);
    EXPECT_FALSE(f.coche2 || f.coche3);
    EXPECT_EQ(f.reponse, "");
    EXPECT_EQ(EcartsEtat(f), "");
    EXPECT_EQ(choix2, choix2Avant);
    EXPECT_EQ(choix3, choix3Avant);
    EXPECT_EQ(forme1, "ancienne");
    EXPECT_EQ(forme2, "autre");
}

TEST_F(Partie, UnClicSansChoixDemandeSeulementDeChoisir) {
    // Before the first list, on the empty labels.
    for (std::uint8_t i = 1; i <= 10; ++i) {
        f.Oublier();
        ChoisirTerme(f, i);
        EXPECT_EQ(f.appels, (Appels{Msg(messages::indiquez)}));
        EXPECT_EQ(etape, 0);
        EXPECT_EQ(EcartsEtat(f), "");
    }
    // Right after a new list, and in the middle of a selection whose tick was
    // taken away by a new list.
    Demarrer();
    ChoisirTerme(f, 1);
    EXPECT_EQ(f.appels, (Appels{Msg(messages::indiquez)}));
    EXPECT_EQ(etape, 1);
    EXPECT_TRUE(f.Visible(1));
    Jouer({"3", "c1"});
    EXPECT_EQ(etape, 2);
    EXPECT_EQ(f.Case(1), Ansi("9x²"));
}

// The labels hidden, by number.
std::vector<int> Cachees(const FenetreFactice& f) {
    std::vector<int> cachees;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (!f.Visible(i))
            cachees.push_back(i);
    }
    return cachees;
}

TEST_F(Partie, UnChoixEnregistrePuisCacheEtEcritLaCase) {
    Demarrer();
    f.Cocher2();
    ChoisirTerme(f, 4);
    EXPECT_EQ(Cachees(f), std::vector<int>{4});
    EXPECT_EQ(f.cases, (std::array<std::string, 3>{Ansi("25x²"), "", ""}));
    EXPECT_EQ(f.Texte(4), Ansi("25x²"));
    EXPECT_TRUE(f.messages.empty());
    EXPECT_EQ(choix2[1], Terme("25x²"));
    EXPECT_EQ(choix3[1], TTerme{});
    EXPECT_EQ(etape, 2);

    Demarrer();
    f.Cocher3();
    ChoisirTerme(f, 7);
    ChoisirTerme(f, 1);
    EXPECT_EQ(Cachees(f), (std::vector<int>{1, 7}));
    EXPECT_EQ(f.cases, (std::array<std::string, 3>{"-30x", Ansi("9x²"), ""}));
    EXPECT_TRUE(f.messages.empty());
    EXPECT_EQ(choix3[1], Terme("-30x"));
    EXPECT_EQ(choix3[2], Terme("9x²"));
    EXPECT_EQ(choix2[1], Terme("25x²"));
    EXPECT_EQ(etape, 3);
    EXPECT_EQ(EcartsEtat(f), "");
}

struct CasRefus {
    const char* nom;
    std::vector<std::string> actions; // the last one is the pick that is refused
    const char* message;
    std::vector<TTerme> records; // choix2 or choix3 after the refusal
};

// One refusal of each kind. The records keep the picks as clicked, except after
// the coefficient rule, which judged them sorted by degree and rooted.
const CasRefus casRefus[] = {
    {"two terms, degrees", {"2", "c3", "c6"}, messages::degres, {Terme("12x"), Terme("10x")}},
    {"two terms, signs", {"2", "c1", "c2"}, messages::signes, {Terme("9x²"), Terme("4")}},
    {"three terms, degrees",
     {"3", "c1", "c4", "c2"},
     messages::degres,
     {Terme("9x²"), Terme("25x²"), Terme("4")}},
    {"three terms, signs",
     {"3", "c8", "c3", "c2"},
     messages::signes,
     {Terme("-x²"), Terme("12x"), Terme("4")}},
    {"three terms, coefficients",
     {"3", "c2", "c6", "c1"},
     messages::coefficients,
     {TTerme{true, 3, 2}, Terme("10x"), TTerme{true, 2, 0}}},
};

TEST_F(Partie, UnRefusMontreSonTexteLesChoixEnPlacePuisRecommence) {
    for (const CasRefus& c : casRefus) {
        SCOPED_TRACE(c.nom);
        Demarrer();
        const std::size_t n = c.records.size();
        std::vector<std::string> textes;
        for (std::size_t k = 1; k <= n; ++k)
            textes.push_back(f.Texte(static_cast<std::uint8_t>(std::stoi(c.actions[k].substr(1)))));

        int ouverts = 0;
        f.surMessage = [&](const FenetreFactice& g, const std::string&) {
            ++ouverts;
            EXPECT_EQ(etape, n);
            for (std::size_t k = 1; k <= n; ++k) {
                const auto i = static_cast<std::uint8_t>(std::stoi(c.actions[k].substr(1)));
                EXPECT_EQ(g.Case(static_cast<std::uint8_t>(k)), textes[k - 1]);
                EXPECT_FALSE(g.Visible(i));
            }
        };
        Jouer(std::vector<std::string>(c.actions.begin(), c.actions.end() - 1));
        Jouer({c.actions.back()});
        f.surMessage = nullptr;
        EXPECT_EQ(ouverts, 1);

        // Once it is closed: its text was the refusal's, the slots are empty
        // and every term is back.
        EXPECT_EQ(f.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(f.cases, (std::array<std::string, 3>{}));
        EXPECT_EQ(etape, 1);
        EXPECT_EQ(TermesVisibles(), 10);
        EXPECT_EQ(f.coche2, n == 2);
        EXPECT_EQ(f.coche3, n == 3);
        for (std::size_t k = 1; k <= n; ++k)
            EXPECT_EQ(n == 2 ? choix2[k] : choix3[k], c.records[k - 1]) << "record " << k;

        // The same choice goes on, and a refused term can be picked again.
        Jouer({c.actions[1]});
        EXPECT_EQ(f.Case(1), textes[0]);
        EXPECT_EQ(etape, 2);
    }
}

struct CasAcceptation {
    const char* nom;
    std::vector<std::string> actions;
    const char* forme1;
    const char* forme2;
    std::vector<TTerme> records; // choix2 or choix3 after the acceptance
};

const CasAcceptation casAcceptation[] = {
    {"x² term first",
     {"2", "c4", "c5"},
     "(5x+1)(5x-1)",
     "(5x-1)(5x+1)",
     {TTerme{true, 5, 2}, TTerme{false, 1, 0}}},
    {"negative x² term second",
     {"2", "c2", "c8"},
     "(2+x)(2-x)",
     "(2-x)(2+x)",
     {TTerme{true, 2, 0}, TTerme{false, 1, 2}}},
    {"negative constant first",
     {"2", "c5", "c10"},
     "(2x+1)(2x-1)",
     "(2x-1)(2x+1)",
     {TTerme{false, 1, 0}, TTerme{true, 2, 2}}},
    {"trinomial",
     {"3", "c2", "c1", "c3"},
     "(3x+2)²",
     "(2+3x)²",
     {TTerme{true, 3, 2}, Terme("12x"), TTerme{true, 2, 0}}},
};

TEST_F(Partie, UneAcceptationMontreLaReponseEtCacheLeReste) {
    for (const CasAcceptation& c : casAcceptation) {
        SCOPED_TRACE(c.nom);
        Demarrer();
        f.surMessage = [](const FenetreFactice&, const std::string& texte) {
            ADD_FAILURE() << "message " << Lisible(texte);
        };
        Jouer(std::vector<std::string>(c.actions.begin(), c.actions.end() - 1));
        const std::size_t debut = f.appels.size();
        Jouer({c.actions.back()});
        f.surMessage = nullptr;

        const std::size_t n = c.records.size();
        const Appels appels = Depuis(debut);
        ASSERT_GE(appels.size(), 4u);
        EXPECT_EQ(Appels(appels.end() - 4, appels.end()),
                  (Appels{"EcrireCase(" + std::to_string(n) + "," +
                              f.Case(static_cast<std::uint8_t>(n)) + ")",
                          "MontrerReponse(1)", "MontrerQuestion(0)", "MontrerTermes(0)"}));
        EXPECT_EQ(forme1, Ansi(c.forme1));
        EXPECT_EQ(forme2, Ansi(c.forme2));
        EXPECT_EQ(etape, 0);
        EXPECT_EQ(f.reponse, "");
        EXPECT_TRUE(n == 2 ? f.coche2 : f.coche3) << "the tick stays";
        EXPECT_EQ(EcartsAcceptation(f), "");
        for (std::size_t k = 1; k <= n; ++k)
            EXPECT_EQ(n == 2 ? choix2[k] : choix3[k], c.records[k - 1]) << "record " << k;
    }
}

TEST_F(Partie, ChaqueEtatMontreSesGroupes) {
    const auto groupes = [this] {
        return std::array<int, 3>{TermesVisibles(), f.questionVisible, f.reponseVisible};
    };
    using G = std::array<int, 3>;
    EXPECT_EQ(groupes(), (G{10, 0, 0})); // no list
    NouvelleListe(f, hasard);
    EXPECT_EQ(groupes(), (G{10, 1, 0})); // selecting, no pick
    Jouer({"3", "c1", "c3"});
    EXPECT_EQ(groupes(), (G{8, 1, 0})); // selecting, two picks
    Jouer({"c2"});
    EXPECT_EQ(groupes(), (G{0, 0, 1})); // accepted
    HasardSuite autre{TiragesExemple()};
    NouvelleListe(f, autre);
    EXPECT_EQ(groupes(), (G{10, 1, 0}));
    EXPECT_EQ(EcartsEtat(f), "");
}

// A click that the chosen number of terms does not allow: its message and nothing else.
TEST_F(Partie, UnChoixDeTropEstRefuseSeul) {
    struct Cas {
        const char* nom;
        std::vector<std::string> avant;
        const char* coche;
        const char* message;
    };
    const Cas cas[] = {
        {"two picks with 3, then 2", {"3", "c1", "c3"}, "2", messages::dejaDeux},
        {"accepted pair", {"2", "c4", "c5"}, "2", messages::dejaDeux},
        {"accepted pair, then 3", {"2", "c4", "c5"}, "3", messages::dejaTrois},
        {"accepted trinomial", {"3", "c1", "c3", "c2"}, "3", messages::dejaTrois},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Demarrer();
        Jouer(c.avant);
        Jouer({c.coche});
        const FenetreFactice avant = f;
        const auto etapeAvant = etape;
        const auto selectionAvant = selection;
        const auto choix2Avant = choix2;
        const auto choix3Avant = choix3;
        f.Oublier();
        ChoisirTerme(f, 6);
        EXPECT_EQ(f.appels, Appels{Msg(c.message)});
        EXPECT_EQ(etape, etapeAvant);
        EXPECT_EQ(f.termesVisibles, avant.termesVisibles);
        EXPECT_EQ(f.cases, avant.cases);
        EXPECT_EQ(selection, selectionAvant);
        EXPECT_EQ(choix2, choix2Avant);
        EXPECT_EQ(choix3, choix3Avant);
    }
}

TEST_F(Partie, NouvelleListeAbandonneLaSelection) {
    Demarrer();
    Jouer({"3", "c1", "c3"});
    std::mt19937 generateur(7);
    HasardGraine autre(generateur);
    NouvelleListe(f, autre);
    EXPECT_EQ(etape, 1);
    EXPECT_FALSE(f.coche2 || f.coche3);
    EXPECT_EQ(f.cases, (std::array<std::string, 3>{}));
    EXPECT_EQ(TermesVisibles(), 10);
    EXPECT_EQ(EcartsEtat(f), ""); // the labels show the new list
}

TEST_F(Partie, NouvelleListeApresAcceptationCacheLaReponseEtGardeLesFormes) {
    Demarrer();
    Jouer({"2", "c4", "c5"});
    f.Taper("(5x+1)(5x-1)");
    HasardSuite autre{TiragesExemple()};
    NouvelleListe(f, autre);
    EXPECT_FALSE(f.reponseVisible);
    EXPECT_EQ(f.reponse, "");
    EXPECT_EQ(forme1, "(5x+1)(5x-1)");
    EXPECT_EQ(forme2, "(5x-1)(5x+1)");
}

TEST_F(Partie, AfficherTermeRemplaceLeTexteEtRienDAutre) {
    Demarrer();
    Jouer({"2", "c7"}); // label 7 (-30x) hidden
    termes[7] = Terme("9");
    termes[4] = Terme("-264x");
    f.Oublier();
    AfficherTerme(f, 7);
    AfficherTerme(f, 4);
    EXPECT_EQ(f.appels, (Appels{"EcrireTerme(7,9)", "EcrireTerme(4,-264x)"}));
    EXPECT_EQ(f.Texte(7), "9");
    EXPECT_FALSE(f.Visible(7));
    EXPECT_EQ(f.Texte(4), "-264x");
    EXPECT_TRUE(f.Visible(4));
    EXPECT_EQ(termes[7], Terme("9"));
}

struct CasReponse {
    const char* tape;
    bool juste;
};

// The answers accepted for 9x², 12x, 4 are (3x+2)² and (2+3x)²; for 25x², -1 they
// are (5x+1)(5x-1) and (5x-1)(5x+1). Nothing else, however close.
const CasReponse casTrinome[] = {
    {"(3x+2)²", true},    {"(2+3x)²", true},   {"(3x+2)^2", false},     {"(3x+2)2", false},
    {"(3x + 2)²", false}, {" (3x+2)²", false}, {"(3x+2)² ", false},     {"(3X+2)²", false},
    {"(2x+3)²", false},   {"(-3x-2)²", false}, {"(3x+2)(3x+2)", false}, {"", false},
};
const CasReponse casDifference[] = {
    {"(5x+1)(5x-1)", true},      {"(5x-1)(5x+1)", true},  {"(5x+1)*(5x-1)", false},
    {"(5x + 1)(5x - 1)", false}, {"(1+5x)(5x-1)", false}, {"(5X+1)(5X-1)", false},
    {"(5x+1)(5x-1) ", false},    {"(1+5x)(1-5x)", false}, {"", false},
};

TEST_F(Partie, ValiderCompareExactementLeTexteTape) {
    const auto verifier = [this](const std::vector<std::string>& actions, const CasReponse* debut,
                                 const CasReponse* fin) {
        Demarrer();
        Jouer(actions);
        const std::string f1 = forme1, f2 = forme2;
        for (const CasReponse* c = debut; c != fin; ++c) {
            SCOPED_TRACE(c->tape);
            f.Taper(Ansi(c->tape));
            for (int fois = 0; fois < 2; ++fois) { // a second press answers the same
                f.Oublier();
                Valider(f);
                EXPECT_EQ(f.appels, (Appels{Msg(c->juste ? messages::bravo : messages::modifiez)}));
            }
            EXPECT_EQ(f.reponse, Ansi(c->tape));
            EXPECT_EQ(etape, 0);
            EXPECT_EQ(forme1, f1);
            EXPECT_EQ(forme2, f2);
        }
    };
    verifier({"3", "c3", "c2", "c1"}, std::begin(casTrinome), std::end(casTrinome));
    verifier({"2", "c5", "c4"}, std::begin(casDifference), std::end(casDifference));
}

// The choice may change between two picks: the verdict then judges the terms in
// the slots, in the order picked, whatever was ticked at each pick.
struct CasChangement {
    const char* nom;
    std::vector<std::string> actions;
    const char* message;          // nullptr: accepted
    std::vector<const char*> vus; // slots while the message is open, or after the acceptance
    const char* forme1;
    std::vector<TTerme> records; // choix2 or choix3 after the verdict
};

const CasChangement casChangement[] = {
    // The refused pair 12x, 10x leaves choix2 holding terms in x; the pair judged
    // is 25x², -1 all the same.
    {"3 then 2, after a refused pair",
     {"2", "c3", "c6", "3", "c4", "2", "c5"},
     nullptr,
     {"25x²", "-1"},
     "(5x+1)(5x-1)",
     {TTerme{true, 5, 2}, TTerme{false, 1, 0}}},
    {"3 then 2",
     {"3", "c8", "2", "c2"},
     nullptr,
     {"-x²", "4"},
     "(2+x)(2-x)",
     {TTerme{false, 1, 2}, TTerme{true, 2, 0}}},
    {"3 then 2, refused",
     {"3", "c1", "2", "c2"},
     messages::signes,
     {"9x²", "4"},
     nullptr,
     {Terme("9x²"), Terme("4")}},
    {"2 then 3",
     {"2", "c1", "3", "c3", "c2"},
     nullptr,
     {"9x²", "12x", "4"},
     "(3x+2)²",
     {TTerme{true, 3, 2}, Terme("12x"), TTerme{true, 2, 0}}},
    {"2 then 3 after a refused triple",
     {"3", "c8", "c3", "c2", "2", "c4", "3", "c6", "c2"},
     messages::coefficients,
     {"25x²", "10x", "4"},
     nullptr,
     {TTerme{true, 5, 2}, Terme("10x"), TTerme{true, 2, 0}}},
    {"2, 3, then 2 refused, then 3",
     {"2", "c10", "3", "c3", "2", "c5", "3", "c5"},
     messages::signes,
     {"4x²", "12x", "-1"},
     nullptr,
     {Terme("4x²"), Terme("12x"), Terme("-1")}},
};

TEST_F(Partie, LeVerdictJugeLesCasesQuandLeChoixChangeEnCours) {
    for (const CasChangement& c : casChangement) {
        SCOPED_TRACE(c.nom);
        Demarrer();
        std::vector<std::string> vus;
        f.surMessage = [&](const FenetreFactice& g, const std::string& texte) {
            if (texte != messages::dejaDeux && texte != messages::dejaTrois)
                vus.assign(g.cases.begin(), g.cases.begin() + static_cast<long>(c.vus.size()));
        };
        // The last verdict is the one of the last action.
        Jouer(std::vector<std::string>(c.actions.begin(), c.actions.end() - 1));
        f.messages.clear();
        Jouer({c.actions.back()});
        f.surMessage = nullptr;

        const std::size_t n = c.vus.size();
        std::vector<std::string> attendus;
        for (const char* v : c.vus)
            attendus.push_back(Ansi(v));
        if (c.message) {
            EXPECT_EQ(f.messages, std::vector<std::string>{c.message});
            EXPECT_EQ(vus, attendus);
            EXPECT_EQ(etape, 1);
        } else {
            EXPECT_TRUE(f.messages.empty());
            EXPECT_EQ(etape, 0);
            EXPECT_EQ(
                std::vector<std::string>(f.cases.begin(), f.cases.begin() + static_cast<long>(n)),
                attendus);
            EXPECT_EQ(forme1, Ansi(c.forme1));
            EXPECT_EQ(EcartsAcceptation(f), "");
        }
        for (std::size_t k = 1; k <= n; ++k)
            EXPECT_EQ(n == 2 ? choix2[k] : choix3[k], c.records[k - 1]) << "record " << k;
    }
}

} // namespace
} // namespace jeu::essai
