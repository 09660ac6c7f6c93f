#pragma once

#include "Touches.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What assistive technologies say of the window, as data that links no
// toolkit: the desktop window and the web page both speak so. Every text is
// Windows-1252, as the game's own.
namespace jeu::disposition {

// The spoken name of a term's text as TexteTerme writes it: the sign as
// "moins ", the coefficient in digits (left out where the text leaves it out),
// then " x" or " x au carré". "-264x" gives "moins 264 x", "-x²" gives
// "moins x au carré", "9" gives "9"; the empty text gives the empty text. A text
// that is no term's text is spoken as it stands.
std::string NomParle(std::string_view texte);

// The description of term label i: its key, as "touche 3".
std::string DescriptionTerme(std::uint8_t i);

// The name of term label i in the group of the terms, with its key and its
// place: "121 x au carré, touche 1, 1 sur 10".
std::string NomDansGroupe(std::string_view texte, std::uint8_t i, Rang rang);

// What assistive technologies are given of term label i, which shows texte,
// the term labels standing as termes. In the group of the terms (on show, with
// a term) it is an item that picks its term, named by NomDansGroupe; otherwise
// its name is empty and it is not there for them at all, though it still takes
// clicks.
struct LectureEtiquette {
    std::string nom;
};
LectureEtiquette LectureTerme(std::string_view texte, std::uint8_t i, Termes termes);

// The texts of term labels 1 to 10, and of slots 1 to 3; index 0 unused.
using TextesTermes = std::array<std::string, 11>;
using TextesCases = std::array<std::string, 4>;

// Said as a new list comes on show: the terms of the group in reading order,
// each with its key ("Nouvelle liste. Touche 1, 121 x au carré. Touche 2,
// ..."), then how to take them.
std::string AnnonceListe(const TextesTermes& textes, Termes termes);

// Said after a pick: the term taken and where the selection stands, "121 x au
// carré pris, 1 sur 2"; numero: its slot; attendus: the ticked choice, 0 none.
std::string AnnoncePrise(std::string_view texte, std::uint8_t numero, std::uint8_t attendus);

// Said once the terms of a refused group are back among the others: each with
// its key; revenus: bit i (1 << i) for term label i.
std::string AnnonceRetour(const TextesTermes& textes, std::uint16_t revenus);

// Said when a group is accepted: the group in words, then what to do next.
std::string AnnonceAcceptation(const TextesCases& cases);

// What is typed in the answer box, every sign in words whatever a screen
// reader's punctuation level: "(11x-9)²" gives "parenthèse, 11 x moins 9,
// parenthèse, au carré". The terms are read as NomParle reads them.
std::string ReponseParlee(std::string_view reponse);

// How to play by keys, for a screen reader to give with the window.
// page: the face is the page, with a "²" key beside the answer box, where a
// screen reader keeps the digits for itself outside the terms' list.
std::string ModeDEmploiClavier(bool page);

// What a slot is called where a screen reader names the kind of a thing.
inline constexpr const char* roleCase = "terme";

// The spoken name of the key that types "²" beside the answer box on the page.
inline constexpr const char* nomExposant = "exposant deux";

// The name of the list of the terms on the page, where they are the options of
// one list box, which a screen reader names as the focus enters it.
inline constexpr const char* nomListeTermes = "Termes";

} // namespace jeu::disposition
