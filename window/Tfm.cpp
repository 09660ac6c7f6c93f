/*
 * Turns key presses and clicks on the main window into calls on the game object partie_, then
 * draws the result. A key goes through PrendreTouche to partie_.Presser and a click through Jouer
 * to partie_.Cliquer; both pass along where the focus is and end in Rendre. The constructor builds
 * the controls before FormCreate seeds the random source and looks up the labels by name, so that
 * order must hold.
 */
#include "Tfm.h"

#include "display/Disposition.h"
#include "display/Touches.h"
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
    case Qt::Key_Escape:
        return "Escape";
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so both must give the same name.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return "Tab";
    case Qt::Key_Space:
        return " ";
    default:
        return {};
    }
}

} // namespace

Tfm::Tfm() {
    // Must come first: FormCreate finds the labels through fm, not through this.
    fm = this;
    Construire();
    FormCreate(this);
}

Tfm::~Tfm() {
    // Only the window that fm still points to clears the globals, so the end of another Tfm leaves
    // them alone. The labels go with fm, since their pointers would otherwise outlive the
    // controls.
    if (fm == this) {
        fm = nullptr;
        etiquettes = {};
    }
}

bool Tfm::PrendreTouche(const QKeyEvent& evenement, bool boite) {
    const QString texte = evenement.text();
    disposition::Touche touche;
    touche.place = plateforme::PlaceDeTouche(evenement);
    touche.nom = NomDeTouche(evenement.key());
    // Only a single character up to U+00FF is kept: "é" becomes the byte 0xE9, while "€" (U+20AC)
    // or the empty text of an arrow key gives '\0'.
    touche.caractere =
        texte.size() == 1 && texte.front().unicode() <= 0xFF ? texte.front().toLatin1() : '\0';
    touche.ctrl = evenement.modifiers() & Qt::ControlModifier;
    touche.alt = evenement.modifiers() & Qt::AltModifier;
    touche.meta = evenement.modifiers() & Qt::MetaModifier;
    touche.repetee = evenement.isAutoRepeat();
    const disposition::FinEvenement fin =
        partie_.Presser(touche, boite ? std::string(disposition::nomBoite) : NomDuFocus());
    Rendre(fin);
    return fin.prise;
}

void Tfm::keyPressEvent(QKeyEvent* evenement) {
    if (!PrendreTouche(*evenement, false))
        plateforme::Forme::keyPressEvent(evenement);
}

bool Tfm::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() != QEvent::KeyPress)
        return plateforme::Forme::eventFilter(objet, evenement);
    // The keys of the client area, and those of a message box over the window.
    const auto& touche = *static_cast<QKeyEvent*>(evenement);
    // Covers the client area and its direct children. Returning true for a taken key keeps it from
    // the control, which would otherwise act on it as well.
    if (objet == Client() || objet->parent() == Client())
        return PrendreTouche(touche, false) || plateforme::Forme::eventFilter(objet, evenement);
    // A widget whose top-level window is not this one is treated as part of the message box.
    if (auto* controle = qobject_cast<QWidget*>(objet);
        controle != nullptr && controle->window() != this)
        return PrendreTouche(touche, true) || plateforme::Forme::eventFilter(objet, evenement);
    return plateforme::Forme::eventFilter(objet, evenement);
}

void Tfm::FormCreate(QObject* /*Sender*/) {
    hasardProgramme_.Semer(GrainHorloge());
    for (std::uint8_t i = 1; i <= 10; ++i)
        etiquettes[i] = fm->Trouver<plateforme::Etiquette>(NomEtiquette(i).c_str());
}

void Tfm::Jouer(const QObject* controle) {
    // A null control is ignored; otherwise its object name serves as the layout name.
    if (controle != nullptr)
        Jouer(controle->objectName().toStdString());
}

void Tfm::Jouer(std::string_view controle) {
    Rendre(partie_.Cliquer(controle, NomDuFocus()));
}

void Tfm::quitClick(QObject* /*Sender*/) {
    Jouer("quit");
}

void Tfm::demarClick(QObject* /*Sender*/) {
    Jouer("demar");
}

// The name comes from Sender, so this handler acts for whichever control is passed in, where the
// others name a fixed one.
void Tfm::n0Click(QObject* Sender) {
    Jouer(Sender);
}

void Tfm::validClick(QObject* /*Sender*/) {
    Jouer("valid");
}

void Tfm::aideClick(QObject* /*Sender*/) {
    Jouer("aide");
}

void Tfm::fermClick(QObject* /*Sender*/) {
    Jouer("ferm");
}

} // namespace jeu
