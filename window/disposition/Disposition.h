#pragma once

#include <array>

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
// as window/polices/sous_ensemble.sh writes them (a subset may not bear a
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

// The window's font, and the font of the terms and the answer box.
inline constexpr DefinitionPolice policeFenetre{"Comic Sans MS", 13,           false,
                                                "Comic Neue",    "Comic Neue", "ComicNeue-Regular"};
inline constexpr DefinitionPolice policeTermes{
    "Times New Roman",       21, true, "Liberation Serif", "Factorisation Serif",
    "LiberationSerif-Italic"};

constexpr const DefinitionPolice& DefinitionDe(Police police) {
    return police == Police::Termes ? policeTermes : policeFenetre;
}

} // namespace jeu::disposition
