// The rules that both faces take from the display layer: which key picks which
// term and what a key press does, the title of the messages, the tab order, the extent of the
// client area and the names of the term labels.
#include "display/Disposition.h"
#include "display/Parole.h"
#include "display/Titre.h"
#include "display/Touches.h"
#include "display/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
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
    // Every key of the top row and of the keypad, term label 1 first, whatever
    // it types.
    const std::string_view rangee[] = {"Digit1", "Digit2", "Digit3", "Digit4", "Digit5",
                                       "Digit6", "Digit7", "Digit8", "Digit9", "Digit0"};
    const std::string_view pave[] = {"Numpad1", "Numpad2", "Numpad3", "Numpad4", "Numpad5",
                                     "Numpad6", "Numpad7", "Numpad8", "Numpad9", "Numpad0"};
    for (std::uint8_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(TermeDeTouche(rangee[i - 1], 'x'), i) << rangee[i - 1];
        EXPECT_EQ(TermeDeTouche(pave[i - 1], 'x'), i) << pave[i - 1];
    }
}

// The term labels named as a mask, bit i for label i.
std::uint16_t Labels(std::initializer_list<int> numeros) {
    std::uint16_t bits = 0;
    for (int i : numeros)
        bits = static_cast<std::uint16_t>(bits | 1U << i);
    return bits;
}

TEST(Touches, EffetDUnePression) {
    // A list in play: 1, 4 and 7 picked and hidden, 10 on show with no term;
    // the group of the terms is 2 3 5 6 8 9. Before any list, the ten labels
    // are on show, empty.
    const Termes partie{Labels({2, 3, 5, 6, 8, 9, 10}), Labels({1, 2, 3, 4, 5, 6, 7, 8, 9})};
    const Termes vide{Labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 0};
    const Termes tous{vide.affiches, vide.affiches};
    using F = Focus;
    struct Cas {
        const char* quoi;
        Touche touche;
        Termes termes;
        Effet effet;
    };
    const Cas cas[] = {
        {"digit", {"Digit1", "", '&'}, tous, {true, 1, 0}},
        {"Ctrl+digit", {"Digit1", "", '&', true}, tous, {}},
        {"Alt+digit", {"Digit1", "", '&', false, true}, tous, {}},
        {"Meta+digit", {"Digit1", "", '&', false, false, true}, tous, {}},
        {"held digit", {"Digit1", "", '&', false, false, false, true}, tous, {true, 0, 0}},
        {"digit in a text box",
         {"Digit1", "", '1', false, false, false, false, F::Texte},
         tous,
         {}},
        {"digit on a button",
         {"Digit2", "", '2', false, false, false, false, F::Bouton},
         tous,
         {true, 2, 0}},
        {"keypad", {"Numpad0", "", '0'}, tous, {true, 10, 0}},
        {"hidden label", {"Digit4", "", '4'}, partie, {}},
        {"hidden label, held", {"Digit4", "", '4', false, false, false, true}, partie, {}},
        {"empty label on show", {"Digit0", "", '0'}, partie, {true, 10, 0}},
        {"before any list", {"Digit3", "", '3'}, vide, {true, 3, 0}},
        {"no place, by character", {"", "", '5'}, partie, {true, 5, 0}},
        {"no place, hidden", {"", "", '7'}, partie, {}},
        {"other key", {"KeyA", "", 'a'}, tous, {}},
        {"Enter on a button: pressed by the game",
         {"Enter", "Enter", '\r', false, false, false, false, F::Bouton},
         tous,
         {true, 0, 0}},
        {"held Enter on a button",
         {"Enter", "Enter", '\r', false, false, false, true, F::Bouton},
         tous,
         {true, 0, 0}},
        {"held Space on a button",
         {"Space", " ", ' ', false, false, false, true, F::Bouton},
         tous,
         {true, 0, 0}},
        {"held Enter elsewhere", {"Enter", "Enter", '\r', false, false, false, true}, tous, {}},
        {"held Enter in a text box",
         {"Enter", "Enter", '\r', false, false, false, true, F::Texte},
         tous,
         {}},
        // The group of the terms, with the focus on one of them.
        {"right",
         {"ArrowRight", "ArrowRight", 0, false, false, false, false, F::Terme, 2},
         partie,
         {true, 0, 3}},
        {"down over a gap",
         {"ArrowDown", "ArrowDown", 0, false, false, false, false, F::Terme, 3},
         partie,
         {true, 0, 5}},
        {"left over a gap",
         {"ArrowLeft", "ArrowLeft", 0, false, false, false, false, F::Terme, 5},
         partie,
         {true, 0, 3}},
        {"up",
         {"ArrowUp", "ArrowUp", 0, false, false, false, false, F::Terme, 9},
         partie,
         {true, 0, 8}},
        {"left at the first",
         {"ArrowLeft", "ArrowLeft", 0, false, false, false, false, F::Terme, 2},
         partie,
         {true, 0, 0}},
        {"up at the first",
         {"ArrowUp", "ArrowUp", 0, false, false, false, false, F::Terme, 2},
         partie,
         {true, 0, 0}},
        {"right at the last, before an empty label",
         {"ArrowRight", "ArrowRight", 0, false, false, false, false, F::Terme, 9},
         partie,
         {true, 0, 0}},
        {"down at the last",
         {"ArrowDown", "ArrowDown", 0, false, false, false, false, F::Terme, 9},
         partie,
         {true, 0, 0}},
        {"Home",
         {"Home", "Home", 0, false, false, false, false, F::Terme, 6},
         partie,
         {true, 0, 2}},
        {"End", {"End", "End", 0, false, false, false, false, F::Terme, 6}, partie, {true, 0, 9}},
        {"Home at the first",
         {"Home", "Home", 0, false, false, false, false, F::Terme, 2},
         partie,
         {true, 0, 2}},
        {"End at the last",
         {"End", "End", 0, false, false, false, false, F::Terme, 9},
         partie,
         {true, 0, 9}},
        {"Ctrl+right",
         {"ArrowRight", "ArrowRight", 0, true, false, false, false, F::Terme, 2},
         partie,
         {}},
        {"Enter on a term",
         {"Enter", "Enter", '\r', false, false, false, false, F::Terme, 5},
         partie,
         {true, 5, 0}},
        {"Space on a term",
         {"Space", " ", ' ', false, false, false, false, F::Terme, 5},
         partie,
         {true, 5, 0}},
        {"held Space on a term",
         {"Space", " ", ' ', false, false, false, true, F::Terme, 5},
         partie,
         {true, 0, 0}},
        {"another term's key on a term",
         {"Digit8", "", '8', false, false, false, false, F::Terme, 5},
         partie,
         {true, 8, 0}},
        {"Tab on a term", {"Tab", "", '\t', false, false, false, false, F::Terme, 5}, partie, {}},
        {"right on an empty label",
         {"ArrowRight", "ArrowRight", 0, false, false, false, false, F::Terme, 10},
         partie,
         {}},
        {"right elsewhere", {"ArrowRight", "ArrowRight"}, partie, {}},
    };
    for (const auto& [quoi, touche, termes, effet] : cas) {
        const Effet e = EffetTouche(touche, termes);
        EXPECT_EQ(e.prise, effet.prise) << quoi;
        EXPECT_EQ(e.choisir, effet.choisir) << quoi;
        EXPECT_EQ(e.focaliser, effet.focaliser) << quoi;
    }
}

TEST(Touches, GroupeDesTermes) {
    const Termes partie{Labels({2, 3, 5, 6, 8, 9, 10}), Labels({1, 2, 3, 4, 5, 6, 7, 8, 9})};
    EXPECT_EQ(PremierTerme(partie), 2);
    EXPECT_EQ(DernierTerme(partie), 9);
    EXPECT_EQ(TermeSuivant(partie, 6), 8);
    EXPECT_EQ(TermePrecedent(partie, 5), 3);
    EXPECT_EQ(TermeSuivant(partie, 9), 0);
    EXPECT_EQ(TermePrecedent(partie, 2), 0);
    const Rang cinq = RangDansGroupe(partie, 5);
    EXPECT_EQ(cinq.rang, 3);
    EXPECT_EQ(cinq.total, 6);
    EXPECT_EQ(RangDansGroupe(partie, 4).rang, 0);
    EXPECT_EQ(RangDansGroupe(partie, 10).rang, 0);
    const Termes aucun{Labels({1, 2, 3}), 0};
    EXPECT_EQ(PremierTerme(aucun), 0);
    EXPECT_EQ(DernierTerme(aucun), 0);
    EXPECT_EQ(RangDansGroupe(aucun, 1).total, 0);

    // After a pick the focus goes on to the next term, else back to the previous one.
    struct Cas {
        std::uint16_t affiches;
        std::uint8_t pris, focus;
    };
    const Cas cas[] = {
        {Labels({2, 3, 6, 8, 9}), 5, 6},
        {Labels({2, 3, 5, 6, 8}), 9, 8},
        {Labels({3, 5, 6, 8, 9}), 2, 3},
        {Labels({10}), 9, 0}, // label 10 is empty
        {0, 4, 0},
    };
    for (const auto& [affiches, pris, focus] : cas)
        EXPECT_EQ(FocusApresChoix({affiches, partie.ecrits}, pris), focus) << int(pris);
}

// What assistive technologies get of a term label: in the group of the terms,
// an item named with its key and its place; with no term, or hidden, no name.
TEST(Touches, LectureDesEtiquettes) {
    const Termes partie{Labels({2, 3, 5, 10}), Labels({1, 2, 3, 4, 5})};
    struct Cas {
        std::string_view texte;
        std::uint8_t i;
        std::string_view nom;
    };
    const Cas cas[] = {
        {"9x\xB2", 2, "9 x au carr\xE9, touche 2, 1 sur 3"},
        {"-12x", 5, "moins 12 x, touche 5, 3 sur 3"},
        {"4", 4, ""}, // picked, hidden
        {"", 10, ""}, // on show with no term
        {"", 3, ""},  // in the group, its text gone
    };
    for (const auto& [texte, i, nom] : cas)
        EXPECT_EQ(LectureTerme(texte, i, partie).nom, nom) << int(i);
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

// The edges of each range of capitals made lower case, and the characters just
// beyond, which stay as they are. The first character of a name keeps its case.
TEST(Titre, BordsDesCapitales) {
    const std::pair<char32_t, char32_t> cas[] = {
        {U'@', U'@'},           {U'A', U'a'},           {U'Z', U'z'},
        {U'[', U'['},           {0xBF, 0xBF},           {0xC0, 0xE0} /* À */,
        {0xD6, 0xF6},           {0xD7, 0xD7} /* × */,   {0xD8, 0xF8},
        {0xDE, 0xFE} /* Þ */,   {0xDF, 0xDF} /* ß */,   {0xF7, 0xF7} /* ÷ */,
        {0xFF, 0xFF},           {0x100, 0x101},         {0x101, 0x101},
        {0x136, 0x137},         {0x137, 0x137},         {0x138, 0x138},
        {0x139, 0x13A},         {0x147, 0x148},         {0x148, 0x148},
        {0x149, 0x149},         {0x14A, 0x14B},         {0x176, 0x177},
        {0x177, 0x177},         {0x178, 0xFF} /* Ÿ */,  {0x179, 0x17A},
        {0x17D, 0x17E},         {0x17E, 0x17E},         {0x17F, 0x17F},
        {0x130, U'i'} /* İ */,  {0x390, 0x390},         {0x391, 0x3B1} /* Α */,
        {0x3A1, 0x3C1},         {0x3A2, 0x3A2},         {0x3A3, 0x3C3},
        {0x3AB, 0x3CB} /* Ϋ */, {0x3AC, 0x3AC},         {0x3FF, 0x3FF},
        {0x400, 0x450} /* Ѐ */, {0x40F, 0x45F} /* Џ */, {0x410, 0x430} /* А */,
        {0x42F, 0x44F} /* Я */, {0x430, 0x430},
    };
    for (const auto& [capitale, minuscule] : cas) {
        std::string chemin = "/a/x", titre = "x";
        jeu::utf8::Ajouter(chemin, capitale);
        jeu::utf8::Ajouter(titre, minuscule);
        EXPECT_EQ(TitreDepuisFichier(chemin + ".txt"), titre)
            << std::hex << std::uint32_t(capitale);
    }
}

// Tab goes through the controls that take the focus by their ranks, "Démarrer"
// first, which has the focus as the window opens; the terms' stop comes after
// "3".
TEST(Disposition, OrdreDeTabulation) {
    const std::vector<const Controle*> ordre = OrdreDeTabulation();
    ASSERT_FALSE(ordre.empty());
    EXPECT_STREQ(ordre.front()->nom, "demar");
    for (std::size_t k = 1; k < ordre.size(); ++k)
        EXPECT_LT(ordre[k - 1]->tab, ordre[k]->tab) << ordre[k]->nom;
    std::size_t focalisables = 0;
    for (const Controle& c : controles)
        focalisables += c.tab >= 0;
    EXPECT_EQ(ordre.size(), focalisables);
    EXPECT_TRUE(std::any_of(ordre.begin(), ordre.end(), [](const Controle* c) {
        return std::string_view(c->nom) == tabulationTermesApres;
    }));
}

// The client area reaches every control, shown or hidden, and the scroll
// ranges: 769 x 561, the explanation box's lower-right corner.
TEST(Disposition, EtendueCouvreChaqueControle) {
    const Rectangle etendue = Etendue();
    EXPECT_EQ(etendue.width, 769);
    EXPECT_EQ(etendue.height, 561);
    for (const Controle& c : controles) {
        EXPECT_LE(c.left + c.width, etendue.width) << c.nom;
        EXPECT_LE(c.top + c.height, etendue.height) << c.nom;
    }
}

// Term label i is picked by key i: the ten are the table's labels in the
// terms' font, in reading order (row by row, left to right), each name found
// back as its number.
TEST(Disposition, EtiquettesDesTermesDansLOrdreDeLecture) {
    const Controle* precedente = nullptr;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        const std::string nom = NomEtiquette(i);
        const auto c = std::find_if(controles.begin(), controles.end(),
                                    [&](const Controle& x) { return nom == x.nom; });
        ASSERT_NE(c, controles.end()) << nom;
        EXPECT_EQ(c->genre, Genre::Label) << nom;
        EXPECT_EQ(c->police, Police::Termes) << nom;
        EXPECT_EQ(c->clic, Clic::n0Click) << nom;
        if (precedente != nullptr) {
            EXPECT_TRUE(c->top > precedente->top ||
                        (c->top == precedente->top && c->left > precedente->left))
                << nom;
        }
        precedente = &*c;
        EXPECT_EQ(NumeroEtiquette(nom), i);
    }
    for (std::string_view autre : {"s1", "n", "n10", "N0", "", "demar"})
        EXPECT_EQ(NumeroEtiquette(autre), 0) << autre;
}

} // namespace
