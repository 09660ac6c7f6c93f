#include "Tfm.h"

#include "display/Disposition.h"
#include "display/Touches.h"
#include "game/Jeu.h"
#include "window/plateforme/Touches.h"

#include <QKeyEvent>

#include <string_view>

namespace jeu {

Tfm* fm = nullptr;
Tableau<plateforme::Etiquette*, 10> etiquettes;

namespace {

using namespace disposition;

// The name of a key that the key rules read, as KeyboardEvent.key names it;
// empty for any other key.
std::string_view NomDeTouche(int touche) {
    switch (touche) {
    case Qt::Key_Left:
        return "ArrowLeft";
    case Qt::Key_Right:
        return "ArrowRight";
    case Qt::Key_Up:
        return "ArrowUp";
    case Qt::Key_Down:
        return "ArrowDown";
    case Qt::Key_Home:
        return "Home";
    case Qt::Key_End:
        return "End";
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return "Enter";
    case Qt::Key_Space:
        return " ";
    default:
        return {};
    }
}

} // namespace

Tfm::Tfm() {
    fm = this;
    Construire();
    FormCreate(this);
}

Tfm::~Tfm() {
    disconnect(suiviFocus_);
    if (fm == this) {
        fm = nullptr;
        etiquettes = {};
    }
}

bool Tfm::PrendreTouche(const QKeyEvent& evenement) {
    const QString texte = evenement.text();
    disposition::Touche touche;
    touche.place = plateforme::PlaceDeTouche(evenement);
    touche.nom = NomDeTouche(evenement.key());
    touche.caractere =
        texte.size() == 1 && texte.front().unicode() <= 0xFF ? texte.front().toLatin1() : '\0';
    touche.ctrl = evenement.modifiers() & Qt::ControlModifier;
    touche.alt = evenement.modifiers() & Qt::AltModifier;
    touche.meta = evenement.modifiers() & Qt::MetaModifier;
    touche.repetee = evenement.isAutoRepeat();
    // A focused answer box or explanation keeps every key, even one that it
    // leaves, such as the keypad's without Num Lock.
    const QWidget* focus = focusWidget();
    if (qobject_cast<const QLineEdit*>(focus) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(focus) != nullptr)
        touche.focus = disposition::Focus::Texte;
    else if (qobject_cast<const QPushButton*>(focus) != nullptr)
        touche.focus = disposition::Focus::Bouton;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (focus != nullptr && focus == etiquettes[i]) {
            touche.focus = disposition::Focus::Terme;
            touche.terme = i;
        }
    }
    const disposition::Effet effet = disposition::EffetTouche(touche, suivi_.Etat());
    if (effet.choisir != 0)
        etiquettes[effet.choisir]->Cliquer();
    if (effet.focaliser != 0)
        etiquettes[effet.focaliser]->setFocus(Qt::OtherFocusReason);
    return effet.prise;
}

void Tfm::keyPressEvent(QKeyEvent* evenement) {
    if (!PrendreTouche(*evenement))
        plateforme::Forme::keyPressEvent(evenement);
}

bool Tfm::eventFilter(QObject* objet, QEvent* evenement) {
    if ((objet == Client() || objet->parent() == Client()) &&
        evenement->type() == QEvent::KeyPress && PrendreTouche(*static_cast<QKeyEvent*>(evenement)))
        return true;
    return plateforme::Forme::eventFilter(objet, evenement);
}

void Tfm::FormCreate(QObject* /*Sender*/) {
    hasardProgramme_.Semer(GrainHorloge());
    for (std::uint8_t i = 1; i <= 10; ++i)
        etiquettes[i] = fm->Trouver<plateforme::Etiquette>(NomEtiquette(i).c_str());
}

void Tfm::quitClick(QObject* /*Sender*/) {
    suivi_.Commencer(NomDuFocus());
    Rendre(suivi_.Agir(Clic::quitClick));
}

void Tfm::demarClick(QObject* /*Sender*/) {
    Jouer([this](Fenetre& fenetre) { NouvelleListe(fenetre, *hasard_); });
}

void Tfm::n0Click(QObject* Sender) {
    Jouer([Sender](Fenetre& fenetre) {
        for (std::uint8_t i = 1; i <= 10; ++i) {
            if (Sender == etiquettes[i])
                ChoisirTerme(fenetre, i);
        }
    });
}

void Tfm::validClick(QObject* /*Sender*/) {
    Jouer([](Fenetre& fenetre) { Valider(fenetre); });
}

void Tfm::aideClick(QObject* /*Sender*/) {
    suivi_.Commencer(NomDuFocus());
    Rendre(suivi_.Agir(Clic::aideClick));
}

void Tfm::fermClick(QObject* /*Sender*/) {
    suivi_.Commencer(NomDuFocus());
    Rendre(suivi_.Agir(Clic::fermClick));
}

} // namespace jeu
