#pragma once

#include "Actions.h"
#include "Narration.h"
#include "game/Fenetre.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The end of an event, for both faces. The game logic is handed a Suivi over
// the face's window operations; the Suivi carries each one out on the face,
// tells the narration, and follows what is on show. At the end of the event it
// returns one FinEvenement, everything the face then draws and nothing more:
// what is said, the spoken names that changed, the group of the terms' Tab stop,
// where the focus goes. Every text is Windows-1252.
namespace jeu::disposition {

struct FinEvenement {
    // What a screen reader is told; empty: nothing.
    std::string annonce;
    // The control whose text is told instead, as it stands on the face ("Memo").
    const char* lire = nullptr;
    // Bit i (1 << i): term label i has a new spoken name, noms[i]; the empty
    // name takes it out of the group of the terms (no term, or not on show).
    std::uint16_t renommes = 0;
    std::array<std::string, 11> noms;
    // Bit k (1 << k): slot k has a new spoken name, nomsCases[k].
    std::uint8_t casesRenommees = 0;
    std::array<std::string, 4> nomsCases;
    // The one term label of the group that Tab stops on, 0 while the group is
    // empty; the face makes the others reachable by the arrows alone.
    std::uint8_t arret = 0;
    // The answer box's description, what it holds in words, when it changes.
    std::optional<std::string> description;
    // The control that takes the focus, by its name in the layout ("n3",
    // "reponse", "aide"); empty: the focus stays where it is.
    std::string focus;
    // A message box opened during the event: the face says the announcement and
    // moves the focus once it is back from the box.
    bool boite = false;
    // A message box is still open on the face: the rest of the event waits for
    // it, and the face draws none of it until Partie::FermerBoite.
    bool attente = false;
    // The controls a click that reaches no game logic shows or hides, before the
    // focus moves; fermer: it ends the exercise.
    std::span<const char* const> montrer;
    std::span<const char* const> cacher;
    bool fermer = false;
    // A key press: the face stops the key there; fermerBoite: it closes the box.
    bool prise = false;
    bool fermerBoite = false;
};

class Suivi final : public Fenetre {
public:
    // boitesBloquantes: the face's Message returns once the box is closed;
    // otherwise it returns at once, and what the event does after it waits
    // here until the face says the box is closed (FermerBoite).
    Suivi(Fenetre& face, bool boitesBloquantes) : face_(face), bloquantes_(boitesBloquantes) {}

    // The start of an event: the control that has the focus, by its layout name
    // ("" for none).
    void Commencer(std::string_view focus);
    // The focus goes to that control at the end of the event, whatever else.
    void Focaliser(std::string_view nom) { demande_ = nom; }
    // The end of an event of the game logic.
    FinEvenement Finir();
    // A click that reaches no game logic ("Explication", "Fermer", "Quitter"),
    // from start to end: the face shows and hides what the record says.
    FinEvenement Agir(Clic clic);
    // The face's message box is closed: what waited for it is carried out, up
    // to the next box, and the end of the event comes once no box is open.
    FinEvenement FermerBoite();
    // A message box is open on the face and the event waits for it.
    bool EnAttente() const { return attente_; }
    // The record of an event that waits: nothing to draw yet.
    FinEvenement Attente() const;

    // The term labels on show and showing a term, as the game last set them.
    Termes Etat() const { return narration_.Etat(); }
    // The group of the terms' Tab stop as the last event left it.
    std::uint8_t Arret() const { return arret_; }
    // Whether the control of that name, one of the layout's, is on show.
    bool Montre(std::string_view nom) const;

    void MontrerTermes(bool visible) override;
    void MontrerReponse(bool visible) override;
    void MontrerQuestion(bool visible) override;
    void EcrireTerme(std::uint8_t i, const std::string& texte) override;
    void CacherTerme(std::uint8_t i) override;
    // Read from what the game wrote, which the face shows or will show.
    std::string LireTerme(std::uint8_t i) const override { return narration_.Texte(i); }
    void EcrireCase(std::uint8_t numero, const std::string& texte) override;
    void EffacerReponse() override;
    std::string LireReponse() const override;
    bool Coche2() const override { return !decoche2_ && face_.Coche2(); }
    bool Coche3() const override { return !decoche3_ && face_.Coche3(); }
    void Decocher2() override;
    void Decocher3() override;
    void Message(const std::string& texte) override;

private:
    // A window operation on the face: now, or once the open box has closed.
    void Faire(std::function<void()> operation);
    // Where the focus goes once the event is over, from where it stood.
    std::string FocusFinal() const;
    // The control that takes the focus when the one that had it has gone with
    // nothing nearer to take it: the ticked choice (else "2") while the
    // question is on show, otherwise "Démarrer".
    std::string Repli() const;
    // The focused control went off show, even if it is back now.
    void Cache(std::string_view nom);

    Fenetre& face_;
    const bool bloquantes_;
    Narration narration_;
    std::array<std::string, 11> noms_;
    std::array<std::string, 4> nomsCases_;
    std::uint8_t arret_ = 0;
    bool question_ = false;
    bool reponse_ = false;
    bool explication_ = false;

    // The event under way.
    std::string focus_;       // the control that had the focus as it started
    std::string demande_;     // the control the focus is sent to
    bool focusCache_ = false; // that control went off show meanwhile
    bool acceptee_ = false;   // the answer group came on show
    bool boite_ = false;      // a message box opened
    bool decoche2_ = false;   // the game unticked "2", "3", or emptied the answer box,
    bool decoche3_ = false;   // which the face may not show yet
    bool effacee_ = false;

    // A box open on a face whose boxes do not block: the operations that wait
    // for it, and the end of the event.
    bool attente_ = false;
    std::vector<std::function<void()>> file_;
    FinEvenement tenue_;
};

} // namespace jeu::disposition
