#include "Tfm.h"

#include "Conversion.h"
#include "game/Jeu.h"
#include "window/plateforme/Message.h"

#include <QFont>
#include <QPalette>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace jeu {

Tfm* fm = nullptr;
Tableau<plateforme::Etiquette*, 10> etiquettes;

namespace {

#include "window/icons/fenetre.xpm"

enum class Genre { Label, Button, Edit, Memo, RadioButton };
// Fenetre: the window's font, Comic Sans MS 13; Times21Italique: Times New Roman 21, italic.
enum class Police { Fenetre, Times21Italique };
// MarqueAGauche: the caption right of the radio mark.
enum class Alignement { Gauche, Centre, MarqueAGauche };
// DeLaFenetre: the window's colour; Fond: the colour of edit boxes; FaceBouton:
// the colour of button faces; Systeme: the platform's own drawing.
enum class Couleur { DeLaFenetre, Fond, FaceBouton, Systeme };

// One control of the layout. Captions are UTF-8; places and sizes are in pixels
// within the client area.
struct Controle {
    const char* nom;
    Genre genre;
    int left, top, width, height;
    const char* caption;
    Police police;
    Alignement alignement;
    bool autoSize;
    Couleur couleur;
    int tab; // -1: takes no keyboard focus
    bool visible;
    void (Tfm::*clic)(QObject*);
};

// The explanation, nine lines, the last one empty.
constexpr const char* explication =
    "Cliquez sur Démarrer pour commencer.\n"
    "Dix termes apparaissent.  Le but est d'en trouver 2 ou 3 dont la somme peut être "
    "factorisée grâce à une identité \n"
    "remarquable. Pour les sélectionnez, cliquez dessus.\n"
    "Il vous faudra proposer la forme factorisée.\n"
    "Attention, le programme peut refuser une réponse correcte pour des raisons de "
    "présentation. Un simple échange de \n"
    "termes peut suffire à faire accepter la réponse.\n"
    "Si vous ne trouvez aucune factorisation possible, cliquez à nouveau sur Démarrer pour "
    "avoir une autre liste.\n"
    "Bonne chance !\n";

using G = Genre;
using P = Police;
using A = Alignement;
using C = Couleur;

// The controls in the order of creation, which is also their stacking order.
// clang-format off
const std::array<Controle, 25> disposition = {{
//   name       kind            left top  width height caption                                     font                alignment         auto   colour          tab visible handler
    {"n0",      G::Label,       168, 144,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   &Tfm::n0Click},
    {"n1",      G::Label,       248, 144,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   &Tfm::n0Click},
    {"n2",      G::Label,       328, 144,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   &Tfm::n0Click},
    {"n3",      G::Label,       408, 144,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   &Tfm::n0Click},
    {"n4",      G::Label,       488, 144,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   &Tfm::n0Click},
    {"n5",      G::Label,       168, 192,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   &Tfm::n0Click},
    {"n6",      G::Label,       248, 192,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   &Tfm::n0Click},
    {"n7",      G::Label,       328, 192,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   &Tfm::n0Click},
    {"n8",      G::Label,       408, 192,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   &Tfm::n0Click},
    {"n9",      G::Label,       488, 192,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   &Tfm::n0Click},
    {"Label1",  G::Label,        40, 264,  260,    18, "Combien de termes comptez-vous prendre ?", P::Fenetre,         A::Gauche,        true,  C::DeLaFenetre, -1, false,  nullptr},
    {"Label2",  G::Label,       120, 359,  175,    18, "Ecrivez la forme factorisée :",            P::Fenetre,         A::Gauche,        true,  C::DeLaFenetre, -1, false,  nullptr},
    {"Label3",  G::Label,       544, 264,  130,    18, "Termes sélectionnés :",                    P::Fenetre,         A::Gauche,        true,  C::DeLaFenetre, -1, true,   nullptr},
    {"s1",      G::Label,       496, 288,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   nullptr},
    {"s2",      G::Label,       576, 288,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   nullptr},
    {"s3",      G::Label,       656, 288,   65,    25, "",                                         P::Times21Italique, A::Centre,        false, C::DeLaFenetre, -1, true,   nullptr},
    {"reponse", G::Edit,        312, 352,  161,    31, "",                                         P::Times21Italique, A::Gauche,        true,  C::Fond,         3, false,  nullptr},
    {"demar",   G::Button,      168,  56,  113,    25, "Démarrer",                                 P::Fenetre,         A::Centre,        false, C::Systeme,      0, true,   &Tfm::demarClick},
    {"Memo",    G::Memo,         24, 392,  745,   169, explication,                                P::Fenetre,         A::Gauche,        false, C::FaceBouton,   2, false,  nullptr},
    {"quit",    G::Button,      440,  56,  113,    25, "Quitter",                                  P::Fenetre,         A::Centre,        false, C::Systeme,      5, true,   &Tfm::quitClick},
    {"RB1",     G::RadioButton, 320, 267,   49,    17, "2",                                        P::Fenetre,         A::MarqueAGauche, false, C::DeLaFenetre,  6, false,  nullptr},
    {"RB2",     G::RadioButton, 320, 291,   49,    17, "3",                                        P::Fenetre,         A::MarqueAGauche, false, C::DeLaFenetre,  7, false,  nullptr},
    {"valid",   G::Button,      488, 352,  113,    25, "Valider",                                  P::Fenetre,         A::Centre,        false, C::Systeme,      4, false,  &Tfm::validClick},
    {"aide",    G::Button,      304,  56,  113,    25, "Explication",                              P::Fenetre,         A::Centre,        false, C::Systeme,      1, true,   &Tfm::aideClick},
    {"ferm",    G::Button,      640, 528,  113,    25, "Fermer",                                   P::Fenetre,         A::Centre,        false, C::Systeme,      8, false,  &Tfm::fermClick},
}};
// clang-format on

// The window's own settings.
constexpr const char* caption = "QUADRAMO";
constexpr QRect bornes(-4, -4, 1032, 746);
constexpr int porteeHorizontale = 700;
constexpr int porteeVerticale = 400;

QFont PoliceFenetre() {
    QFont police(QStringLiteral("Comic Sans MS"));
    police.setPixelSize(13);
    return police;
}

QFont PoliceTermes() {
    QFont police(QStringLiteral("Times New Roman"));
    police.setPixelSize(21);
    police.setItalic(true);
    return police;
}

Qt::Alignment AlignementTexte(Alignement alignement) {
    return alignement == Alignement::Centre ? (Qt::AlignHCenter | Qt::AlignTop)
                                            : (Qt::AlignLeft | Qt::AlignTop);
}

// Builds one control on the client area as the layout gives it.
QWidget* Creer(Tfm& forme, const Controle& c) {
    QWidget* client = forme.Client();
    const QString texte = QString::fromUtf8(c.caption);
    plateforme::Evenement clic;
    if (c.clic != nullptr)
        clic = [&forme, h = c.clic](QObject* expediteur) { (forme.*h)(expediteur); };

    QWidget* controle = nullptr;
    switch (c.genre) {
    case Genre::Label: {
        auto* etiquette = new plateforme::Etiquette(client);
        etiquette->setAlignment(AlignementTexte(c.alignement));
        etiquette->OnClick = std::move(clic);
        controle = etiquette;
        break;
    }
    case Genre::Button: {
        auto* bouton = new plateforme::Bouton(client);
        bouton->setText(texte);
        bouton->OnClick = std::move(clic);
        controle = bouton;
        break;
    }
    case Genre::Edit: {
        auto* champ = new plateforme::ChampTexte(client);
        champ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        champ->setText(texte);
        controle = champ;
        break;
    }
    case Genre::Memo: {
        auto* zone = new plateforme::ZoneTexte(client);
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

    if (c.police == Police::Times21Italique)
        controle->setFont(PoliceTermes());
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
    setWindowTitle(QString::fromLatin1(caption));
    setWindowIcon(QIcon(QPixmap(fenetre_xpm)));
    setFont(PoliceFenetre());
    DefinirBornes(bornes);
    DefinirPortees(porteeHorizontale, porteeVerticale);

    std::vector<std::pair<int, QWidget*>> tabulation;
    for (const Controle& c : disposition) {
        QWidget* controle = Creer(*this, c);
        if (c.tab >= 0)
            tabulation.emplace_back(c.tab, controle);
    }
    std::sort(tabulation.begin(), tabulation.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> ordre;
    for (const auto& [rang, controle] : tabulation)
        ordre.push_back(controle);
    OrdonnerTabulation(ordre);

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

    // Assistive technologies name the answer box by its prompt.
    Label2->setBuddy(reponse);
}

void Tfm::FormCreate(QObject* /*Sender*/) {
    hasardProgramme_.Semer(GrainHorloge());
    for (int i = 1; i <= 10; ++i) {
        const QByteArray nom = "n" + QByteArray::number(i - 1);
        etiquettes[i] = fm->Trouver<plateforme::Etiquette>(nom.constData());
    }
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
    Label2->setVisible(visible);
    reponse->setVisible(visible);
    valid->setVisible(visible);
}

void Tfm::MontrerQuestion(bool visible) {
    RB1->setVisible(visible);
    RB2->setVisible(visible);
    Label1->setVisible(visible);
}

void MontrerExplication(bool visible) {
    fm->Memo->setVisible(visible);
    fm->ferm->setVisible(visible);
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
