#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The layout of the main window, as data that links no toolkit: the desktop
// window and the web page are both built from it.
namespace jeu::disposition {

enum class Genre { Label, Button, Edit, Memo, RadioButton };
// Fenetre: the window's font; Termes: the font of the terms and the answer box.
enum class Police { Fenetre, Termes };
// MarqueAGauche: the caption right of the radio mark.
enum class Alignement { Gauche, Centre, MarqueAGauche };
// DeLaFenetre: the window's colour; Fond: the colour of edit boxes; FaceBouton:
// the colour of button faces; Systeme: the platform's own drawing.
enum class Couleur { DeLaFenetre, Fond, FaceBouton, Systeme };
// The handler of a click.
enum class Clic { Aucun, n0Click, demarClick, quitClick, validClick, aideClick, fermClick };

// One control. Captions are UTF-8; places and sizes are in pixels within the
// client area.
struct Controle {
    const char* nom;
    Genre genre;
    int left, top, width, height;
    const char* caption;
    Police police;
    Alignement alignement;
    bool autoSize;
    Couleur couleur;
    int tab; // -1: takes no keyboard focus
    bool visible;
    Clic clic;
};

// A font of the layout: the family it names, its character height in pixels,
// the family that stands in for it where the named one is missing, and the
// font the program carries in its place: its family, and the name of its files
// as the build step of display/polices/ writes them (a subset may not bear a
// reserved font name, hence "Factorisation Serif").
struct DefinitionPolice {
    const char* famille;
    int pixels;
    bool italique;
    const char* remplacante;
    const char* embarquee;
    const char* fichier;
};

struct Rectangle {
    int left, top, width, height;
};

// The 25 controls in the order of creation, which is also their stacking order.
extern const std::array<Controle, 25> controles;

// The explanation: nine lines, each ended by a line break, the last one empty.
extern const char* const explication;

// The window's caption.
inline constexpr const char* caption = "QUADRAMO";
// The outer frame when the window is not maximised, in screen coordinates.
inline constexpr Rectangle bornes{-4, -4, 1032, 746};
// The scroll ranges of the client area.
inline constexpr int porteeHorizontale = 700;
inline constexpr int porteeVerticale = 400;

// The most characters that the answer box holds, and that a paste leaves in the
// explanation: far more than any answer or edit of the text needs, few enough
// that the text is laid out again at each repaint without a pause.
inline constexpr int longueurMaximale = 4096;

// The groups that are shown and hidden together, members in the order they are
// set. The question's first two members are the choices "2" and "3".
inline constexpr std::array<const char*, 3> groupeQuestion{"RB1", "RB2", "Label1"};
inline constexpr std::array<const char*, 3> groupeReponse{"Label2", "reponse", "valid"};
inline constexpr std::array<const char*, 2> groupeExplication{"Memo", "ferm"};
// The slots under "Termes sélectionnés :", in the order they are filled.
inline constexpr std::array<const char*, 3> cases{"s1", "s2", "s3"};

// The window's font, and the font of the terms and the answer box.
inline constexpr DefinitionPolice policeFenetre{"Comic Sans MS", 13,           false,
                                                "Comic Neue",    "Comic Neue", "ComicNeue-Regular"};
inline constexpr DefinitionPolice policeTermes{
    "Times New Roman",       21, true, "Liberation Serif", "Factorisation Serif",
    "LiberationSerif-Italic"};

constexpr const DefinitionPolice& DefinitionDe(Police police) {
    return police == Police::Termes ? policeTermes : policeFenetre;
}

// Term label i (1 to 10) is named n followed by the digit i - 1: n0 to n9.
std::string NomEtiquette(std::uint8_t i);
// The number of the term label of that name, 1 to 10; 0 for any other name.
std::uint8_t NumeroEtiquette(std::string_view nom);

// The control of that name; none for any other name.
const Controle* ControleDe(std::string_view nom);
// The name a face gives the focus while it is on a message box's "OK".
inline constexpr const char* nomBoite = "message";

// The controls that take the keyboard focus, in tab order; the first one has
// the focus when the window opens.
std::vector<const Controle*> OrdreDeTabulation();

// The group of the terms is one stop of the tab order, right after this
// control: after "3", so that a pupil ticks the choice, then goes on to the
// terms. The focus enters it on its first term.
inline constexpr const char* tabulationTermesApres = "RB2";
// Where the focus goes when "Fermer" hides the explanation, and itself with it.
inline constexpr const char* focusApresFermer = "aide";

// The extent of the client area: the scroll ranges widened to every control,
// shown or hidden, so that each can be scrolled fully into view.
Rectangle Etendue();

// The web page only: the key that types "²" into the answer box, beside it and
// shown with the answer group, for keyboards that have no "²". It takes no
// focus, so the keyboard's order of the controls stays the table's.
// It shows "²" in the font of the answer box.
inline constexpr Controle exposant{"exposant",
                                   Genre::Button,
                                   608,
                                   352,
                                   32,
                                   25,
                                   "\u00B2",
                                   Police::Termes,
                                   Alignement::Centre,
                                   false,
                                   Couleur::Systeme,
                                   -1,
                                   false,
                                   Clic::Aucun};

// The text boxes named by the caption of another control, which a screen
// reader says as the focus enters them: the answer box by its prompt, the
// explanation by "Explication", which shows it.
struct Legende {
    const char* controle;
    const char* par;
};
inline constexpr std::array<Legende, 2> legendes{{{"reponse", "Label2"}, {"Memo", "aide"}}};

// The web page only: where the viewport is narrower or lower than the extent,
// the page flows the controls into one column, in these bands from top to
// bottom, each in the order given. A band whose controls are all hidden takes
// no room.
struct Bande {
    const char* nom;
    std::span<const char* const> membres;
};
namespace bandes_ {
inline constexpr std::array<const char*, 3> boutons{"demar", "aide", "quit"};
inline constexpr std::array<const char*, 10> termes{"n0", "n1", "n2", "n3", "n4",
                                                    "n5", "n6", "n7", "n8", "n9"};
inline constexpr std::array<const char*, 3> question{"Label1", "RB1", "RB2"};
inline constexpr std::array<const char*, 4> selection{"Label3", "s1", "s2", "s3"};
inline constexpr std::array<const char*, 4> reponse{"Label2", "reponse", "exposant", "valid"};
inline constexpr std::array<const char*, 2> explication{"Memo", "ferm"};
} // namespace bandes_
inline constexpr std::array<Bande, 6> bandes{{
    {"boutons", bandes_::boutons},
    {"termes", bandes_::termes},
    {"question", bandes_::question},
    {"selection", bandes_::selection},
    {"reponse", bandes_::reponse},
    {"explication", bandes_::explication},
}};

// The web page only: the line that stays once "Quitter" has ended the exercise
// in a browser that does not let a page close its own tab (UTF-8).
inline constexpr const char* texteFin =
    "L\u2019exercice est termin\u00E9 : vous pouvez fermer cet onglet.";

} // namespace jeu::disposition
