#pragma once

#include "Disposition.h"

#include <span>

// What the clicks that reach no game logic do: "Explication", "Fermer" and
// "Quitter" act on the face's own controls alone. The end of such an event
// (display/Suivi.h) carries what it shows, hides and has read.
namespace jeu::disposition {

struct Action {
    std::span<const char* const> montrer; // the controls it shows
    std::span<const char* const> cacher;  // the controls it hides
    bool fermer = false;                  // it ends the exercise: closes the window
    const char* lire = nullptr;           // the control whose text a screen reader is then told
};

// The action of a click; the empty action for the clicks that go to the game
// ("Démarrer", "Valider", a term label) and for none.
constexpr Action ActionDe(Clic clic) {
    switch (clic) {
    case Clic::aideClick:
        return {groupeExplication, {}, false, "Memo"};
    case Clic::fermClick:
        return {{}, groupeExplication, false};
    case Clic::quitClick:
        return {{}, {}, true};
    default:
        return {};
    }
}

} // namespace jeu::disposition
