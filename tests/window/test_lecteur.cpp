#include "Ecouteur.h"
#include "Fenetre.h"

#include "display/Parole.h"
#include "game/Messages.h"
#include "window/Annonceur.h"
#include "window/conversion/Conversion.h"

#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// What a screen reader is told, in order, as Orca hears it: a notification as
// it comes on show, by its name and the texts it shows, of which Orca writes on
// a braille display only those with no relation and not in its name; a focus by
// the focused object's name and its description; an alert by the box's text.
class Lecteur : public Ecouteur {
public:
    // What was told since the last call: "annonce: texts" for a notification
    // with no name ("annonce [name]: texts" otherwise), "focus: name |
    // description", "alerte: text".
    QStringList Entendu() { return std::exchange(entendu_, {}); }
    bool ADit(const QString& quoi) const { return entendu_.contains(quoi); }
    // A mark among what is heard.
    void Marquer(const QString& quoi) { entendu_ << quoi; }

private:
    void Entendre(QAccessibleEvent* evenement) override {
        QObject* objet = evenement->object();
        QAccessibleInterface* interface = evenement->accessibleInterface();
        if (objet == nullptr || interface == nullptr)
            return;
        if (evenement->type() == QAccessible::ObjectShow &&
            interface->role() == QAccessible::Notification) {
            QStringList montres;
            for (int i = 0; i < interface->childCount(); ++i) {
                QAccessibleInterface* texte = interface->child(i);
                if (texte->role() == QAccessible::StaticText && texte->relations().isEmpty())
                    montres << texte->text(QAccessible::Name);
            }
            const QString nom = interface->text(QAccessible::Name);
            entendu_ << (nom.isEmpty() ? u"annonce: "_s : u"annonce ["_s + nom + u"]: "_s) +
                            montres.join(u' ');
        } else if (evenement->type() == QAccessible::Focus && objet->isWidgetType() &&
                   static_cast<QWidget*>(objet)->hasFocus())
            entendu_ << u"focus: "_s + interface->text(QAccessible::Name) + u" | "_s +
                            interface->text(QAccessible::Description);
        else if (evenement->type() == QAccessible::Alert)
            if (auto* boite = qobject_cast<plateforme::BoiteMessage*>(objet))
                entendu_ << u"alerte: "_s + boite->Texte();
    }

    QStringList entendu_;
};

// Marks "active" among what the reader hears once the window's activation is
// over, on the turn of the event loop after the window is told it is active.
// Installed last, it sees the activation first.
class FinActivation : public QObject {
public:
    explicit FinActivation(Lecteur& lecteur) : lecteur_(lecteur) {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, [this] { lecteur_.Marquer(u"active"_s); });
        return QObject::eventFilter(objet, evenement);
    }

private:
    Lecteur& lecteur_;
};

namespace d = jeu::disposition;

// The words are the display layer's, tested there; what is checked here is
// that the window tells them once, through the right object, from the state
// on show. The list every test draws, in Windows-1252:
const d::TextesTermes exemple = {"",    "9x\xB2", "4",      "12x",  "25x\xB2", "-1",
                                 "10x", "-30x",   "-x\xB2", "-20x", "4x\xB2"};
constexpr d::Termes tousLesTermes{0x7FE, 0x7FE};

QString Dit(const std::string& texte) {
    return jeu::EnUnicode(texte);
}
// Term label i, the rang-th of total terms in the group.
QString Nom(std::uint8_t i, std::uint8_t rang, std::uint8_t total) {
    return Dit(d::NomDansGroupe(exemple[i], i, {rang, total}));
}

} // namespace

// What a screen reader hears of a round played with the keys alone.
class TestLecteur : public EssaiFenetre {
    Q_OBJECT

private:
    // A key to the focused control, once the window is active again.
    void Appuyer(int touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
        QVERIFY(QTest::qWaitForWindowActive(fenetre_));
        QTest::keyClick(fenetre_->focusWidget(), Qt::Key(touche), modificateurs);
    }

private slots:
    void modeDEmploiAuDepart();
    void listeAnnonceeUneFois();
    void groupeDesTermes();
    void choixEtRefusDits();
    void tabSurLeTermeFenetreInactive();
    void acceptationEtReponseEnMots();
    void explicationEtFermer();
    void focusRepriseApresBoite();
};

// The keys are said once the first control has the focus, once.
void TestLecteur::modeDEmploiAuDepart() {
    QCOMPARE(fenetre_->focusWidget(), Bouton("demar"));
    QVERIFY(QTest::qWaitForWindowActive(fenetre_));
    const QString modeDEmploi = jeu::EnUnicode(jeu::disposition::ModeDEmploiClavier(false));
    QTRY_VERIFY(jeu::Annonceur::TexteNotification(fenetre_) != nullptr);
    QCOMPARE(jeu::Annonceur::TexteNotification(fenetre_)->text(), modeDEmploi);
    QCOMPARE(Description(Bouton("demar")), QString());
    Lecteur lecteur;
    Appuyer(Qt::Key_Tab);
    Appuyer(Qt::Key_Tab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QCOMPARE(lecteur.Entendu(), (QStringList{u"focus: Explication | "_s, u"focus: Démarrer | "_s}));
}

// "Démarrer" says the list once, through a notification, as the focus stays.
void TestLecteur::listeAnnonceeUneFois() {
    // How to play by keys, said first, as the window opens.
    QVERIFY(QTest::qWaitForWindowActive(fenetre_));
    QCoreApplication::processEvents();
    Lecteur lecteur;
    Appuyer(Qt::Key_Space);
    QCOMPARE(lecteur.Entendu(),
             QStringList{u"annonce: "_s + Dit(d::AnnonceListe(exemple, tousLesTermes))});
    QCOMPARE(fenetre_->focusWidget(), Bouton("demar"));
    QCoreApplication::processEvents();
    QCOMPARE(lecteur.Entendu(), QStringList());
}

// The terms are one Tab stop after "3", entered on the first
// term on show; the arrows, Home and End move among them, each said with its key
// and its place.
void TestLecteur::groupeDesTermes() {
    // Before any list, no term to reach.
    Appuyer(Qt::Key_Tab);
    Appuyer(Qt::Key_Tab);
    Appuyer(Qt::Key_Tab);
    QCOMPARE(fenetre_->focusWidget(), Bouton("demar"));
    Appuyer(Qt::Key_Space);

    QStringList tour;
    for (int i = 0; i < 6; ++i) {
        Appuyer(Qt::Key_Tab);
        tour << fenetre_->focusWidget()->objectName();
    }
    QCOMPARE(tour, (QStringList{u"aide"_s, u"quit"_s, u"RB1"_s, u"RB2"_s, u"n0"_s, u"demar"_s}));

    Lecteur lecteur;
    const struct {
        int touche;
        Qt::KeyboardModifiers modificateurs;
        const char* focus;
        QString nom;
    } pas[] = {
        {Qt::Key_Tab, Qt::ShiftModifier, "n0", Nom(1, 1, 10)},
        {Qt::Key_Right, {}, "n1", Nom(2, 2, 10)},
        {Qt::Key_Down, {}, "n2", Nom(3, 3, 10)},
        {Qt::Key_End, {}, "n9", Nom(10, 10, 10)},
        {Qt::Key_Right, {}, "n9", {}},
        {Qt::Key_Left, {}, "n8", Nom(9, 9, 10)},
        {Qt::Key_Home, {}, "n0", Nom(1, 1, 10)},
        {Qt::Key_Tab, Qt::ShiftModifier, "RB2", {}},
    };
    for (const auto& p : pas) {
        Appuyer(p.touche, p.modificateurs);
        QCOMPARE(fenetre_->focusWidget()->objectName(), QString::fromLatin1(p.focus));
        const QStringList entendu = lecteur.Entendu();
        if (!p.nom.isEmpty())
            QCOMPARE(entendu, QStringList{u"focus: "_s + p.nom + u" | "_s});
    }
    // The term that has the focus shows it.
    const QImage sansFocus = Controle("n0")->grab().toImage();
    Appuyer(Qt::Key_Tab);
    QCOMPARE(fenetre_->focusWidget(), Controle("n0"));
    QVERIFY(Controle("n0")->grab().toImage() != sansFocus);

    // The digit keys still pick from anywhere else, the mouse as before.
    Cliquer("RB2");
    Bouton("quit")->setFocus();
    Appuyer(Qt::Key_2);
    Cliquer("n2");
    QCOMPARE(Cases(), (QStringList{u"4"_s, u"12x"_s, QString()}));
    // The group is entered again on its first term on show.
    Controle("RB2")->setFocus();
    Appuyer(Qt::Key_Tab);
    QCOMPARE(fenetre_->focusWidget(), Controle("n0"));
    QCOMPARE(Nom(Controle("n0")), Nom(1, 1, 8));
}

// A pick by Space says the term taken and the selection, after the term the
// focus moves to; a refusal is one alert, then the terms back, said after the
// term label that had the focus.
void TestLecteur::choixEtRefusDits() {
    Appuyer(Qt::Key_Space);
    Cliquer("RB1");
    Controle("n3")->setFocus();
    Lecteur lecteur;
    Appuyer(Qt::Key_Space);
    QCOMPARE(lecteur.Entendu(),
             (QStringList{u"focus: "_s + Nom(5, 4, 9) + u" | "_s,
                          u"annonce: "_s + Dit(d::AnnoncePrise(exemple[4], 1, 2))}));
    QCOMPARE(Cases(), (QStringList{u"25x²"_s, QString(), QString()}));

    // 25x² and 10x: the degrees do not fit.
    Appuyer(Qt::Key_Right);
    lecteur.Entendu();
    const QString degres = Dit(jeu::messages::degres);
    QCOMPARE(boites_->Pendant([&] { Appuyer(Qt::Key_Space); }), QStringList{degres});
    const QString retour = Dit(d::AnnonceRetour(exemple, 1U << 4 | 1U << 6));
    QTRY_COMPARE(fenetre_->focusWidget(), Controle("n5"));
    const QString remis = u"annonce: "_s + retour;
    QTRY_VERIFY(lecteur.ADit(remis));
    const QStringList entendu = lecteur.Entendu();
    QCOMPARE(entendu.count(u"alerte: "_s + degres), 1);
    QCOMPARE(entendu.mid(entendu.size() - 2),
             (QStringList{u"focus: "_s + Nom(6, 6, 10) + u" | "_s, remis}));
    QCOMPARE(Description(Controle("n5")), QString());
}

// A pick while the window is not active, as when a message box has just closed
// and the window manager has yet to give the window back: the label the focus
// is to land on keeps the terms' Tab stop, and has the focus once the window
// is active.
void TestLecteur::tabSurLeTermeFenetreInactive() {
    Appuyer(Qt::Key_Space);
    Cliquer("RB1");
    QWidget autre;
    autre.show();
    autre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&autre));
    Controle("n3")->setFocus();
    QCOMPARE(fenetre_->focusWidget(), Controle("n3"));
    Cliquer("n0");
    QCOMPARE(Cases(), (QStringList{u"9x²"_s, QString(), QString()}));
    QCOMPARE(Controle("n3")->focusPolicy(), Qt::TabFocus);
    QCOMPARE(Controle("n1")->focusPolicy(), Qt::NoFocus);
    autre.hide();
    fenetre_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenetre_));
    QCOMPARE(QApplication::focusWidget(), Controle("n3"));
}

// An acceptance says the group and what to do once the focus has landed in the
// answer box; the answer box then describes what is typed in words, and its
// text reads whole.
void TestLecteur::acceptationEtReponseEnMots() {
    Appuyer(Qt::Key_Space);
    Cliquer("RB2");
    Lecteur lecteur;
    // 9x², 12x, 4.
    Appuyer(Qt::Key_1);
    QCOMPARE(lecteur.Entendu(),
             QStringList{u"annonce: "_s + Dit(d::AnnoncePrise(exemple[1], 1, 3))});
    Appuyer(Qt::Key_3);
    QCOMPARE(lecteur.Entendu(),
             QStringList{u"annonce: "_s + Dit(d::AnnoncePrise(exemple[3], 2, 3))});
    Appuyer(Qt::Key_2);
    // The answer box is named by its prompt.
    const QString invite = u"focus: "_s + Etiquette("Label2")->text() + u" | "_s;
    QCOMPARE(
        lecteur.Entendu(),
        (QStringList{invite, u"annonce: "_s + Dit(d::AnnonceAcceptation(
                                                  {"", exemple[1], exemple[3], exemple[2]}))}));
    QCOMPARE(fenetre_->focusWidget(), Reponse());

    QTest::keyClicks(Reponse(), u"(3x-2)²"_s);
    // Orca reads the line by the text's attribute runs: one over the whole text.
    QAccessibleTextInterface* texte = Interface(Reponse())->textInterface();
    int debut = -1;
    int fin = -1;
    texte->attributes(texte->characterCount() - 1, &debut, &fin);
    QCOMPARE(texte->text(debut, fin), u"(3x-2)²"_s);
    QCOMPARE(Interface(Reponse())->role(), QAccessible::EditableText);
    QVERIFY(Interface(Reponse())->state().editable);
    Appuyer(Qt::Key_Tab);
    QCOMPARE(fenetre_->focusWidget(), Bouton("valid"));
    lecteur.Entendu();
    Appuyer(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(lecteur.Entendu(), QStringList{invite + Dit(d::ReponseParlee("(3x-2)\xB2"))});
}

// "Explication" has its text read out; "Fermer" gives the focus back to "Explication".
void TestLecteur::explicationEtFermer() {
    Appuyer(Qt::Key_Tab);
    {
        Lecteur lecteur;
        Appuyer(Qt::Key_Space);
        QCOMPARE(lecteur.Entendu(), QStringList{u"annonce: "_s + Memo()->toPlainText()});
    }
    QVERIFY(Memo()->isVisible());
    Bouton("ferm")->setFocus();
    Lecteur lecteur;
    Appuyer(Qt::Key_Space);
    QVERIFY(!Memo()->isVisible());
    QCOMPARE(fenetre_->focusWidget(), Bouton("aide"));
    QCOMPARE(lecteur.Entendu(), QStringList{u"focus: Explication | "_s});
    // Shown again, it is read again, the same words as before.
    Appuyer(Qt::Key_Space);
    QCOMPARE(lecteur.Entendu(), QStringList{u"annonce: "_s + Memo()->toPlainText()});
}

// A box over a control that keeps the focus ("Valider", the answer wrong): the
// control is read again once the window is active again. The order is the
// behaviour: a screen reader says the window's title as it becomes active and
// passes over a focus that comes with the activation.
void TestLecteur::focusRepriseApresBoite() {
    Appuyer(Qt::Key_Space);
    Cliquer("RB1");
    Cliquer("n3"); // 25x²
    Cliquer("n4"); // -1
    Taper(u"(5x+1)"_s);
    Bouton("valid")->setFocus();
    Lecteur lecteur;
    QCOMPARE(boites_->Pendant([&] { Appuyer(Qt::Key_Space); }),
             QStringList{Dit(jeu::messages::modifiez)});
    QVERIFY(!fenetre_->isActiveWindow());
    FinActivation fin(lecteur);
    fenetre_->installEventFilter(&fin);
    QVERIFY(QTest::qWaitForWindowActive(fenetre_));
    QCOMPARE(fenetre_->focusWidget(), Bouton("valid"));
    QTRY_VERIFY(lecteur.ADit(u"active"_s));
    QCoreApplication::processEvents();
    fenetre_->removeEventFilter(&fin);
    const QStringList entendu = lecteur.Entendu();
    QCOMPARE(entendu.mid(entendu.indexOf(u"active"_s)),
             (QStringList{u"active"_s, u"focus: Valider | "_s}));
}

FENETRE_TEST_MAIN(TestLecteur)
#include "test_lecteur.moc"
