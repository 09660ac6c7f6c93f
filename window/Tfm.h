#pragma once

#include "display/Partie.h"
#include "exercise/Hasard.h"
#include "exercise/Tableau.h"
#include "game/Fenetre.h"
#include "window/Annonceur.h"
#include "window/plateforme/Bouton.h"
#include "window/plateforme/BoutonRadio.h"
#include "window/plateforme/ChampTexte.h"
#include "window/plateforme/Etiquette.h"
#include "window/plateforme/Forme.h"
#include "window/plateforme/ZoneTexte.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace jeu {

// The main window: its 25 controls, its event handlers and the window
// operations through which the game changes and reads it. Built from the
// layout in Construction.cpp; its handlers and keys, in Tfm.cpp, forward each
// event to the game (display/Partie.h); its window operations in Operations.cpp;
// the end of each event drawn in Rendu.cpp.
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
    void ChangerHasard(Hasard& hasard) { partie_.ChangerHasard(hasard); }

    // A click on a control, by the control or its layout name, forwarded to
    // the game with the control that has the focus, and its end drawn.
    void Jouer(const QObject* controle);
    void Jouer(std::string_view controle);

    // Showing the window completes it before it is first drawn.
    void setVisible(bool visible) override;

protected:
    // The keys that the focused control leaves go to the key rules.
    void keyPressEvent(QKeyEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Builds the window and the controls that need no fonts to be made, so that
    // the window reaches the screen before the fonts are loaded, as a window
    // that draws only text does.
    void Construire();
    // Once: makes the remaining controls, gives every control its font and the
    // size that follows from it, and orders Tab. Done as the window is shown,
    // before it is first drawn, or when the game first reaches those controls.
    void Completer();
    // Finds the controls it reads by their names, names the choices by their
    // question, and sees the keys of the client area first.
    void Relier();
    // A key press forwarded to the game, from the control that has the focus
    // or the message box (boite); returns whether the key is taken there.
    bool PrendreTouche(const QKeyEvent& evenement, bool boite);
    plateforme::Etiquette* Case(std::uint8_t numero) const;
    // Shows or hides the controls of a group, in the group's order.
    void MontrerGroupe(std::span<const char* const> groupe, bool visible);
    // Hides a control; one that has the focus gives it up unheard, where Qt
    // would hand it to the next control: the focus lands at the end of the
    // event, where the display layer says.
    static void Cacher(QWidget* controle);

    // The controls that the handlers and the window operations read; the term
    // labels are in etiquettes.
    plateforme::ChampTexte* reponse = nullptr;
    plateforme::BoutonRadio* RB1 = nullptr;
    plateforme::BoutonRadio* RB2 = nullptr;
    plateforme::Etiquette* Label1 = nullptr;
    plateforme::Etiquette* s1 = nullptr;
    plateforme::Etiquette* s2 = nullptr;
    plateforme::Etiquette* s3 = nullptr;

    // The layout name of the control that has the focus in this window, "" none.
    std::string NomDuFocus() const;
    // Draws the end of an event as the game returns it: the controls shown and
    // hidden, the spoken names, the terms' Tab stop, the answer's description,
    // then what is said, through the control the focus goes to or the focused one.
    void Rendre(const disposition::FinEvenement& fin);
    // The group of the terms is one Tab stop: term label arret, 0 none.
    void RangerTermes(std::uint8_t arret);
    HasardProgramme hasardProgramme_;
    // The game, over the window operations; the message box blocks.
    disposition::Partie partie_{*this, true, hasardProgramme_};
    Annonceur annonceur_;

    bool complet_ = false;
};

// The one main window, set as soon as its construction begins.
extern Tfm* fm;
// The ten term labels: etiquettes[1] is n0, ... etiquettes[10] is n9.
extern Tableau<plateforme::Etiquette*, 10> etiquettes;

} // namespace jeu
