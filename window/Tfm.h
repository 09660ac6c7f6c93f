#pragma once

#include "display/Narration.h"
#include "exercise/Hasard.h"
#include "exercise/Tableau.h"
#include "game/Fenetre.h"
#include "window/Annonceur.h"
#include "window/plateforme/Controles.h"
#include "window/plateforme/Forme.h"

#include <QPointer>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace jeu {

namespace disposition {
struct Action;
}

// The main window: its 25 controls, its event handlers and the window
// operations through which the game changes and reads it.
class Tfm : public plateforme::Forme, public Fenetre {
public:
    Tfm();
    ~Tfm() override;

    void FormCreate(QObject* Sender);
    void quitClick(QObject* Sender);
    void demarClick(QObject* Sender);
    void n0Click(QObject* Sender);
    void validClick(QObject* Sender);
    void aideClick(QObject* Sender);
    void fermClick(QObject* Sender);

    void MontrerTermes(bool visible) override;
    void MontrerReponse(bool visible) override;
    void MontrerQuestion(bool visible) override;
    void EcrireTerme(std::uint8_t i, const std::string& texte) override;
    void CacherTerme(std::uint8_t i) override;
    std::string LireTerme(std::uint8_t i) const override;
    void EcrireCase(std::uint8_t numero, const std::string& texte) override;
    void EffacerReponse() override;
    std::string LireReponse() const override;
    bool Coche2() const override;
    bool Coche3() const override;
    void Decocher2() override;
    void Decocher3() override;
    void Message(const std::string& texte) override;

    // The source the lists are drawn from: the program's own, seeded by
    // FormCreate, unless another one is handed in.
    void ChangerHasard(Hasard& hasard) { hasard_ = &hasard; }

    // Showing the window completes it before it is first drawn.
    void setVisible(bool visible) override;

protected:
    // The keys that the focused control leaves go to the key rules.
    void keyPressEvent(QKeyEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    friend void MontrerExplication(bool visible);

    // Builds the window and the controls that need no fonts to be made, so that
    // the window reaches the screen before the fonts are loaded, as a window
    // that draws only text does.
    void Construire();
    // Once: makes the remaining controls, gives every control its font and the
    // size that follows from it, and orders Tab. Done as the window is shown,
    // before it is first drawn, or when the game first reaches those controls.
    void Completer();
    // Finds the controls it reads by their names, names the choices by their
    // label, and gives the term labels their keys.
    void Relier();
    // Does what the key rules say of the key (a term label clicked or focused)
    // and returns whether the key is taken there.
    bool PrendreTouche(const QKeyEvent& evenement);
    plateforme::Etiquette* Case(std::uint8_t numero) const;
    // What a click that reaches no game logic does ("Explication", "Fermer",
    // "Quitter").
    void Agir(const disposition::Action& action);
    // Shows or hides the controls of a group, in the group's order.
    void MontrerGroupe(std::span<const char* const> groupe, bool visible) {
        Completer();
        for (const char* nom : groupe)
            Trouver<QWidget>(nom)->setVisible(visible);
    }

    // The controls that the handlers and the window operations read; the term
    // labels are in etiquettes.
    plateforme::ChampTexte* reponse = nullptr;
    plateforme::BoutonRadio* RB1 = nullptr;
    plateforme::BoutonRadio* RB2 = nullptr;
    plateforme::Etiquette* Label1 = nullptr;
    plateforme::Etiquette* Label2 = nullptr;
    plateforme::Etiquette* s1 = nullptr;
    plateforme::Etiquette* s2 = nullptr;
    plateforme::Etiquette* s3 = nullptr;

    // What a screen reader hears at the end of each event, beyond the controls:
    // the window operations told to the narration, then said through the
    // focused control, or the control the focus goes to.
    void Raconter();
    // The term labels' names, said again where a pick changed their places.
    void NommerTermes();
    // The group of the terms is one Tab stop: the focused term, or else the
    // first on show, is the one that Tab reaches.
    void RangerTermes();
    disposition::Narration narration_;
    Annonceur annonceur_;
    bool messageOuvert_ = false;
    QPointer<QWidget> focusApres_;           // where the focus goes at the end of the event
    QPointer<plateforme::Etiquette> quitte_; // a term label that lost the focus as it was picked
    std::array<QString, 11> nomsDits_;

    bool complet_ = false;
    // Follows the focus of the whole application: cut as the window is
    // destroyed, before its controls go and move the focus.
    QMetaObject::Connection suiviFocus_;
    HasardProgramme hasardProgramme_;
    Hasard* hasard_ = &hasardProgramme_;
};

// The one main window, set as soon as its construction begins.
extern Tfm* fm;
// The ten term labels: etiquettes[1] is n0, ... etiquettes[10] is n9.
extern Tableau<plateforme::Etiquette*, 10> etiquettes;

// Shows or hides the explanation: Memo, then ferm.
void MontrerExplication(bool visible);

} // namespace jeu
