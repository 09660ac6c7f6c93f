// The main window built from the layout table: its controls, their fonts and
// sizes, the Tab order, and the relations assistive technologies read.
#include "Tfm.h"

#include "Polices.h"
#include "Programme.h"
#include "display/Disposition.h"
#include "display/Parole.h"
#include "window/conversion/Conversion.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include <iterator>
#include <string_view>
#include <vector>

namespace jeu {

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
    etiquette->SetPressable(c.clic == Clic::n0Click);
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
    // Ticking a choice is an event of the game, which unticks the other one.
    QObject::connect(choix, &QAbstractButton::clicked, &forme,
                     [&forme, choix] { forme.Jouer(choix); });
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

} // namespace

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
    RangerTermes(partie_.Arret());

    Lier(*this, reponse, "reponse");
    // Assistive technologies name the text boxes by the caption the display
    // layer gives them: a label's, as its buddy; a button's, as their name.
    for (const Legende& legende : legendes) {
        auto* controle = Trouver<QWidget>(legende.controle);
        if (auto* etiquette = Trouver<QLabel>(legende.par))
            etiquette->setBuddy(controle);
        else
            controle->setAccessibleName(Trouver<QPushButton>(legende.par)->text());
    }
    // The answer box is described by what the pupil types, in words.
    connect(reponse, &QLineEdit::textEdited, this,
            [this](const QString& texte) { Rendre(partie_.Saisir(EnWindows1252(texte))); });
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

} // namespace jeu
