/*
 * Carries a user event, be it a click, a key press or typed text, through to the record the face
 * draws. A click is looked up in the layout and played between Commencer and Finir of the shared
 * Suivi. A key is first judged by its rule, then either becomes a click or at most moves the
 * focus. While a message box is pending, clicks and keys play nothing in the game.
 */
#include "Partie.h"

#include "Disposition.h"
#include "Parole.h"
#include "game/Jeu.h"

#include <string>

namespace jeu::disposition {

namespace {

// Where the focus stands for the key rule, from the focused control's name.
Focus FocusDe(std::string_view nom) {
    if (nom == nomBoite)
        return Focus::Boite;
    const Controle* c = ControleDe(nom);
    if (c == nullptr)
        return Focus::Ailleurs;
    // Tested before the kind, so that a term label counts as a term whatever its genre.
    if (NumeroEtiquette(nom) != 0)
        return Focus::Terme;
    switch (c->genre) {
    case Genre::Button:
        return Focus::Bouton;
    case Genre::Edit:
    case Genre::Memo:
        return Focus::Texte;
    default:
        return Focus::Ailleurs;
    }
}

} // namespace

void Partie::Exclure(std::string_view choix) {
    if (choix == groupeQuestion[0] && suivi_.Coche2())
        suivi_.Decocher3();
    else if (choix == groupeQuestion[1] && suivi_.Coche3())
        suivi_.Decocher2();
}

FinEvenement Partie::Cliquer(std::string_view controle, std::string_view focus) {
    // While a box holds the face, nothing else happens.
    if (suivi_.EnAttente())
        return suivi_.Attente();
    const Controle* c = ControleDe(controle);
    const Clic clic = c != nullptr ? c->clic : Clic::Aucun;
    suivi_.Commencer(focus);
    switch (clic) {
    case Clic::demarClick:
        NouvelleListe(suivi_, *hasard_);
        break;
    case Clic::n0Click:
        ChoisirTerme(suivi_, NumeroEtiquette(controle));
        break;
    case Clic::validClick:
        Valider(suivi_);
        break;
    case Clic::aideClick:
    case Clic::fermClick:
    case Clic::quitClick:
        // Agir ends the event itself; a second Finir would find its marks already cleared.
        return suivi_.Agir(clic);
    case Clic::Aucun:
        if (c != nullptr && c->genre == Genre::RadioButton)
            Exclure(controle);
        break;
    }
    return suivi_.Finir();
}

FinEvenement Partie::Presser(Touche touche, std::string_view focus) {
    // The focus and the term are set here from the control's name, over whatever the face put in
    // them.
    touche.focus = FocusDe(focus);
    touche.terme = touche.focus == Focus::Terme ? NumeroEtiquette(focus) : 0;
    const Effet effet = EffetTouche(touche, suivi_.Etat());
    FinEvenement fin;
    if (touche.focus == Focus::Boite) {
        // The box's own keys: the event behind it still waits, until the box
        // has closed.
        fin = suivi_.EnAttente() ? suivi_.Attente() : FinEvenement{};
        fin.arret = suivi_.Arret();
    } else if (suivi_.EnAttente()) {
        fin = suivi_.Attente();
    } else if (effet.choisir != 0) {
        fin = Cliquer(NomEtiquette(effet.choisir), focus);
    } else if (effet.presser) {
        fin = Cliquer(focus, focus);
    } else {
        suivi_.Commencer(focus);
        if (effet.focaliser != 0)
            suivi_.Focaliser(NomEtiquette(effet.focaliser));
        fin = suivi_.Finir();
    }
    // Set last because each branch above assigns a whole new record, which would wipe them.
    fin.prise = effet.prise;
    fin.fermerBoite = effet.fermer;
    return fin;
}

FinEvenement Partie::Saisir(std::string_view reponse) {
    // No Commencer or Finir here: typing leaves the marks of the event, the spoken names and the
    // focus alone.
    FinEvenement fin;
    fin.description = ReponseParlee(reponse);
    fin.arret = suivi_.Arret();
    fin.attente = suivi_.EnAttente();
    return fin;
}

} // namespace jeu::disposition
