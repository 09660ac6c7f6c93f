#include "Ecouteur.h"
#include "Fenetre.h"

#include "window/Annonceur.h"

#include <QRegularExpression>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QStringList Actions(QObject* objet) {
    QAccessibleActionInterface* actions = Interface(objet)->actionInterface();
    return actions != nullptr ? actions->actionNames() : QStringList();
}

void Agir(QObject* objet, const QString& action) {
    Interface(objet)->actionInterface()->doAction(action);
}

// The labels that name the object.
QList<QObject*> NommePar(QObject* objet) {
    QList<QObject*> libelles;
    for (const auto& [autre, relation] : Interface(objet)->relations(QAccessible::Label))
        libelles << autre->object();
    return libelles;
}

// The names of the shown texts and buttons of a box, in order.
QStringList NomsMontres(QAccessibleInterface* boite) {
    QStringList noms;
    QList<QAccessibleInterface*> aVoir{boite};
    while (!aVoir.isEmpty()) {
        QAccessibleInterface* i = aVoir.takeFirst();
        if (!i->state().invisible &&
            (i->role() == QAccessible::StaticText || i->role() == QAccessible::Button))
            noms << i->text(QAccessible::Name);
        for (int k = 0; k < i->childCount(); ++k)
            aVoir << i->child(k);
    }
    return noms;
}

// What assistive technologies are told, object by object.
class Ecoute : public Ecouteur {
public:
    // The objects told of with that event, in order: a message box by its text,
    // any other object by its name.
    QStringList De(QAccessible::Event type) const {
        QStringList objets;
        for (const auto& [objet, vu] : vus_) {
            if (vu == type)
                objets << objet;
        }
        return objets;
    }

    // The term labels told of as coming on show ("+n4") or going ("-n4"), in order.
    QStringList Termes() const {
        QStringList termes;
        for (const auto& [objet, vu] : vus_) {
            if (objet.contains(QRegularExpression(u"^n\\d$"_s)) &&
                (vu == QAccessible::ObjectShow || vu == QAccessible::ObjectHide))
                termes << (vu == QAccessible::ObjectShow ? u"+"_s : u"-"_s) + objet;
        }
        return termes;
    }

private:
    void Entendre(QAccessibleEvent* evenement) override {
        QObject* objet = evenement->object();
        const auto* boite = qobject_cast<const plateforme::BoiteMessage*>(objet);
        vus_.emplace_back(boite != nullptr   ? boite->Texte()
                          : objet != nullptr ? objet->objectName()
                                             : QString(),
                          evenement->type());
    }

    std::vector<std::pair<QString, QAccessible::Event>> vus_;
};

} // namespace

// What assistive technologies find of the window and its message boxes.
class TestAccessibilite : public EssaiFenetre {
    Q_OBJECT

private slots:
    void accessibilite();
    void etiquetteSansTerme();
    void alerteAChaqueBoite();
    void termeMontreEtCache();
};

// What a screen reader finds in each state of an exercise.
void TestAccessibilite::accessibilite() {
    const QString touche = u"touche %1"_s;
    // At start: ten empty term labels, no unnamed buttons: none is there for a
    // screen reader, nor can be pressed. Three empty slots. The choices are
    // radio buttons named by their own text, in one group, their parent, named
    // and labelled by the question: a screen reader that took a choice's label
    // for its text would show the question alone, never "2" or "3".
    for (int i = 1; i <= 10; ++i) {
        QLabel* terme = Etiquette(qPrintable(u"n%1"_s.arg(i - 1)));
        QCOMPARE(Interface(terme)->role(), QAccessible::StaticText);
        QVERIFY(Interface(terme)->state().invisible);
        QCOMPARE(Nom(terme), QString());
        QCOMPARE(Description(terme), QString());
        QCOMPARE(Actions(terme), QStringList());
    }
    for (const char* nom : {"s1", "s2", "s3"}) {
        QCOMPARE(Interface(Etiquette(nom))->role(), QAccessible::StaticText);
        QCOMPARE(Nom(Etiquette(nom)), QString());
        QCOMPARE(Description(Etiquette(nom)), QString());
        QCOMPARE(Actions(Etiquette(nom)), QStringList());
    }
    QAccessibleInterface* groupe = Interface(Bouton("RB1"))->parent();
    QVERIFY(groupe != nullptr && groupe->object() != nullptr);
    QCOMPARE(groupe->role(), QAccessible::Client);
    QCOMPARE(groupe->text(QAccessible::Name), Etiquette("Label1")->text());
    QCOMPARE(NommePar(groupe->object()), QList<QObject*>{Etiquette("Label1")});
    QCOMPARE(groupe->parent()->object(), Etiquette("Label1")->parentWidget());
    QCOMPARE(groupe->childCount(), 2);
    for (const char* nom : {"RB1", "RB2"}) {
        QAccessibleInterface* choix = Interface(Bouton(nom));
        QCOMPARE(choix->role(), QAccessible::RadioButton);
        QCOMPARE(choix->text(QAccessible::Name), Bouton(nom)->text());
        QVERIFY(choix->state().checkable && !choix->state().checked);
        QCOMPARE(choix->parent()->object(), groupe->object());
        QCOMPARE(groupe->child(groupe->indexOfChild(choix))->object(), Bouton(nom));
        QCOMPARE(NommePar(Bouton(nom)), QList<QObject*>{groupe->object()});
    }
    QCOMPARE((QStringList{Bouton("RB1")->text(), Bouton("RB2")->text()}),
             (QStringList{u"2"_s, u"3"_s}));
    QCOMPARE(Nom(Reponse()), Etiquette("Label2")->text());
    QCOMPARE(Description(Reponse()), QString());
    QCOMPARE(Nom(Memo()), Bouton("aide")->text());
    for (const char* nom : {"demar", "aide", "quit", "valid", "ferm", "Label1", "Label3"})
        QCOMPARE(Nom(Controle(nom)), Caption(Controle(nom)));
    QAccessibleTextInterface* explication = Interface(Memo())->textInterface();
    QVERIFY(explication != nullptr);
    QCOMPARE(explication->text(0, explication->characterCount()), Memo()->toPlainText());

    // During a selection: every term is a button that can be pressed, said with
    // its sign, its key and its place; the picks in the slots are said too.
    Cliquer("demar");
    const QStringList dits = {
        u"9 x au carré"_s, u"4"_s,           u"12 x"_s,       u"25 x au carré"_s,
        u"moins 1"_s,      u"10 x"_s,        u"moins 30 x"_s, u"moins x au carré"_s,
        u"moins 20 x"_s,   u"4 x au carré"_s};
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(Nom(jeu::etiquettes[i]),
                 dits[i - 1] + u", "_s + touche.arg(i % 10) + u", %1 sur 10"_s.arg(i));
        QCOMPARE(jeu::etiquettes[i]->text(), termesExemple[i - 1]);
        QCOMPARE(Interface(jeu::etiquettes[i])->role(), QAccessible::Button);
        QVERIFY(!Interface(jeu::etiquettes[i])->state().invisible);
        QCOMPARE(Description(jeu::etiquettes[i]), QString());
        QCOMPARE(Actions(jeu::etiquettes[i]),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }

    // The choices' action ticks, and never unticks; ticking one unticks the other.
    const QString basculer = QAccessibleActionInterface::toggleAction();
    QVERIFY(Actions(Bouton("RB1")).contains(basculer));
    Agir(Bouton("RB1"), basculer);
    QVERIFY(Bouton("RB1")->isChecked() && Interface(Bouton("RB1"))->state().checked);
    Agir(Bouton("RB1"), basculer);
    QVERIFY(Bouton("RB1")->isChecked());
    Agir(Bouton("RB2"), QAccessibleActionInterface::pressAction());
    QVERIFY(Bouton("RB2")->isChecked() && !Bouton("RB1")->isChecked());
    QVERIFY(!Interface(Bouton("RB1"))->state().checked);

    // Pressing a term label picks it once it has been said to the technology.
    QAccessibleActionInterface* presser = Interface(Etiquette("n7"))->actionInterface();
    presser->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(Etiquette("s1")->text(), u"-x²"_s);
    QCOMPARE(Nom(Etiquette("s1")), u"moins x au carré"_s);
    QVERIFY(Interface(Etiquette("n7"))->state().invisible);
    // A hidden label cannot be pressed.
    presser->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(Etiquette("s2")->text(), QString());
    QCOMPARE(int(jeu::etape), 2);

    // A message: an alert that shows its text, said once, with its one "OK",
    // which the text labels: a screen reader says the text with "OK" as the
    // focus lands there, and shows it there on a braille display.
    QAccessible::Role role = QAccessible::NoRole;
    QString nomBoite, descriptionBoite, nomOk;
    QStringList montres;
    QList<QObject*> libelleOk;
    QObject* texteBoite = nullptr;
    bool cocheDerriereLaBoite = false;
    boites_->AuProchain([&](plateforme::BoiteMessage* boite) {
        QAccessibleInterface* alerte = Interface(boite);
        role = alerte->role();
        nomBoite = alerte->text(QAccessible::Name);
        descriptionBoite = alerte->text(QAccessible::Description);
        montres = NomsMontres(alerte);
        nomOk = Nom(boite->Ok());
        libelleOk = NommePar(boite->Ok());
        texteBoite = boite->Libelle();
        // The window behind the box takes no input, from a screen reader either.
        Agir(Bouton("RB1"), basculer);
        cocheDerriereLaBoite = Bouton("RB1")->isChecked();
    });
    // -x², 4x², 9x²: the degrees do not fit.
    Cliquer("n9");
    const QString degres = u"Les degrés des termes ne sont pas compatibles."_s;
    QCOMPARE(boites_->Pendant([&] { Cliquer("n0"); }), QStringList{degres});
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(nomBoite, plateforme::application()->Titre());
    // The title the program gives its boxes, from its file's name.
    QCOMPARE(nomBoite, u"test_window_accessibilite"_s);
    QCOMPARE(descriptionBoite, QString());
    QCOMPARE(montres, (QStringList{degres, u"OK"_s}));
    QCOMPARE(nomOk, u"OK"_s);
    QCOMPARE(libelleOk, QList<QObject*>{texteBoite});
    QVERIFY(!cocheDerriereLaBoite);

    // After an acceptance: the answer box has the focus, and the group and what
    // is awaited are said.
    Cliquer("n0");
    Cliquer("n2");
    QCOMPARE(boites_->Pendant([&] { Cliquer("n1"); }), QStringList());
    QCOMPARE(fenetre_->focusWidget(), Reponse());
    QCOMPARE(jeu::Annonceur::TexteNotification(fenetre_)->text(),
             u"Groupe accepté avec 9 x au carré, 12 x et 4. Écrivez sa forme factorisée, puis "
             u"appuyez sur Valider."_s);
    QCOMPARE(Description(Reponse()), QString());
    QCOMPARE(Nom(Reponse()), Etiquette("Label2")->text());
    QCOMPARE((QStringList{Nom(Etiquette("s1")), Nom(Etiquette("s2")), Nom(Etiquette("s3"))}),
             (QStringList{u"9 x au carré"_s, u"12 x"_s, u"4"_s}));
    for (int i = 1; i <= 10; ++i)
        QVERIFY(Interface(jeu::etiquettes[i])->state().invisible);
    // A hidden choice cannot be ticked.
    Agir(Bouton("RB1"), basculer);
    QVERIFY(!Bouton("RB1")->isChecked());
    Cliquer("demar");
    QCOMPARE(Description(Reponse()), QString());
}

// A term label with no term is no unnamed button, before a list and once its
// term is gone; a click still reaches it.
void TestAccessibilite::etiquetteSansTerme() {
    QLabel* terme = jeu::etiquettes[5];
    Cliquer("demar");
    QCOMPARE(Interface(terme)->role(), QAccessible::Button);

    fenetre_->EcrireTerme(5, std::string());
    QCOMPARE(Interface(terme)->role(), QAccessible::StaticText);
    QVERIFY(Interface(terme)->state().invisible);
    QCOMPARE(Actions(terme), QStringList());
    QCOMPARE(boites_->Pendant([&] {
        Agir(terme, QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }),
             QStringList());
    QCOMPARE(boites_->Pendant([&] { Cliquer("n4"); }),
             QStringList{u"Indiquez combien de termes vous comptez sélectionner"_s});

    Cliquer("demar");
    QCOMPARE(Interface(terme)->role(), QAccessible::Button);
    QVERIFY(!Interface(terme)->state().invisible);
    QCOMPARE(Nom(terme), u"moins 1, touche 5, 5 sur 10"_s);
}

// Each message box is told to assistive technologies as an alert, once, as it
// comes on show.
void TestAccessibilite::alerteAChaqueBoite() {
    Ecoute ecoute;
    QList<QStringList> alertesPendant;
    const auto Regarder = [&](plateforme::BoiteMessage*) {
        alertesPendant << ecoute.De(QAccessible::Alert);
    };
    const QString combien = u"Indiquez combien de termes vous comptez sélectionner"_s;
    boites_->AuProchain(Regarder);
    QCOMPARE(boites_->Pendant([&] { Cliquer("n0"); }), QStringList{combien});
    // 9x², 10x, -1: a refusal.
    Cliquer("demar");
    Cliquer("RB2");
    Cliquer("n0");
    Cliquer("n5");
    const QString signes = u"Les signes ne sont pas compatibles."_s;
    boites_->AuProchain(Regarder);
    QCOMPARE(boites_->Pendant([&] { Cliquer("n4"); }), QStringList{signes});
    QCOMPARE(alertesPendant, (QList<QStringList>{{combien}, {combien, signes}}));
    QCOMPARE(ecoute.De(QAccessible::Alert), (QStringList{combien, signes}));
}

// A term label comes on show for assistive technologies as it gets a term, and
// goes as it loses it; a label whose term changes stays.
void TestAccessibilite::termeMontreEtCache() {
    {
        Ecoute ecoute;
        Cliquer("demar");
        QCOMPARE(ecoute.Termes(), (QStringList{u"+n0"_s, u"+n1"_s, u"+n2"_s, u"+n3"_s, u"+n4"_s,
                                               u"+n5"_s, u"+n6"_s, u"+n7"_s, u"+n8"_s, u"+n9"_s}));
    }
    {
        Ecoute ecoute;
        fenetre_->EcrireTerme(5, std::string());
        QCOMPARE(ecoute.Termes(), QStringList{u"-n4"_s});
    }
    {
        Ecoute ecoute;
        Cliquer("demar");
        QCOMPARE(ecoute.Termes(), QStringList{u"+n4"_s});
    }
}

FENETRE_TEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
