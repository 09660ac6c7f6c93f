#include "Tfm.h"

#include "window/conversion/Conversion.h"
#include "Polices.h"
#include "Programme.h"
#include "game/Jeu.h"
#include "display/Disposition.h"
#include "display/Parole.h"
#include "display/Touches.h"
#include "window/plateforme/Message.h"

#include <QFont>
#include <QKeySequence>
#include <QPalette>
#include <QShortcut>

#include <algorithm>
#include <array>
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

// Builds one control on the client area as the layout gives it.
QWidget* Creer(Tfm& forme, const Controle& c) {
    QWidget* client = forme.Client();
    const QString texte = QString::fromUtf8(c.caption);
    const Gestionnaire gestionnaire = GestionnaireDe(c.clic);

    QWidget* controle = nullptr;
    switch (c.genre) {
    case Genre::Label: {
        auto* etiquette = new plateforme::Etiquette(client);
        etiquette->setAlignment(AlignementTexte(c.alignement));
        if (gestionnaire != nullptr)
            QObject::connect(
                etiquette, &plateforme::Etiquette::clicked, &forme,
                [&forme, gestionnaire, etiquette] { (forme.*gestionnaire)(etiquette); });
        controle = etiquette;
        break;
    }
    case Genre::Button: {
        auto* bouton = new plateforme::Bouton(client);
        bouton->setText(texte);
        if (gestionnaire != nullptr)
            QObject::connect(bouton, &QPushButton::clicked, &forme,
                             [&forme, gestionnaire, bouton] { (forme.*gestionnaire)(bouton); });
        controle = bouton;
        break;
    }
    case Genre::Edit: {
        auto* champ = new plateforme::ChampTexte(client);
        champ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        champ->setMaxLength(longueurMaximale);
        champ->setText(texte);
        controle = champ;
        break;
    }
    case Genre::Memo: {
        auto* zone = new plateforme::ZoneTexte(client);
        zone->DefinirLongueurMaximale(longueurMaximale);
        zone->setPlainText(texte);
        controle = zone;
        break;
    }
    case Genre::RadioButton: {
        auto* choix = new plateforme::BoutonRadio(client);
        choix->setText(texte);
        controle = choix;
        break;
    }
    }
    controle->setObjectName(QString::fromLatin1(c.nom));

    if (c.police == Police::Termes)
        controle->setFont(PoliceDe(Police::Termes));
    if (c.couleur == Couleur::FaceBouton) {
        QPalette couleurs = controle->palette();
        couleurs.setColor(QPalette::Base, couleurs.color(QPalette::Button));
        controle->setPalette(couleurs);
    }

    controle->setGeometry(c.left, c.top, c.width, c.height);
    if (auto* etiquette = qobject_cast<plateforme::Etiquette*>(controle)) {
        etiquette->SetAutoSize(c.autoSize);
        etiquette->SetCaption(texte);
    } else if (c.autoSize) {
        // An edit box that sizes itself keeps its width; its height follows its font.
        controle->resize(c.width, controle->sizeHint().height());
    }
    if (!c.visible)
        controle->hide();
    return controle;
}

template <class T> void Lier(const Tfm& forme, T*& champ, const char* nom) {
    champ = forme.Trouver<T>(nom);
    Q_ASSERT(champ != nullptr);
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
    setFont(PoliceDe(Police::Fenetre));
    DefinirBornes(QRect(bornes.left, bornes.top, bornes.width, bornes.height));

    for (const Controle& c : controles)
        Creer(*this, c);
    std::vector<QWidget*> ordre;
    for (const Controle* c : OrdreDeTabulation())
        ordre.push_back(Trouver<QWidget>(c->nom));
    OrdonnerTabulation(ordre);
    const Rectangle etendue = Etendue();
    DefinirEtendue(etendue.width, etendue.height);
    Relier();
}

void Tfm::Relier() {
    Lier(*this, n0, "n0");
    Lier(*this, n1, "n1");
    Lier(*this, n2, "n2");
    Lier(*this, n3, "n3");
    Lier(*this, n4, "n4");
    Lier(*this, n5, "n5");
    Lier(*this, n6, "n6");
    Lier(*this, n7, "n7");
    Lier(*this, n8, "n8");
    Lier(*this, n9, "n9");
    Lier(*this, demar, "demar");
    Lier(*this, reponse, "reponse");
    Lier(*this, Memo, "Memo");
    Lier(*this, quit, "quit");
    Lier(*this, RB1, "RB1");
    Lier(*this, RB2, "RB2");
    Lier(*this, Label1, "Label1");
    Lier(*this, valid, "valid");
    Lier(*this, Label2, "Label2");
    Lier(*this, Label3, "Label3");
    Lier(*this, s1, "s1");
    Lier(*this, s2, "s2");
    Lier(*this, s3, "s3");
    Lier(*this, aide, "aide");
    Lier(*this, ferm, "ferm");

    // Assistive technologies name the answer box by its prompt, and the choices
    // by the question.
    Label2->setBuddy(reponse);
    RB1->DefinirLegende(Label1);
    RB2->DefinirLegende(Label1);

    // Keys 1 to 9 and 0 do what a click on term label 1 to 10 does. A focused
    // answer box or explanation keeps them as text: a window shortcut loses to
    // the text box that claims the key.
    for (std::uint8_t i = 1; i <= 10; ++i) {
        const QKeySequence chiffre(QString(QChar::fromLatin1(disposition::ToucheTerme(i))));
        auto* touche = new QShortcut(chiffre, this, this, [this, i] { ToucherTerme(i); });
        touche->setAutoRepeat(false);
    }
}

void Tfm::ToucherTerme(std::uint8_t i) {
    // A hidden label ignores its key, as it takes no click.
    if (etiquettes[i] != nullptr && etiquettes[i]->isVisible())
        etiquettes[i]->Cliquer();
}

void Tfm::FormCreate(QObject* /*Sender*/) {
    hasardProgramme_.Semer(GrainHorloge());
    for (std::uint8_t i = 1; i <= 10; ++i)
        etiquettes[i] = fm->Trouver<plateforme::Etiquette>(NomEtiquette(i).c_str());
}

void Tfm::quitClick(QObject* /*Sender*/) {
    close();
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
    MontrerExplication(true);
}

void Tfm::fermClick(QObject* /*Sender*/) {
    MontrerExplication(false);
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
    etiquettes[i]->SetCaption(EnUnicode(texte));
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
    reponse->setText(QString());
}

std::string Tfm::LireReponse() const {
    return EnWindows1252(reponse->text());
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
