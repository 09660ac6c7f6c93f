#include "Ecouteur.h"
#include "Outils.h"

#include "window/plateforme/BoutonRadio.h"
#include "window/plateforme/ChampTexte.h"
#include "window/plateforme/Etiquette.h"
#include "window/plateforme/Message.h"
#include "window/plateforme/Notification.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Shows a message box with texte, the keys first to filtre if any, and runs
// regard on it once, as soon as it is open; regard closes it.
template <class Regard>
void Regarder(const QString& texte, Regard regard, QObject* filtre = nullptr) {
    QTimer veille;
    veille.setInterval(5);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        auto* boite = qobject_cast<plateforme::BoiteMessage*>(QApplication::activeModalWidget());
        if (boite == nullptr)
            return;
        veille.stop();
        regard(boite);
    });
    veille.start();
    plateforme::ShowMessage(texte, filtre);
}

// A control of the layer on fenetre, named as the objects told of below.
template <class Controle> Controle* Nomme(QWidget& fenetre, const QString& nom) {
    auto* controle = new Controle(&fenetre);
    controle->setObjectName(nom);
    return controle;
}

// The objects told of as coming on show ("+name") or going ("-name"), in order.
class Apparitions : public Ecouteur {
public:
    QStringList Vues() { return std::exchange(vues_, {}); }

private:
    void Entendre(QAccessibleEvent* evenement) override {
        if (evenement->object() == nullptr)
            return;
        if (evenement->type() == QAccessible::ObjectShow)
            vues_ << u"+"_s + evenement->object()->objectName();
        else if (evenement->type() == QAccessible::ObjectHide)
            vues_ << u"-"_s + evenement->object()->objectName();
    }

    QStringList vues_;
};

// Counts the key presses it sees and takes Escape.
class FiltreTouches : public QObject {
public:
    std::vector<std::pair<QObject*, int>> vues;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::KeyPress)
            return false;
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        vues.emplace_back(objet, touche);
        return touche == Qt::Key_Escape;
    }
};

} // namespace

class TestPlateforme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void boiteMessage_data();
    void boiteMessage();
    void boiteMessageLongueRetourALaLigne();
    void boiteMessageFiltre();
    void clicEtiquette_data();
    void clicEtiquette();
    void etiquetteAccessible_data();
    void etiquetteAccessible();
    void etiquettePressee_data();
    void etiquettePressee();
    void etiquetteMontreeEtCachee();
    void notification();
    void boutonRadio();
};

// The title the program gives its message boxes.
void TestPlateforme::initTestCase() {
    plateforme::application()->DefinirTitre(u"Exercice"_s);
}

void TestPlateforme::cleanup() {
    QVERIFY2(!BoiteRestee(), "a message box was left open");
}

void TestPlateforme::boiteMessage_data() {
    QTest::addColumn<int>("touche"); // 0: a click on OK
    QTest::newRow("OK clicked") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// The box as the pupil meets it, closed in each of its three ways.
void TestPlateforme::boiteMessage() {
    QFETCH(int, touche);
    QWidget fenetre;
    fenetre.resize(200, 100);
    auto* bouton = new QPushButton(u"x"_s, &fenetre);
    bouton->setGeometry(10, 10, 80, 25);
    int clics = 0;
    connect(bouton, &QPushButton::clicked, this, [&] { ++clics; });
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    bool vue = false;
    QPointer<plateforme::BoiteMessage> ouverte;
    Regarder(u"Vous avez déjà sélectionné deux termes."_s, [&](plateforme::BoiteMessage* boite) {
        vue = true;
        ouverte = boite;
        QPushButton* ok = boite->Ok();
        // Whatever the checks say, the box gets closed.
        const auto fermer = qScopeGuard([&] {
            if (touche == 0)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                QTest::keyClick(boite, Qt::Key(touche));
        });
        QCOMPARE(ok->text(), u"OK"_s);
        QCOMPARE(boite->findChildren<QAbstractButton*>().size(), 1);
        QVERIFY(ok->isDefault());
        // No icon, neither beside the text nor on the button.
        QVERIFY(ok->icon().isNull());
        for (const QLabel* libelle : boite->findChildren<QLabel*>())
            QVERIFY(libelle->pixmap().isNull());
        QCOMPARE(boite->Texte(), u"Vous avez déjà sélectionné deux termes."_s);
        QCOMPARE(boite->windowTitle(), u"Exercice"_s);
        // An alert for assistive technologies, named by its title.
        QAccessibleInterface* alerte = Interface(boite);
        QCOMPARE(alerte->role(), QAccessible::AlertMessage);
        QCOMPARE(alerte->text(QAccessible::Name), u"Exercice"_s);
        QVERIFY(boite->isModal());
        QCOMPARE(boite->windowModality(), Qt::ApplicationModal);
        // Centred on the screen.
        const QPoint ecart = boite->frameGeometry().center() - boite->screen()->geometry().center();
        QVERIFY2(ecart.manhattanLength() <= 2,
                 qPrintable(u"%1,%2"_s.arg(ecart.x()).arg(ecart.y())));
        // The window takes no clicks meanwhile.
        CliquerA(&fenetre, bouton->geometry().center());
        QCOMPARE(clics, 0);
    });
    QVERIFY(vue);
    QVERIFY(ouverte.isNull() || !ouverte->isVisible());
}

void TestPlateforme::boiteMessageLongueRetourALaLigne() {
    int largeurLibelle = -1;
    int demiEcran = 0;
    Regarder(u"Les coefficients des termes ne sont pas compatibles. "_s.repeated(20),
             [&](plateforme::BoiteMessage* boite) {
                 demiEcran = boite->screen()->geometry().width() / 2;
                 largeurLibelle = boite->Libelle()->width();
                 boite->Ok()->click();
             });
    QCOMPARE(largeurLibelle, demiEcran);
}

// A filter handed to the box sees its keys before the box and its button do,
// and may take them: Escape, taken, leaves the box open.
void TestPlateforme::boiteMessageFiltre() {
    FiltreTouches filtre;
    bool ouverteApresEchap = false;
    QObject* ok = nullptr;
    Regarder(
        u"Bravo !"_s,
        [&](plateforme::BoiteMessage* boite) {
            ok = boite->Ok();
            const auto fermer = qScopeGuard([&] { QTest::keyClick(boite->Ok(), Qt::Key_Return); });
            QTest::keyClick(boite->Ok(), Qt::Key_Escape);
            ouverteApresEchap = boite->isVisible();
        },
        &filtre);
    QVERIFY(ouverteApresEchap);
    // Return, left to the button, pressed it.
    QCOMPARE(filtre.vues,
             (std::vector<std::pair<QObject*, int>>{{ok, Qt::Key_Escape}, {ok, Qt::Key_Return}}));
}

void TestPlateforme::clicEtiquette_data() {
    QTest::addColumn<QPoint>("appui");
    QTest::addColumn<QPoint>("relache");
    QTest::addColumn<bool>("montree");
    QTest::addColumn<int>("clics");
    QTest::newRow("press and release inside") << QPoint(30, 12) << QPoint(30, 12) << true << 1;
    QTest::newRow("released elsewhere inside") << QPoint(2, 2) << QPoint(60, 22) << true << 1;
    QTest::newRow("released outside") << QPoint(30, 12) << QPoint(90, 12) << true << 0;
    QTest::newRow("pressed outside, released inside")
        << QPoint(90, 12) << QPoint(30, 12) << true << 0;
    QTest::newRow("hidden") << QPoint(30, 12) << QPoint(30, 12) << false << 0;
}

// An empty label 65 x 25 at (10, 10) takes clicks as a button does.
void TestPlateforme::clicEtiquette() {
    QFETCH(QPoint, appui);
    QFETCH(QPoint, relache);
    QFETCH(bool, montree);
    QFETCH(int, clics);
    QWidget fenetre;
    fenetre.resize(200, 100);
    auto* etiquette = new plateforme::Etiquette(&fenetre);
    etiquette->setGeometry(10, 10, 65, 25);
    etiquette->setVisible(montree);
    int recus = 0;
    connect(etiquette, &plateforme::Etiquette::clicked, this, [&] { ++recus; });
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    const QPoint origine = etiquette->geometry().topLeft();
    QTest::mousePress(fenetre.windowHandle(), Qt::LeftButton, {}, origine + appui);
    QTest::mouseRelease(fenetre.windowHandle(), Qt::LeftButton, {}, origine + relache);
    QCOMPARE(recus, clics);
}

void TestPlateforme::etiquetteAccessible_data() {
    QTest::addColumn<bool>("pressable");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("bouton");
    QTest::addColumn<QString>("lu"); // the name a screen reader reads
    QTest::newRow("pressable, named")
        << true << u"-x²"_s << u"moins x au carré"_s << true << u"moins x au carré"_s;
    QTest::newRow("pressable, no name") << true << u"4"_s << QString() << false << QString();
    QTest::newRow("pressable, no caption") << true << QString() << u"4"_s << false << QString();
    QTest::newRow("named") << false << u"-x²"_s << u"moins x au carré"_s << false
                           << u"moins x au carré"_s;
    QTest::newRow("no name") << false << u"Termes sélectionnés :"_s << QString() << false
                             << u"Termes sélectionnés :"_s;
}

// A pressable label is a button while it has a caption and a name, and not
// there for a screen reader otherwise; any other label is Qt's, read by its
// name or else its text, and names its buddy.
void TestPlateforme::etiquetteAccessible() {
    QFETCH(bool, pressable);
    QFETCH(QString, caption);
    QFETCH(QString, nom);
    QFETCH(bool, bouton);
    QFETCH(QString, lu);
    QWidget fenetre;
    auto* etiquette = new plateforme::Etiquette(&fenetre);
    etiquette->SetPressable(pressable);
    etiquette->SetCaption(caption);
    etiquette->setAccessibleName(nom);
    auto* champ = new plateforme::ChampTexte(&fenetre);
    etiquette->setBuddy(champ);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    QAccessibleInterface* interface = Interface(etiquette);
    QCOMPARE(interface->role(), bouton ? QAccessible::Button : QAccessible::StaticText);
    QCOMPARE(interface->state().invisible, pressable && !bouton);
    QCOMPARE(interface->text(QAccessible::Name), lu);
    QAccessibleActionInterface* actions = interface->actionInterface();
    QCOMPARE(actions != nullptr ? actions->actionNames() : QStringList(),
             bouton ? QStringList{QAccessibleActionInterface::pressAction()} : QStringList());
    if (!pressable) {
        QList<QAccessibleInterface*> nommes;
        for (const auto& [autre, relation] : interface->relations(QAccessible::Labelled))
            nommes << autre;
        QCOMPARE(nommes, QList<QAccessibleInterface*>{Interface(champ)});
    }
}

void TestPlateforme::etiquettePressee_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<int>("clics");
    QTest::newRow("shown") << u"shown"_s << 1;
    QTest::newRow("hidden meanwhile") << u"hidden"_s << 0;
    QTest::newRow("disabled meanwhile") << u"disabled"_s << 0;
    QTest::newRow("under a message box") << u"box"_s << 0;
}

// A press clicks the label once the assistive technology has had its answer:
// not if the label is hidden or disabled by then, nor while a box is open.
void TestPlateforme::etiquettePressee() {
    QFETCH(QString, cas);
    QFETCH(int, clics);
    QWidget fenetre;
    auto* etiquette = new plateforme::Etiquette(&fenetre);
    etiquette->SetPressable(true);
    etiquette->SetCaption(u"4"_s);
    etiquette->setAccessibleName(u"4, touche 2"_s);
    int recus = 0;
    connect(etiquette, &plateforme::Etiquette::clicked, this, [&] { ++recus; });
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    const auto presser = [&] {
        Interface(etiquette)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    };

    if (cas == u"box"_s) {
        Regarder(u"Bravo !"_s, [&](plateforme::BoiteMessage* boite) {
            presser();
            QCoreApplication::processEvents();
            boite->Ok()->click();
        });
    } else {
        presser();
        QCOMPARE(recus, 0);
        if (cas == u"hidden"_s)
            etiquette->hide();
        else if (cas == u"disabled"_s)
            etiquette->setEnabled(false);
    }
    QCoreApplication::processEvents();
    QCOMPARE(recus, clics);
}

// A pressable label on show comes on show for assistive technologies as its
// caption fills, and goes as it empties; not while it is hidden, nor for a
// caption that changes, nor for another label.
void TestPlateforme::etiquetteMontreeEtCachee() {
    QWidget fenetre;
    auto* terme = Nomme<plateforme::Etiquette>(fenetre, u"terme"_s);
    terme->SetPressable(true);
    auto* autre = Nomme<plateforme::Etiquette>(fenetre, u"autre"_s);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    Apparitions ecoute;
    terme->SetCaption(u"9x²"_s);
    terme->SetCaption(u"4"_s);
    terme->SetCaption(QString());
    autre->SetCaption(u"9x²"_s);
    autre->SetCaption(QString());
    QCOMPARE(ecoute.Vues(), (QStringList{u"+terme"_s, u"-terme"_s}));
    terme->hide();
    QCOMPARE(ecoute.Vues(), QStringList{u"-terme"_s}); // as any widget hidden
    terme->SetCaption(u"4"_s);
    terme->SetCaption(QString());
    QCOMPARE(ecoute.Vues(), QStringList());
}

// A notification has no name, shows its text in a label, and comes on show for
// assistive technologies each time it says a text.
void TestPlateforme::notification() {
    QWidget fenetre;
    auto* notification = Nomme<plateforme::Notification>(fenetre, u"annonce"_s);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    Apparitions ecoute;
    notification->Dire(u"Groupe accepté."_s);
    notification->Dire(u"Groupe accepté."_s);
    QCOMPARE(ecoute.Vues(), (QStringList{u"+annonce"_s, u"+annonce"_s}));
    QAccessibleInterface* interface = Interface(notification);
    QCOMPARE(interface->role(), QAccessible::Notification);
    QCOMPARE(interface->text(QAccessible::Name), QString());
    QCOMPARE(interface->childCount(), 1);
    QCOMPARE(interface->child(0)->object(), notification->Texte());
    QCOMPARE(interface->child(0)->role(), QAccessible::StaticText);
    QCOMPARE(interface->child(0)->text(QAccessible::Name), u"Groupe accepté."_s);
}

// A click ticks a choice and never unticks it; it leaves the other choices as
// they are, which the window unticks. Every choice is in the Tab chain.
void TestPlateforme::boutonRadio() {
    QWidget fenetre;
    auto* deux = new plateforme::BoutonRadio(&fenetre);
    auto* trois = new plateforme::BoutonRadio(&fenetre);
    deux->setChecked(true);
    trois->setChecked(true);
    QVERIFY(deux->isChecked() && trois->isChecked());
    trois->Decocher();
    QVERIFY(deux->isChecked() && !trois->isChecked());
    deux->Decocher();
    QVERIFY(!deux->isChecked() && !trois->isChecked());

    // Both choices are in the Tab chain, whichever carries the tick.
    auto* avant = new QPushButton(u"avant"_s, &fenetre);
    avant->setGeometry(100, 10, 60, 25);
    QWidget::setTabOrder(avant, deux);
    QWidget::setTabOrder(deux, trois);
    trois->setChecked(true);

    // The whole rectangle takes clicks, far right of the caption too.
    deux->setText(u"2"_s);
    deux->setGeometry(10, 10, 49, 17);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    trois->setGeometry(10, 40, 49, 17);
    avant->setFocus();
    QTest::keyClick(avant, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), deux);
    QTest::keyClick(deux, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), trois);
    QVERIFY(trois->isChecked());

    int clics = 0;
    connect(deux, &QAbstractButton::clicked, this, [&] { ++clics; });
    CliquerA(&fenetre, QPoint(10 + 46, 10 + 8));
    QVERIFY(deux->isChecked());
    QVERIFY(trois->isChecked());
    // A click on the ticked choice keeps its tick.
    CliquerA(&fenetre, QPoint(10 + 20, 10 + 8));
    QVERIFY(deux->isChecked());
    QCOMPARE(clics, 2);

    // Its action, for assistive technologies, ticks it as a click does.
    deux->Decocher();
    QAccessibleInterface* choix = Interface(deux);
    QCOMPARE(choix->role(), QAccessible::RadioButton);
    choix->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(deux->isChecked() && choix->state().checked);
    choix->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(deux->isChecked());
    QCOMPARE(clics, 4);
}

FENETRE_TEST_MAIN(TestPlateforme)
#include "test_plateforme.moc"
