// The rules that both faces take from the display layer: which key picks which
// term, the title of the messages, the tab order, the extent of the client
// area and the names of the term labels.
#include "display/Disposition.h"
#include "display/Titre.h"
#include "display/Touches.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace jeu::disposition;

TEST(Touches, LaPlaceChoisitLeTermeQuelQueSoitLeCaractere) {
    struct Cas {
        std::string_view place;
        char caractere;
        std::uint8_t terme;
    };
    const Cas cas[] = {
        {"Digit1", '&', 1},     // AZERTY, no Shift
        {"Digit2", '\xE9', 2},  // é
        {"Digit0", '\xE0', 10}, // à
        {"Digit9", '9', 9},     // QWERTY, or AZERTY with Shift
        {"Numpad1", '1', 1},
        {"Numpad0", '0', 10},
        {"KeyQ", '1', 0}, // a place that is no term's: its character does not count
        {"Digit1", '\0', 1},
        {"", '7', 7}, // no place: the character
        {"Unidentified", '0', 10},
        {"", '&', 0},
        {"", 'a', 0},
    };
    for (const auto& [place, caractere, terme] : cas)
        EXPECT_EQ(TermeDeTouche(place, caractere), terme) << place << " " << caractere;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        for (std::string_view place : PlacesTerme(i))
            EXPECT_EQ(TermeDeTouche(place, 'x'), i) << place;
    }
}

TEST(Titre, DuNomDeFichier) {
    struct Cas {
        std::string_view chemin, titre;
    };
    const Cas cas[] = {
        {"EXERCICE.EXE", "Exercice"},
        {"/usr/bin/factorisation", "factorisation"},
        {"a.b.c", "a"},
        {"/opt/jeu.2/QuadraMo", "Quadramo"},
        {"/tmp/eXERCICE", "exercice"},
        {"/opt/\xC3\x89"
         "COLE.bin",
         "\xC3\x89"
         "cole"},                                                    // École
        {"/clé/\xC5\x92UVRE\xC5\xB8.html", "\xC5\x92uvre\xC3\xBF"},  // Œuvre with ÿ
        {"/a/\xCE\x91\xCE\x92\xCE\x93", "\xCE\x91\xCE\xB2\xCE\xB3"}, // Αβγ
        {"/home/x/.cache", ""},
        {"/srv/", ""},
        {"", ""},
        {"factorisation.html", "factorisation"},
    };
    for (const auto& [chemin, titre] : cas)
        EXPECT_EQ(TitreDepuisFichier(chemin), titre) << chemin;
}

TEST(Disposition, OrdreDeTabulationEtEtendue) {
    std::vector<std::string> ordre;
    for (const Controle* c : OrdreDeTabulation())
        ordre.emplace_back(c->nom);
    EXPECT_EQ(ordre, (std::vector<std::string>{"demar", "aide", "Memo", "reponse", "valid", "quit",
                                               "RB1", "RB2", "ferm"}));
    // The explanation box reaches past the scroll ranges, to 769 x 561.
    const Rectangle etendue = Etendue();
    EXPECT_EQ(etendue.width, 769);
    EXPECT_EQ(etendue.height, 561);
}

TEST(Disposition, NomsDesEtiquettes) {
    for (std::uint8_t i = 1; i <= 10; ++i) {
        const std::string nom = NomEtiquette(i);
        EXPECT_EQ(nom, std::string(1, 'n').append(std::to_string(i - 1)));
        EXPECT_EQ(NumeroEtiquette(nom), i);
    }
    for (std::string_view autre : {"s1", "n", "n10", "N0", "", "demar"})
        EXPECT_EQ(NumeroEtiquette(autre), 0) << autre;
}

} // namespace
