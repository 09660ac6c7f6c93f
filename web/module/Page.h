#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the page offers the module: the controls it shows, at its own pace.
// Texts cross as UTF-8 (pointer and length into the module's memory).
#define PAGE(nom) __attribute__((import_module("page"), import_name(#nom)))

extern "C" {
PAGE(montrer_termes) void page_montrer_termes(bool visible);
PAGE(montrer_reponse) void page_montrer_reponse(bool visible);
PAGE(montrer_question) void page_montrer_question(bool visible);
// Term label i gets its text and the name that assistive technologies say.
PAGE(ecrire_terme)
void page_ecrire_terme(std::uint8_t i, const char* texte, std::size_t longueur, const char* nom,
                       std::size_t longueurNom);
PAGE(cacher_terme) void page_cacher_terme(std::uint8_t i);
// Slot numero likewise.
PAGE(ecrire_case)
void page_ecrire_case(std::uint8_t numero, const char* texte, std::size_t longueur, const char* nom,
                      std::size_t longueurNom);
PAGE(effacer_reponse) void page_effacer_reponse();
// Writes the answer box's text into the exchange buffer and returns its length.
PAGE(lire_reponse) std::size_t page_lire_reponse();
PAGE(coche) bool page_coche(std::uint8_t choix);
PAGE(decocher) void page_decocher(std::uint8_t choix);
// Opens the modal message; the page holds back every operation that follows
// until the pupil has closed it.
PAGE(message) void page_message(const char* texte, std::size_t longueur);
// Term label i's name in the group of the terms, with its key and its place;
// the empty name: the label is out of the group (no term, or not on show).
PAGE(nommer_terme) void page_nommer_terme(std::uint8_t i, const char* nom, std::size_t longueur);
// What a screen reader says once the event is over, and any message it opened
// has been closed.
PAGE(annoncer) void page_annoncer(const char* texte, std::size_t longueur);
}

#undef PAGE

namespace jeu::page {

// The buffer through which the page hands texts and values to the module.
std::string& Tampon();

} // namespace jeu::page
