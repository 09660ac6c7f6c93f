#pragma once

#include "Suivi.h"
#include "Touches.h"
#include "exercise/Hasard.h"
#include "game/Fenetre.h"

#include <cstdint>
#include <string_view>

// The faces' one way into the game. A face forwards each event to its Partie,
// one call per kind of event, and draws the FinEvenement it returns, which holds
// all there is to draw; no face calls back into the game while it draws.
// Controls are named as in the layout; every text is Windows-1252.
namespace jeu::disposition {

class Partie {
public:
    // face: the face's window operations; boitesBloquantes: whether its
    // message box blocks until it is closed (see Suivi); hasard: the source
    // the lists are drawn from.
    Partie(Fenetre& face, bool boitesBloquantes, Hasard& hasard)
        : suivi_(face, boitesBloquantes), hasard_(&hasard) {}

    void ChangerHasard(Hasard& hasard) { hasard_ = &hasard; }

    // A click on the control of that name ("demar", "n3", "RB1", "valid",
    // "aide", "ferm", "quit"), while the control named focus has the focus
    // ("" for none).
    FinEvenement Cliquer(std::string_view controle, std::string_view focus);
    // A key press, while the control named focus has the focus (nomBoite: a
    // message box's "OK"). What the key does is played here, in the same
    // event: a term's key picks it as a click would.
    FinEvenement Presser(Touche touche, std::string_view focus);
    // The answer box holds reponse now: its description in words.
    FinEvenement Saisir(std::string_view reponse);
    // The face's message box has closed (a face whose boxes do not block).
    FinEvenement FermerBoite() { return suivi_.FermerBoite(); }

    // The group of the terms' Tab stop before any event: none.
    std::uint8_t Arret() const { return suivi_.Arret(); }

private:
    // A choice ticked unticks the other one.
    void Exclure(std::string_view choix);

    Suivi suivi_;
    Hasard* hasard_;
};

} // namespace jeu::disposition
