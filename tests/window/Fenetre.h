#pragma once

// The main window as its tests find it: the layout it must show, and a fixture
// that makes it afresh for each test and plays it as the pupil does.

#include "Outils.h"

#include "display/Disposition.h"
#include "exercise/Liste.h"
#include "game/Etat.h"
#include "tests/commun/Hasards.h"
#include "window/Tfm.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>
#include <memory>
#include <vector>

// The worked example, drawn again at each "Démarrer": n0 to n9 show
// 9x², 4, 12x, 25x², -1, 10x, -30x, -x², -20x, 4x².
inline std::vector<double> ListeExemple(int fois) {
    const std::vector<double> une = jeu::essai::TiragesExemple();
    std::vector<double> valeurs;
    for (int i = 0; i < fois; ++i)
        valeurs.insert(valeurs.end(), une.begin(), une.end());
    return valeurs;
}

inline const QStringList termesExemple = {
    QStringLiteral("9x²"),  QStringLiteral("4"),   QStringLiteral("12x"),  QStringLiteral("25x²"),
    QStringLiteral("-1"),   QStringLiteral("10x"), QStringLiteral("-30x"), QStringLiteral("-x²"),
    QStringLiteral("-20x"), QStringLiteral("4x²")};

// The layout as the window must show it at start: the display layer's table,
// which the page is built from too.
using Place = jeu::disposition::Controle;
inline const std::array<Place, 25>& places = jeu::disposition::controles;

inline const Place& PlaceDe(const QString& nom) {
    for (const Place& p : places) {
        if (nom == QLatin1String(p.nom))
            return p;
    }
    qFatal("no control %s in the layout", qPrintable(nom));
}

// The text a control shows.
inline QString Caption(const QWidget* controle) {
    if (auto* etiquette = qobject_cast<const QLabel*>(controle))
        return etiquette->text();
    if (auto* bouton = qobject_cast<const QAbstractButton*>(controle))
        return bouton->text();
    if (auto* champ = qobject_cast<const QLineEdit*>(controle))
        return champ->text();
    if (auto* zone = qobject_cast<const QPlainTextEdit*>(controle))
        return zone->toPlainText();
    return {};
}

// A fresh main window for each test, maximised and active, that draws the
// worked example at each "Démarrer"; the message boxes it opens are closed as
// they open, and none may be left open.
class EssaiFenetre : public QObject {
    Q_OBJECT

protected slots:
    void init() {
        jeu::EffacerEtat();
        jeu::EffacerListe();
        boites_ = std::make_unique<Boites>();
        hasard_ = std::make_unique<jeu::essai::HasardSuite>(ListeExemple(3));
        fenetre_ = new jeu::Tfm;
        QCOMPARE(jeu::fm, fenetre_);
        fenetre_->ChangerHasard(*hasard_);
        fenetre_->showMaximized();
        // Checks on focus read the window's own focus control, which holds under a
        // bare X server too, where the window may never become active.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QVERIFY(QTest::qWaitForWindowActive(fenetre_));
        else
            QVERIFY(QTest::qWaitForWindowExposed(fenetre_));
    }

    void cleanup() {
        delete fenetre_;
        fenetre_ = nullptr;
        QVERIFY2(!BoiteRestee(), "a message box was left open");
        boites_.reset();
    }

public:
    // The controls, found by their names.
    QWidget* Controle(const char* nom) const { return fenetre_->Trouver<QWidget>(nom); }
    QLabel* Etiquette(const char* nom) const { return fenetre_->Trouver<QLabel>(nom); }
    QAbstractButton* Bouton(const char* nom) const {
        return fenetre_->Trouver<QAbstractButton>(nom);
    }
    QLineEdit* Reponse() const { return fenetre_->Trouver<QLineEdit>("reponse"); }
    QPlainTextEdit* Memo() const { return fenetre_->Trouver<QPlainTextEdit>("Memo"); }

    // A click at the middle of the control's place, or near the top-left corner
    // of a label that sizes itself to its text.
    void Cliquer(const char* nom) {
        const Place p = PlaceDe(QString::fromLatin1(nom));
        const QPoint dansClient = p.autoSize && p.height < 25
                                      ? QPoint(p.left + 3, p.top + 3)
                                      : QPoint(p.left + p.width / 2, p.top + p.height / 2);
        CliquerA(fenetre_, fenetre_->Client()->mapTo(fenetre_, dansClient));
    }
    // The answer box cleared, then the text typed into it.
    void Taper(const QString& texte) {
        Cliquer("reponse");
        QCOMPARE(fenetre_->focusWidget(), Reponse());
        Reponse()->selectAll();
        QTest::keyClick(Reponse(), Qt::Key_Delete);
        QTest::keyClicks(Reponse(), texte);
    }
    // The names of the controls on show, in the layout's order.
    QStringList Visibles() const {
        QStringList noms;
        for (const Place& p : places) {
            if (Controle(p.nom)->isVisible())
                noms << QString::fromLatin1(p.nom);
        }
        return noms;
    }
    // The three slots' texts.
    QStringList Cases() const {
        return {Etiquette("s1")->text(), Etiquette("s2")->text(), Etiquette("s3")->text()};
    }

protected:
    jeu::Tfm* fenetre_ = nullptr;
    std::unique_ptr<jeu::essai::HasardSuite> hasard_;
    std::unique_ptr<Boites> boites_;
};
