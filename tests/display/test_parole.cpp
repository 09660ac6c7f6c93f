#include "display/Parole.h"
#include "display/Touches.h"

#include "exercise/Terme.h"

#include <gtest/gtest.h>

#include <string>

using jeu::TTerme;
using jeu::disposition::NomParle;

namespace {

struct Cas {
    TTerme terme;
    const char* nom; // Windows-1252: 0xE9 is é
};

// Signs, a coefficient of 1 at each degree, the three degrees, coefficients of
// two and three digits.
const Cas cas[] = {
    {{true, 4, 2}, "4 x au carr\xE9"},
    {{false, 4, 2}, "moins 4 x au carr\xE9"},
    {{true, 1, 2}, "x au carr\xE9"},
    {{false, 1, 2}, "moins x au carr\xE9"},
    {{true, 25, 2}, "25 x au carr\xE9"},
    {{false, 144, 2}, "moins 144 x au carr\xE9"},
    {{true, 12, 1}, "12 x"},
    {{false, 264, 1}, "moins 264 x"},
    {{true, 1, 1}, "x"},
    {{false, 1, 1}, "moins x"},
    {{true, 9, 0}, "9"},
    {{false, 25, 0}, "moins 25"},
    {{true, 144, 0}, "144"},
    {{true, 1, 0}, "1"},
    {{false, 1, 0}, "moins 1"},
};

TEST(NomParle, DitChaqueTermeAvecSonSigne) {
    for (const Cas& c : cas) {
        const std::string texte = jeu::TexteTerme(c.terme);
        SCOPED_TRACE(texte);
        EXPECT_EQ(NomParle(texte), c.nom);
    }
    EXPECT_EQ(NomParle(""), "");
}

// Read back, every spoken name gives the text it was made from: nothing of a
// sign, a digit or the square is lost, for any term the text form can take.
TEST(NomParle, RendLeTexteSansRienPerdre) {
    for (bool positif : {true, false}) {
        for (int degre = 0; degre <= 2; ++degre) {
            for (int coef = 1; coef <= 300; ++coef) {
                const std::string texte = jeu::TexteTerme({positif, coef, degre});
                std::string relu = NomParle(texte);
                for (const auto& [dit, ecrit] : {std::pair<std::string, std::string>{"moins ", "-"},
                                                 {" au carr\xE9", "\xB2"},
                                                 {" ", ""}}) {
                    for (auto p = relu.find(dit); p != std::string::npos; p = relu.find(dit))
                        relu.replace(p, dit.size(), ecrit);
                }
                ASSERT_EQ(relu, texte);
            }
        }
    }
}

TEST(DescriptionTerme, DonneLaToucheDeChaqueEtiquette) {
    const char* attendues[] = {"touche 1", "touche 2", "touche 3", "touche 4", "touche 5",
                               "touche 6", "touche 7", "touche 8", "touche 9", "touche 0"};
    for (std::uint8_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(jeu::disposition::DescriptionTerme(i), attendues[i - 1]);
        EXPECT_EQ(jeu::disposition::TermeDeTouche(jeu::disposition::ToucheTerme(i)), i);
    }
    for (char autre : {'a', 'x', '-', ' ', '\0', '\xB2'})
        EXPECT_EQ(jeu::disposition::TermeDeTouche(autre), 0);
}

} // namespace
