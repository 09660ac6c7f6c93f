// The verdicts checked against algebra rather than against their own rules: over
// every pair and every triple of different terms that a list can hold, a group is
// accepted exactly when the sum of its terms has the shape of the identity, and
// then both accepted answers expand to that sum.
#include "Invariants.h"
#include "Outils.h"
#include "Polynome.h"

#include "game/Difference.h"
#include "game/Etat.h"
#include "game/Messages.h"
#include "game/Trinome.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace jeu::essai {
namespace {

// Every term that a list can show: in x² and as constants the squares of the
// bases 1 to 12, in x twice the product of two different bases; both signs.
std::vector<TTerme> TermesPossibles() {
    std::set<std::int32_t> doubles;
    for (std::int32_t r = 1; r <= 12; ++r)
        for (std::int32_t s = r + 1; s <= 12; ++s)
            doubles.insert(2 * r * s);
    std::vector<TTerme> termes;
    for (bool positif : {true, false}) {
        for (std::int32_t b = 1; b <= 12; ++b) {
            termes.push_back({positif, b * b, 2});
            termes.push_back({positif, b * b, 0});
        }
        for (std::int32_t c : doubles)
            termes.push_back({positif, c, 1});
    }
    return termes;
}

std::string Groupe(std::initializer_list<TTerme> ts) {
    std::string g;
    for (const TTerme& t : ts)
        g += (g.empty() ? "" : ", ") + Lisible(TexteTerme(t));
    return g;
}

// Reports the first few faults only: one fault tends to repeat over thousands of groups.
class Fautes {
public:
    void Noter(const std::string& quoi) {
        if (++nombre_ <= 10)
            ADD_FAILURE() << quoi;
    }
    int Nombre() const { return nombre_; }

private:
    int nombre_ = 0;
};

std::string EcartFormes(const Polynome& somme) {
    for (const std::string* forme : {&forme1, &forme2}) {
        const std::optional<Polynome> p = Developper(*forme);
        if (!p || !(*p == somme))
            return "answer " + Lisible(*forme) + " is not the sum";
    }
    return {};
}

class Algebre : public EtatPropre {};

TEST_F(Algebre, UnePaireEstAccepteeSeulementSiCEstUneDifferenceDeDeuxCarres) {
    const std::vector<TTerme> termes = TermesPossibles();
    Fautes fautes;
    int acceptees = 0;
    for (const TTerme& a : termes) {
        for (const TTerme& b : termes) {
            if (a == b)
                continue;
            choix2[1] = a;
            choix2[2] = b;
            const std::string texte = Verifier2();
            const Polynome somme = DuTerme(a) + DuTerme(b);
            if (texte.empty() != EstDifferenceDeCarres(somme)) {
                fautes.Noter(Groupe({a, b}) + (texte.empty() ? " accepted" : " refused"));
                continue;
            }
            if (!texte.empty()) {
                if (texte != messages::degres && texte != messages::signes)
                    fautes.Noter(Groupe({a, b}) + " refused with " + Lisible(texte));
                continue;
            }
            ++acceptees;
            Formes2();
            if (const std::string e = EcartFormes(somme); !e.empty())
                fautes.Noter(Groupe({a, b}) + ": " + e);
        }
    }
    EXPECT_EQ(fautes.Nombre(), 0);
    // Any x² term with any constant of the other sign, in either order.
    EXPECT_EQ(acceptees, 2 * 2 * 12 * 12);
}

TEST_F(Algebre, UnTripletEstAccepteSeulementSiCEstUnCarreParfait) {
    const std::vector<TTerme> termes = TermesPossibles();
    std::vector<std::array<long long, 3>> valeurs; // constant, x, x² of each term
    for (const TTerme& t : termes) {
        const Polynome p = DuTerme(t);
        valeurs.push_back({p.Coef(0), p.Coef(1), p.Coef(2)});
    }
    Fautes fautes;
    int acceptees = 0;
    const std::size_t n = termes.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            for (std::size_t k = 0; k < n; ++k) {
                if (i == j || j == k || i == k)
                    continue;
                choix3[1] = termes[i];
                choix3[2] = termes[j];
                choix3[3] = termes[k];
                const std::string texte = Verifier3();
                std::array<long long, 3> s{};
                for (std::size_t d = 0; d < 3; ++d)
                    s[d] = valeurs[i][d] + valeurs[j][d] + valeurs[k][d];
                // A trinomial has its three coefficients; only then is the sum worth building.
                std::optional<Polynome> somme;
                if (s[0] != 0 && s[1] != 0 && s[2] != 0)
                    somme = Polynome{{s[0], s[1], s[2]}};
                const bool attendu = somme && EstCarreParfait(*somme);
                if (texte.empty() != attendu) {
                    fautes.Noter(Groupe({termes[i], termes[j], termes[k]}) +
                                 (texte.empty() ? " accepted" : " refused"));
                    continue;
                }
                if (!texte.empty()) {
                    if (texte != messages::degres && texte != messages::signes &&
                        texte != messages::coefficients)
                        fautes.Noter(Groupe({termes[i], termes[j], termes[k]}) + " refused with " +
                                     Lisible(texte));
                    continue;
                }
                ++acceptees;
                Formes3();
                if (const std::string e = EcartFormes(*somme); !e.empty())
                    fautes.Noter(Groupe({termes[i], termes[j], termes[k]}) + ": " + e);
            }
        }
    }
    EXPECT_EQ(fautes.Nombre(), 0);
    EXPECT_GT(acceptees, 0);
    EXPECT_EQ(acceptees % 6, 0) << "every order of an accepted triple is accepted";
}

} // namespace
} // namespace jeu::essai
