#include "Tfm.h"

#include "Accessibilite.h"
#include "Polices.h"
#include "Programme.h"
#include "display/Actions.h"
#include "display/Disposition.h"
#include "display/Parole.h"
#include "display/Touches.h"
#include "game/Jeu.h"
#include "window/conversion/Conversion.h"
#include "window/plateforme/Message.h"
#include "window/plateforme/Touches.h"

#include <QFont>
#include <QKeyEvent>
#include <QPalette>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace jeu {

Tfm* fm = nullptr;
Tableau<plateforme::Etiquette*, 10> etiquettes;

namespace {

#include "window/icons/fenetre.xpm"

using namespace disposition;

QFont PoliceDe(Police quelle) {
    return PoliceEmbarquee(DefinitionDe(quelle));
}

using Gestionnaire = void (Tfm::*)(QObject*);

// The handler of a click, as a member of the window.
Gestionnaire GestionnaireDe(Clic clic) {
    switch (clic) {
    case Clic::n0Click:
        return &Tfm::n0Click;
    case Clic::demarClick:
        return &Tfm::demarClick;
    case Clic::quitClick:
        return &Tfm::quitClick;
    case Clic::validClick:
        return &Tfm::validClick;
    case Clic::aideClick:
        return &Tfm::aideClick;
    case Clic::fermClick:
        return &Tfm::fermClick;
    case Clic::Aucun:
        break;
    }
    return nullptr;
}

Qt::Alignment AlignementTexte(Alignement alignement) {
    return alignement == Alignement::Centre ? (Qt::AlignHCenter | Qt::AlignTop)
                                            : (Qt::AlignLeft | Qt::AlignTop);
}

// Ties a click on the control to the handler the layout names, if any.
template <class C, class Signal> void Brancher(Tfm& forme, C* controle, Signal signal, Clic clic) {
    if (const Gestionnaire gestionnaire = GestionnaireDe(clic))
        QObject::connect(controle, signal, &forme,
                         [&forme, gestionnaire, controle] { (forme.*gestionnaire)(controle); });
}

// A new control on the client area with what every kind takes from the layout
// but its font: its name, its colour, its place and its size.
template <class C> C* Nouveau(Tfm& forme, const Controle& c) {
    auto* controle = new C(forme.Client());
    controle->setObjectName(QString::fromLatin1(c.nom));
    if (c.couleur == Couleur::FaceBouton) {
        QPalette couleurs = controle->palette();
        couleurs.setColor(QPalette::Base, couleurs.color(QPalette::Button));
        controle->setPalette(couleurs);
    }
    controle->setGeometry(c.left, c.top, c.width, c.height);
    return controle;
}

QWidget* CreerEtiquette(Tfm& forme, const Controle& c) {
    auto* etiquette = Nouveau<plateforme::Etiquette>(forme, c);
    etiquette->setAlignment(AlignementTexte(c.alignement));
    Brancher(forme, etiquette, &plateforme::Etiquette::clicked, c.clic);
    etiquette->SetCaption(QString::fromUtf8(c.caption));
    return etiquette;
}

QWidget* CreerBouton(Tfm& forme, const Controle& c) {
    auto* bouton = Nouveau<plateforme::Bouton>(forme, c);
    bouton->setText(QString::fromUtf8(c.caption));
    Brancher(forme, bouton, &QPushButton::clicked, c.clic);
    return bouton;
}

QWidget* CreerChamp(Tfm& forme, const Controle& c) {
    auto* champ = Nouveau<plateforme::ChampTexte>(forme, c);
    champ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    champ->setMaxLength(longueurMaximale);
    champ->setText(QString::fromUtf8(c.caption));
    return champ;
}

QWidget* CreerZone(Tfm& forme, const Controle& c) {
    auto* zone = Nouveau<plateforme::ZoneTexte>(forme, c);
    zone->DefinirLongueurMaximale(longueurMaximale);
    zone->setPlainText(QString::fromUtf8(c.caption));
    return zone;
}

QWidget* CreerChoix(Tfm& forme, const Controle& c) {
    auto* choix = Nouveau<plateforme::BoutonRadio>(forme, c);
    choix->setText(QString::fromUtf8(c.caption));
    return choix;
}

// Builds one control on the client area as the layout gives it.
QWidget* Creer(Tfm& forme, const Controle& c) {
    QWidget* controle = nullptr;
    switch (c.genre) {
    case Genre::Label:
        controle = CreerEtiquette(forme, c);
        break;
    case Genre::Button:
        controle = CreerBouton(forme, c);
        break;
    case Genre::Edit:
        controle = CreerChamp(forme, c);
        break;
    case Genre::Memo:
        controle = CreerZone(forme, c);
        break;
    case Genre::RadioButton:
        controle = CreerChoix(forme, c);
        break;
    }
    if (!c.visible)
        controle->hide();
    return controle;
}

template <class T> void Lier(const Tfm& forme, T*& champ, const char* nom) {
    champ = forme.Trouver<T>(nom);
    Q_ASSERT(champ != nullptr);
}

// An edit box and a memo lay out their text as they are made, which loads the
// fonts; they are hidden at first, and made once the window is on screen.
bool MisEnPageALaCreation(const Controle& c) {
    return c.genre == Genre::Edit || c.genre == Genre::Memo;
}

// Sizes a control that sizes itself to its text in its font: a label to its
// text on one line; an edit box keeps its width, its height follows its font.
void AjusterTaille(QWidget* controle, const Controle& c) {
    if (auto* etiquette = qobject_cast<plateforme::Etiquette*>(controle))
        etiquette->SetAutoSize(true);
    else
        controle->resize(c.width, controle->sizeHint().height());
}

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
    if (fm == this) {
        fm = nullptr;
        etiquettes = {};
    }
}

void Tfm::Construire() {
    PreparerProgramme();
    setWindowTitle(QString::fromUtf8(caption));
    setWindowIcon(QIcon(QPixmap(fenetre_xpm)));
    DefinirBornes(QRect(bornes.left, bornes.top, bornes.width, bornes.height));

    for (const Controle& c : controles) {
        if (!MisEnPageALaCreation(c))
            Creer(*this, c);
    }
    const Rectangle etendue = Etendue();
    DefinirEtendue(etendue.width, etendue.height);
    Relier();
}

void Tfm::Completer() {
    if (complet_)
        return;
    complet_ = true;
    // The window's font first, so that the controls made now lay out their text
    // in it from the start.
    setFont(PoliceDe(Police::Fenetre));
    // The controls made now take their places in the stacking order, under the
    // next control of the layout.
    for (auto c = controles.begin(); c != controles.end(); ++c) {
        if (!MisEnPageALaCreation(*c))
            continue;
        QWidget* controle = Creer(*this, *c);
        if (c->visible)
            controle->show();
        for (auto suivant = std::next(c); suivant != controles.end(); ++suivant) {
            if (QWidget* dessus = Trouver<QWidget>(suivant->nom)) {
                controle->stackUnder(dessus);
                break;
            }
        }
    }
    // The terms' font, and the sizes that follow from the fonts.
    for (const Controle& c : controles) {
        if (c.police == Police::Termes)
            Trouver<QWidget>(c.nom)->setFont(PoliceDe(Police::Termes));
    }
    for (const Controle& c : controles) {
        if (c.autoSize)
            AjusterTaille(Trouver<QWidget>(c.nom), c);
    }

    std::vector<QWidget*> ordre;
    for (const Controle* c : OrdreDeTabulation())
        ordre.push_back(Trouver<QWidget>(c->nom));
    OrdonnerTabulation(ordre);

    Lier(*this, reponse, "reponse");
    // Assistive technologies name the answer box by its prompt.
    Label2->setBuddy(reponse);
}

void Tfm::setVisible(bool visible) {
    plateforme::Forme::setVisible(visible);
    // The window is on screen now, and is drawn once its handlers return.
    if (visible)
        Completer();
}

void Tfm::Relier() {
    Lier(*this, RB1, "RB1");
    Lier(*this, RB2, "RB2");
    Lier(*this, Label1, "Label1");
    Lier(*this, Label2, "Label2");
    Lier(*this, s1, "s1");
    Lier(*this, s2, "s2");
    Lier(*this, s3, "s3");

    // Assistive technologies name the choices by the question.
    RB1->DefinirLegende(Label1);
    RB2->DefinirLegende(Label1);

    // The keys meet the window before the focused control, which would take
    // some (a button takes the arrows, which the keypad gives without Num Lock),
    // and on the client area, before the scroll area, which would take the
    // keypad's pages.
    Client()->installEventFilter(this);
    for (QObject* controle : Client()->children())
        controle->installEventFilter(this);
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
    disposition::Termes termes;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        const auto bit = static_cast<std::uint16_t>(1U << i);
        if (etiquettes[i] == nullptr)
            continue;
        if (etiquettes[i]->isVisible())
            termes.affiches |= bit;
        if (!etiquettes[i]->Caption().isEmpty())
            termes.ecrits |= bit;
        if (focus == etiquettes[i]) {
            touche.focus = disposition::Focus::Terme;
            touche.terme = i;
        }
    }
    const disposition::Effet effet = disposition::EffetTouche(touche, termes);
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
    Agir(disposition::ActionDe(Clic::quitClick));
}

void Tfm::demarClick(QObject* /*Sender*/) {
    NouvelleListe(*this, *hasard_);
}

void Tfm::n0Click(QObject* Sender) {
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (Sender == etiquettes[i])
            ChoisirTerme(*this, i);
    }
}

void Tfm::validClick(QObject* /*Sender*/) {
    Valider(*this);
}

void Tfm::aideClick(QObject* /*Sender*/) {
    Agir(disposition::ActionDe(Clic::aideClick));
}

void Tfm::fermClick(QObject* /*Sender*/) {
    Agir(disposition::ActionDe(Clic::fermClick));
}

void Tfm::Agir(const disposition::Action& action) {
    if (!action.montrer.empty())
        MontrerGroupe(action.montrer, true);
    if (!action.cacher.empty())
        MontrerGroupe(action.cacher, false);
    if (action.fermer)
        close();
}

void Tfm::MontrerTermes(bool visible) {
    for (std::size_t i = 1; i <= 10; ++i) {
        if (etiquettes[i]->isHidden() == visible)
            etiquettes[i]->setVisible(visible);
    }
}

void Tfm::MontrerReponse(bool visible) {
    MontrerGroupe(disposition::groupeReponse, visible);
    // The answer group comes on show at an acceptance only. A screen reader
    // hears that the factorised form is awaited as the focus lands in the answer
    // box, where the next keys go: the choice that had the focus is about to be
    // hidden, and a stray Space on "Démarrer" would throw the group away.
    const QString annonce = visible ? EnUnicode(disposition::annonceAcceptation) : QString();
    if (reponse->accessibleDescription() != annonce)
        reponse->setAccessibleDescription(annonce);
    if (visible)
        reponse->setFocus(Qt::OtherFocusReason);
}

void Tfm::MontrerQuestion(bool visible) {
    MontrerGroupe(disposition::groupeQuestion, visible);
}

void MontrerExplication(bool visible) {
    fm->MontrerGroupe(disposition::groupeExplication, visible);
}

void Tfm::EcrireTerme(std::uint8_t i, const std::string& texte) {
    const bool vide = etiquettes[i]->Caption().isEmpty();
    etiquettes[i]->SetCaption(EnUnicode(texte));
    TermeAccessible::TermeEcrit(etiquettes[i], vide);
}

void Tfm::CacherTerme(std::uint8_t i) {
    etiquettes[i]->setVisible(false);
}

std::string Tfm::LireTerme(std::uint8_t i) const {
    return EnWindows1252(etiquettes[i]->Caption());
}

plateforme::Etiquette* Tfm::Case(std::uint8_t numero) const {
    return numero == 1 ? s1 : numero == 2 ? s2 : s3;
}

void Tfm::EcrireCase(std::uint8_t numero, const std::string& texte) {
    Case(numero)->SetCaption(EnUnicode(texte));
}

void Tfm::EffacerReponse() {
    Completer();
    reponse->setText(QString());
}

std::string Tfm::LireReponse() const {
    // Before the window is complete, the answer box is yet to be made, empty.
    return reponse != nullptr ? EnWindows1252(reponse->text()) : std::string();
}

bool Tfm::Coche2() const {
    return RB1->isChecked();
}
bool Tfm::Coche3() const {
    return RB2->isChecked();
}
void Tfm::Decocher2() {
    RB1->Decocher();
}
void Tfm::Decocher3() {
    RB2->Decocher();
}

void Tfm::Message(const std::string& texte) {
    plateforme::ShowMessage(EnUnicode(texte));
}

} // namespace jeu
