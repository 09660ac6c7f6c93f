#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Which key picks which term label, for both faces. A key is known by its
// place on the keyboard where the platform reports one, named as the W3C
// names places ("Digit1", "Numpad0"), so that the top row picks the terms on
// any layout, AZERTY included, with no Shift; where the platform gives no
// place, by the character it types.
namespace jeu::disposition {

// The character that picks term label i (1 to 10): '1' to '9', then '0'.
char ToucheTerme(std::uint8_t i);
// The term label that a character picks (1 to 10), or 0 for any other.
std::uint8_t TermeDeTouche(char caractere);

// The term label that a key picks: by its place where the platform gives one
// (an empty place, or "Unidentified", is none), otherwise by its character;
// 0 for any other key.
std::uint8_t TermeDeTouche(std::string_view place, char caractere);

// A key press as both faces see it, and what it does. Each face fills a Touche
// from its own event and hands it to the game (display/Partie.h), which plays
// what the Effet says and returns the end of the event.

// Where the keyboard focus stands when the key is pressed: a message box's
// "OK" is Boite.
enum class Focus { Ailleurs, Bouton, Texte, Terme, Boite };

struct Touche {
    std::string_view
        place;            // the key's place as KeyboardEvent.code names it ("Digit1"); "" when none
    std::string_view nom; // named keys as KeyboardEvent.key names them: "ArrowLeft", "ArrowRight",
                          // "ArrowUp", "ArrowDown", "Home", "End", "Enter", "Escape", "Tab", " "
                          // (Space); "" otherwise
    char caractere = '\0'; // the Windows-1252 character it types, '\0' for none
    bool ctrl = false, alt = false, meta = false, repetee = false;
    // Where the focus stands, worked out by the game from the control's name.
    Focus focus = Focus::Ailleurs;
    std::uint8_t terme = 0; // with Focus::Terme: the term label that has the focus (1 to 10)
};

// The term labels, bit i (1 << i) for label i: on show, and showing a term.
struct Termes {
    std::uint16_t affiches = 0;
    std::uint16_t ecrits = 0;
};

struct Effet {
    bool prise = false;         // the face stops the key there (cancels it)
    std::uint8_t choisir = 0;   // the term label to click (1 to 10), 0 for none
    std::uint8_t focaliser = 0; // the term label to give the focus to (1 to 10), 0 for none
    bool presser = false;       // the focused button is pressed
    bool fermer = false;        // the message box closes
};

// What a key press does: a term's key clicks its label on show, from anywhere
// but a text box; inside the group of the terms the arrows, Home and End move
// the focus and Enter or Space picks; Enter presses a focused button, and closes
// a message box, as Escape does; Tab stays on the box's "OK". A held key acts
// once: its repeats are taken and do nothing, so that a held Enter that opened
// a box neither closes it nor presses the button behind it. Keys with Ctrl, Alt
// or Meta are left to the platform, but in a message box.
Effet EffetTouche(const Touche& touche, Termes termes);

// The group of the terms: the labels on show that show a term, in reading
// order 1..10. Each gives 0 where there is none.
std::uint8_t PremierTerme(Termes termes);
std::uint8_t DernierTerme(Termes termes);
std::uint8_t TermeSuivant(Termes termes, std::uint8_t i);
std::uint8_t TermePrecedent(Termes termes, std::uint8_t i);

// The place of term label i in the group ("3 sur 8"); rang 0 when i is not in it.
struct Rang {
    std::uint8_t rang, total;
};
Rang RangDansGroupe(Termes termes, std::uint8_t i);

// The group of the terms is one Tab stop: the term label that has the focus
// (focalise, 0 for none) while it is in the group, otherwise the first term.
std::uint8_t ArretDuGroupe(Termes termes, std::uint8_t focalise);

// Where the focus goes once term label i, which had it, has been picked and
// hidden: the next term of the group, else the previous one, else 0 (none left).
std::uint8_t FocusApresChoix(Termes apres, std::uint8_t i);

} // namespace jeu::disposition
