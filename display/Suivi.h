#pragma once

#include "Actions.h"
#include "Narration.h"
#include "game/Fenetre.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The end of an event, for both faces. Each face hands the game logic a Suivi
// over its own window operations; the Suivi carries each one out on the face,
// tells the narration, and follows what is on show. At the end of the event it
// returns one FinEvenement, which the face renders and nothing more: what is
// said, which term labels have a new spoken name, where the focus goes.
namespace jeu::disposition {

struct FinEvenement {
    // What a screen reader is told (Windows-1252); empty: nothing.
    std::string annonce;
    // The control whose text is told instead, as it stands on the face ("Memo").
    const char* lire = nullptr;
    // Bit i (1 << i): term label i has a new spoken name, Suivi::NomTerme(i).
    std::uint16_t renommes = 0;
    // The control that takes the focus, by its name in the layout ("n3",
    // "reponse", "aide"); empty: the focus stays where it is.
    std::string focus;
    // A message box opened during the event: the face says the announcement and
    // moves the focus once the box has closed.
    bool boite = false;
    // The controls a click that reaches no game logic shows or hides, before the
    // focus moves; fermer: it ends the exercise.
    std::span<const char* const> montrer;
    std::span<const char* const> cacher;
    bool fermer = false;
};

class Suivi final : public Fenetre {
public:
    explicit Suivi(Fenetre& face) : face_(face) {}

    // The start of an event: the control that has the focus, by its layout name
    // ("" for none).
    void Commencer(std::string_view focus);
    // The end of an event of the game logic.
    FinEvenement Finir();
    // A click that reaches no game logic ("Explication", "Fermer", "Quitter"),
    // from start to end: the face shows and hides what the record says.
    FinEvenement Agir(Clic clic);

    // The term labels on show and showing a term, as the game last set them.
    Termes Etat() const { return narration_.Etat(); }
    // The spoken name of term label i in the group of the terms ("121 x au
    // carré, touche 1, 1 sur 10"); empty while it is not in the group.
    const std::string& NomTerme(std::uint8_t i) const { return noms_[i]; }
    // Whether the control of that name, one of the layout's, is on show.
    bool Montre(std::string_view nom) const;

    void MontrerTermes(bool visible) override;
    void MontrerReponse(bool visible) override;
    void MontrerQuestion(bool visible) override;
    void EcrireTerme(std::uint8_t i, const std::string& texte) override;
    void CacherTerme(std::uint8_t i) override;
    std::string LireTerme(std::uint8_t i) const override { return face_.LireTerme(i); }
    void EcrireCase(std::uint8_t numero, const std::string& texte) override;
    void EffacerReponse() override { face_.EffacerReponse(); }
    std::string LireReponse() const override { return face_.LireReponse(); }
    bool Coche2() const override { return face_.Coche2(); }
    bool Coche3() const override { return face_.Coche3(); }
    void Decocher2() override { face_.Decocher2(); }
    void Decocher3() override { face_.Decocher3(); }
    void Message(const std::string& texte) override;

private:
    // Where the focus goes once the event is over, from where it stood.
    std::string FocusFinal() const;
    // The control that takes the focus when the one that had it has gone with
    // nothing nearer to take it: the ticked choice (else "2") while the
    // question is on show, otherwise "Démarrer".
    std::string Repli() const;
    // The focused control went off show, even if it is back now.
    void Cache(std::string_view nom);

    Fenetre& face_;
    Narration narration_;
    std::array<std::string, 11> noms_;
    bool question_ = false;
    bool reponse_ = false;
    bool explication_ = false;

    // The event under way.
    std::string focus_;       // the control that had the focus as it started
    bool focusCache_ = false; // that control went off show meanwhile
    bool acceptee_ = false;   // the answer group came on show
    bool boite_ = false;      // a message box opened
};

} // namespace jeu::disposition
