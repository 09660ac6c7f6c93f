#include "Outils.h"

#include "window/plateforme/Controles.h"
#include "window/plateforme/Message.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

using namespace Qt::StringLiterals;

class TestPlateforme : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void titreDepuisFichier_data();
    void titreDepuisFichier();
    void boiteMessage_data();
    void boiteMessage();
    void boiteMessageLongueRetourALaLigne();
    void clicEtiquette_data();
    void clicEtiquette();
    void boutonRadio();
};

void TestPlateforme::cleanup() {
    QVERIFY2(!BoiteRestee(), "a message box was left open");
}

void TestPlateforme::titreDepuisFichier_data() {
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("titre");
    QTest::newRow("EXERCICE.EXE") << u"EXERCICE.EXE"_s << u"Exercice"_s;
    QTest::newRow("installed") << u"/usr/bin/factorisation"_s << u"factorisation"_s;
    QTest::newRow("first dot") << u"a.b.c"_s << u"a"_s;
    QTest::newRow("dot in the folder only") << u"/opt/jeu.2/QuadraMo"_s << u"Quadramo"_s;
    QTest::newRow("first letter kept small")
        << u"/tmp/eXERCICE"_s << u"eXERCICE"_s.left(1) + u"xercice"_s;
    QTest::newRow("accented") << u"/opt/ÉCOLE.bin"_s << u"École"_s;
    QTest::newRow("leading dot") << u"/home/x/.cache"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestPlateforme::titreDepuisFichier() {
    QFETCH(QString, chemin);
    QFETCH(QString, titre);
    QCOMPARE(plateforme::Application::TitreDepuisFichier(chemin), titre);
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
    QTimer veille;
    veille.setInterval(5);
    connect(&veille, &QTimer::timeout, this, [&] {
        auto* boite = qobject_cast<plateforme::BoiteMessage*>(QApplication::activeModalWidget());
        if (boite == nullptr || vue)
            return;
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
        QCOMPARE(boite->windowTitle(), plateforme::Application::TitreDepuisFichier(
                                           QCoreApplication::applicationFilePath()));
        QCOMPARE(boite->windowTitle(), u"test_window_plateforme"_s);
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
    veille.start();
    plateforme::ShowMessage(u"Vous avez déjà sélectionné deux termes."_s);
    QVERIFY(vue);
    QVERIFY(ouverte.isNull() || !ouverte->isVisible());
}

void TestPlateforme::boiteMessageLongueRetourALaLigne() {
    int largeurLibelle = -1;
    int demiEcran = 0;
    QTimer veille;
    veille.setInterval(5);
    connect(&veille, &QTimer::timeout, this, [&] {
        auto* boite = qobject_cast<plateforme::BoiteMessage*>(QApplication::activeModalWidget());
        if (boite == nullptr)
            return;
        veille.stop();
        demiEcran = boite->screen()->geometry().width() / 2;
        largeurLibelle = boite->Libelle()->width();
        boite->Ok()->click();
    });
    veille.start();
    plateforme::ShowMessage(
        u"Les coefficients des termes ne sont pas compatibles. "_s.repeated(20));
    QCOMPARE(largeurLibelle, demiEcran);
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

void TestPlateforme::boutonRadio() {
    QWidget fenetre;
    auto* deux = new plateforme::BoutonRadio(&fenetre);
    auto* trois = new plateforme::BoutonRadio(&fenetre);
    deux->setChecked(true);
    trois->setChecked(true);
    QVERIFY(!deux->isChecked());
    trois->Decocher();
    QVERIFY(!deux->isChecked() && !trois->isChecked());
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

    CliquerA(&fenetre, QPoint(10 + 46, 10 + 8));
    QVERIFY(deux->isChecked());
    QVERIFY(!trois->isChecked());
    // A click on the ticked choice keeps its tick.
    CliquerA(&fenetre, QPoint(10 + 20, 10 + 8));
    QVERIFY(deux->isChecked());
}

FENETRE_TEST_MAIN(TestPlateforme)
#include "test_plateforme.moc"
