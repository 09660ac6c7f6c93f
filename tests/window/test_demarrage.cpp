#include "Outils.h"

#include "window/Tfm.h"

#include <QScreen>

// The program's start as its entry makes it: the application creates the main
// window, then runs, and it is the run that shows the window maximised.
class TestDemarrage : public QObject {
    Q_OBJECT

private slots:
    void ouvertureAgrandie();
};

void TestDemarrage::ouvertureAgrandie() {
    plateforme::Application* application = plateforme::application();
    auto* fenetre = application->CreerForme<jeu::Tfm>();
    QCOMPARE(application->FormePrincipale(), fenetre);
    QVERIFY(!fenetre->isVisible());
    QVERIFY(!fenetre->isMaximized());

    bool montree = false;
    bool agrandie = false;
    bool placee = false;
    QRect place, ecran;
    QTimer::singleShot(0, fenetre, [&] {
        montree = fenetre->isVisible();
        agrandie = fenetre->isMaximized();
        ecran = fenetre->screen()->availableGeometry();
        // The platform places the window once it has been shown.
        placee = QTest::qWaitFor([&] { return fenetre->frameGeometry() == ecran; });
        place = fenetre->frameGeometry();
        fenetre->close();
    });
    QCOMPARE(application->Run(), 0);
    QVERIFY(montree);
    QVERIFY(agrandie);
    QVERIFY2(placee, qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(place.x())
                                    .arg(place.y())
                                    .arg(place.width())
                                    .arg(place.height())));
}

FENETRE_TEST_MAIN(TestDemarrage)
#include "test_demarrage.moc"
