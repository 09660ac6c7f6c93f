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

#include <QAccessible>
#include <QApplication>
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
    disconnect(suiviFocus_);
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

    // The group of the terms is one more Tab stop, where the display layer puts
    // it; Qt orders only the controls that take the focus.
    for (plateforme::Etiquette* etiquette : etiquettes)
        etiquette->setFocusPolicy(Qt::TabFocus);
    std::vector<QWidget*> ordre;
    for (const Controle* c : OrdreDeTabulation()) {
        ordre.push_back(Trouver<QWidget>(c->nom));
        if (std::string_view(c->nom) == tabulationTermesApres)
            ordre.insert(ordre.end(), etiquettes.begin(), etiquettes.end());
    }
    OrdonnerTabulation(ordre);
    RangerTermes();

    Lier(*this, reponse, "reponse");
    // Assistive technologies name the answer box by its prompt, and describe it
    // by what is typed in words, told as the focus enters it.
    Label2->setBuddy(reponse);
    suiviFocus_ = connect(
        qApp, &QApplication::focusChanged, this, [this](QWidget* /*avant*/, QWidget* apres) {
            if (apres == reponse)
                annonceur_.DefinirDescription(
                    reponse, EnUnicode(disposition::ReponseParlee(EnWindows1252(reponse->text()))));
            RangerTermes();
        });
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

    // How to play by keys, heard with the first control that has the focus.
    annonceur_.Attacher(Trouver<QWidget>("demar"),
                        EnUnicode(disposition::ModeDEmploiClavier(false)));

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
    Raconter();
}

void Tfm::n0Click(QObject* Sender) {
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (Sender == etiquettes[i])
            ChoisirTerme(*this, i);
    }
    Raconter();
}

void Tfm::validClick(QObject* /*Sender*/) {
    Valider(*this);
    Raconter();
}

void Tfm::aideClick(QObject* /*Sender*/) {
    Agir(disposition::ActionDe(Clic::aideClick));
}

void Tfm::fermClick(QObject* /*Sender*/) {
    // The focus goes where the display layer says before "Fermer" goes.
    if (QWidget* focus = focusWidget(); focus != nullptr && !focus->isHidden() &&
                                        (focus->objectName() == QLatin1String("ferm") ||
                                         focus->objectName() == QLatin1String("Memo")))
        Trouver<QWidget>(focusApresFermer)->setFocus(Qt::OtherFocusReason);
    Agir(disposition::ActionDe(Clic::fermClick));
}

void Tfm::Agir(const disposition::Action& action) {
    if (!action.montrer.empty())
        MontrerGroupe(action.montrer, true);
    if (!action.cacher.empty())
        MontrerGroupe(action.cacher, false);
    if (action.lire != nullptr)
        annonceur_.Dire(Trouver<QPlainTextEdit>(action.lire)->toPlainText());
    if (action.fermer)
        close();
}

void Tfm::MontrerTermes(bool visible) {
    narration_.TermesMontres(visible);
    for (std::size_t i = 1; i <= 10; ++i) {
        if (etiquettes[i]->isHidden() == visible)
            etiquettes[i]->setVisible(visible);
    }
}

void Tfm::MontrerReponse(bool visible) {
    narration_.ReponseMontree(visible);
    MontrerGroupe(disposition::groupeReponse, visible);
    // The answer group comes on show at an acceptance only. The focus goes to
    // the answer box, where the next keys go: the control that has it is about
    // to be hidden, and a stray Space on "Démarrer" would throw the group away.
    // It lands there at the end of the event, with what the screen reader says
    // of the acceptance; none moves it meanwhile.
    if (visible) {
        if (QWidget* focus = focusWidget())
            focus->clearFocus();
        focusApres_ = reponse;
    }
}

void Tfm::MontrerQuestion(bool visible) {
    narration_.QuestionMontree(visible);
    MontrerGroupe(disposition::groupeQuestion, visible);
}

void MontrerExplication(bool visible) {
    fm->MontrerGroupe(disposition::groupeExplication, visible);
}

void Tfm::EcrireTerme(std::uint8_t i, const std::string& texte) {
    const bool vide = etiquettes[i]->Caption().isEmpty();
    etiquettes[i]->SetCaption(EnUnicode(texte));
    narration_.TermeEcrit(i, texte);
    TermeAccessible::TermeEcrit(etiquettes[i], vide);
}

void Tfm::CacherTerme(std::uint8_t i) {
    // A picked term label that has the focus gives it up unheard; the focus
    // lands at the end of the event, where the pick is said.
    if (etiquettes[i]->hasFocus()) {
        quitte_ = etiquettes[i];
        etiquettes[i]->clearFocus();
    }
    narration_.TermeCache(i);
    etiquettes[i]->setVisible(false);
}

std::string Tfm::LireTerme(std::uint8_t i) const {
    return EnWindows1252(etiquettes[i]->Caption());
}

plateforme::Etiquette* Tfm::Case(std::uint8_t numero) const {
    return numero == 1 ? s1 : numero == 2 ? s2 : s3;
}

void Tfm::EcrireCase(std::uint8_t numero, const std::string& texte) {
    narration_.CaseEcrite(numero, texte, Coche2() ? 2 : Coche3() ? 3 : 0);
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
    narration_.MessageMontre(texte);
    messageOuvert_ = true;
    plateforme::ShowMessage(EnUnicode(texte));
}

void Tfm::Raconter() {
    const QString annonce = EnUnicode(narration_.Annonce());
    NommerTermes();
    // Where the focus goes: the answer box at an acceptance; a picked term label
    // that had it, if it is back on show, or else the next term of the group;
    // with no term left, a choice on show or "Démarrer".
    QWidget* cible = focusApres_;
    if (cible == nullptr && quitte_ != nullptr) {
        const std::uint8_t i = disposition::NumeroEtiquette(quitte_->objectName().toStdString());
        const std::uint8_t j =
            quitte_->isHidden() ? disposition::FocusApresChoix(narration_.Etat(), i) : i;
        if (j != 0)
            cible = etiquettes[j];
        else
            cible = !RB1->isHidden()
                        ? static_cast<QWidget*>(RB1->isChecked() || !RB2->isChecked() ? RB1 : RB2)
                        : Trouver<QWidget>("demar");
    }
    focusApres_ = nullptr;
    quitte_ = nullptr;
    // After a box, the control that had the focus in this window, whether or
    // not the window is active again yet.
    if (std::exchange(messageOuvert_, false))
        annonceur_.DireApresBoite(cible != nullptr ? cible : focusWidget(), annonce);
    else if (cible != nullptr)
        annonceur_.DireEnFocalisant(cible, annonce);
    else
        annonceur_.Dire(annonce);
    RangerTermes();
}

void Tfm::NommerTermes() {
    for (std::uint8_t i = 1; i <= 10; ++i) {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(etiquettes[i]);
        const QString nom = interface != nullptr ? interface->text(QAccessible::Name) : QString();
        if (nom == nomsDits_[i])
            continue;
        nomsDits_[i] = nom;
        QAccessibleEvent evenement(etiquettes[i], QAccessible::NameChanged);
        QAccessible::updateAccessibility(&evenement);
    }
}

void Tfm::RangerTermes() {
    // The window's focus child, even while a message box has left the window
    // inactive: the label it lands back on keeps the terms' Tab stop.
    std::uint8_t actif = 0;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (etiquettes[i] != nullptr && etiquettes[i] == focusWidget() &&
            !etiquettes[i]->isHidden())
            actif = i;
    }
    if (actif == 0)
        actif = disposition::PremierTerme(narration_.Etat());
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (etiquettes[i] != nullptr)
            etiquettes[i]->setFocusPolicy(i == actif ? Qt::TabFocus : Qt::NoFocus);
    }
}

} // namespace jeu
