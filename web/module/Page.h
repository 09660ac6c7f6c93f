#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the page offers the module: the controls it shows, at its own pace.
// Texts cross as UTF-8 (pointer and length into the module's memory); controls
// are named as in the layout.
#define PAGE(nom) __attribute__((import_module("page"), import_name(#nom)))

extern "C" {
// The window operations.
PAGE(montrer_termes) void page_montrer_termes(bool visible);
PAGE(montrer_reponse) void page_montrer_reponse(bool visible);
PAGE(montrer_question) void page_montrer_question(bool visible);
PAGE(ecrire_terme) void page_ecrire_terme(std::uint8_t i, const char* texte, std::size_t longueur);
PAGE(cacher_terme) void page_cacher_terme(std::uint8_t i);
PAGE(ecrire_case)
void page_ecrire_case(std::uint8_t numero, const char* texte, std::size_t longueur);
PAGE(effacer_reponse) void page_effacer_reponse();
// Writes the answer box's text into the exchange buffer and returns its length.
PAGE(lire_reponse) std::size_t page_lire_reponse();
PAGE(coche) bool page_coche(std::uint8_t choix);
PAGE(decocher) void page_decocher(std::uint8_t choix);
// Opens the modal message and returns at once; the page calls fermerBoite once
// the pupil has closed it.
PAGE(message) void page_message(const char* texte, std::size_t longueur);

// The end of an event.
// A control that a click shows or hides ("Explication", "Fermer").
PAGE(montrer) void page_montrer(const char* nom, std::size_t longueur, bool visible);
// Term label i's name in the group of the terms, with its key and its place;
// the empty name: the label is out of the group (no term, or not on show).
PAGE(nommer_terme) void page_nommer_terme(std::uint8_t i, const char* nom, std::size_t longueur);
// Slot k's spoken name, its term in words ("moins x au carré").
PAGE(nommer_case) void page_nommer_case(std::uint8_t k, const char* nom, std::size_t longueur);
// The group of the terms' Tab stop: term label i, 0 for none.
PAGE(arreter) void page_arreter(std::uint8_t i);
// The answer box's description, what it holds in words.
PAGE(decrire) void page_decrire(const char* texte, std::size_t longueur);
// What a screen reader says of the event.
PAGE(annoncer) void page_annoncer(const char* texte, std::size_t longueur);
// The same, the text of that control as it stands on the page.
PAGE(lire) void page_lire(const char* nom, std::size_t longueur);
// The control that takes the focus.
PAGE(focaliser) void page_focaliser(const char* nom, std::size_t longueur);
// The message box closes, as its OK does.
PAGE(fermer_boite) void page_fermer_boite();
// The exercise is over.
PAGE(fermer) void page_fermer();
}

#undef PAGE

namespace jeu::page {

// The buffer through which the page hands texts and values to the module.
std::string& Tampon();

} // namespace jeu::page
