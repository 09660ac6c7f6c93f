#include "Fenetre.h"

#include "display/Disposition.h"
#include "window/Polices.h"
#include "window/conversion/Conversion.h"

#include <QFontInfo>
#include <QRawFont>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QThread>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The nine lines of the explanation.
const QStringList lignesExplication = {
    u"Cliquez sur Démarrer pour commencer."_s,
    u"Dix termes apparaissent.  Le but est d'en trouver 2 ou 3 dont la somme peut être factorisée "
    u"grâce à une identité "_s,
    u"remarquable. Pour les sélectionnez, cliquez dessus."_s,
    u"Il vous faudra proposer la forme factorisée."_s,
    u"Attention, le programme peut refuser une réponse correcte pour des raisons de présentation. "
    u"Un simple échange de "_s,
    u"termes peut suffire à faire accepter la réponse."_s,
    u"Si vous ne trouvez aucune factorisation possible, cliquez à nouveau sur Démarrer pour avoir "
    u"une autre liste."_s,
    u"Bonne chance !"_s,
    QString(),
};

// Runs its action once, as the first paint event reaches the object it filters.
class PremierDessin : public QObject {
public:
    explicit PremierDessin(std::function<void()> action) : action_(std::move(action)) {}
    bool eventFilter(QObject* /*objet*/, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && action_)
            std::exchange(action_, nullptr)();
        return false;
    }

private:
    std::function<void()> action_;
};

// Notes, in order, the controls of those names that get a new font, with the
// family they get.
class ChangementsDePolice : public QObject {
public:
    explicit ChangementsDePolice(QStringList noms) : noms_(std::move(noms)) {}
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        const auto* controle = qobject_cast<const QWidget*>(objet);
        if (evenement->type() == QEvent::FontChange && controle != nullptr &&
            noms_.contains(controle->objectName()))
            vus << controle->objectName() + u' ' + QFontInfo(controle->font()).family();
        return false;
    }
    QStringList vus;

private:
    QStringList noms_;
};

} // namespace

// The window as it opens: the controls at their places in their fonts, the
// order of Tab, the state at start, the explanation's text, the scrolling, and
// the lists it draws.
class TestDisposition : public EssaiFenetre {
    Q_OBJECT

private slots:
    void disposition_data();
    void disposition();
    void completDesLePremierDessin();
    void textesFaitsDansLeurPolice();
    void ordreDeTabulation();
    void etatAuDepart();
    void texteExplication();
    void defilement();
    void toutAtteignable();
    void semeeALaCreation();
    void listesIndependantes();
};

void TestDisposition::disposition_data() {
    QTest::addColumn<int>("rang");
    for (std::size_t i = 0; i < places.size(); ++i)
        QTest::newRow(places[i].nom) << static_cast<int>(i);
}

void TestDisposition::disposition() {
    QFETCH(int, rang);
    const Place& p = places[static_cast<std::size_t>(rang)];
    QWidget* controle = Controle(p.nom);
    QVERIFY(controle != nullptr);
    QCOMPARE(controle->parentWidget(), fenetre_->Client());

    // Creation order is stacking order.
    QCOMPARE(fenetre_->Client()->children().indexOf(controle), rang);

    QCOMPARE(controle->pos(), QPoint(p.left, p.top));
    if (!p.autoSize) {
        QCOMPARE(controle->size(), QSize(p.width, p.height));
    } else if (qobject_cast<QLabel*>(controle)) {
        // Sized to its text on one line, in whatever font stands in.
        QCOMPARE(controle->size(), controle->sizeHint());
    } else {
        QCOMPARE(controle->width(), p.width);
        QCOMPARE(controle->height(), controle->sizeHint().height());
    }
    QCOMPARE(controle->isVisible(), p.visible);
    QCOMPARE(Caption(controle), QString::fromUtf8(p.caption));

    // The font built into the program, whatever the machine has, and every
    // character of the caption drawn from it.
    const jeu::disposition::DefinitionPolice& definition = jeu::disposition::DefinitionDe(p.police);
    const QString embarquee = jeu::FamilleEmbarquee(definition);
    QVERIFY(!embarquee.isEmpty());
    const QFontInfo police(controle->font());
    QCOMPARE(police.family(), embarquee);
    QCOMPARE(police.pixelSize(), definition.pixels);
    QCOMPARE(police.italic(), definition.italique);
    const QRawFont dessin = QRawFont::fromFont(controle->font());
    QCOMPARE(dessin.familyName(), embarquee);
    for (const char32_t c : Caption(controle).toUcs4()) {
        if (c >= u' ')
            QVERIFY2(dessin.supportsCharacter(c), qPrintable(QString::number(c, 16)));
    }
    QCOMPARE(controle->focusPolicy() != Qt::NoFocus, p.tab >= 0);
    if (auto* bouton = qobject_cast<QPushButton*>(controle)) {
        QVERIFY(!bouton->isDefault());
        QVERIFY(!bouton->autoDefault());
    }
}

// The window is drawn complete from its first frame: every control made, at its
// place in the stacking order, in its font and at the size its text gives.
void TestDisposition::completDesLePremierDessin() {
    delete fenetre_;
    fenetre_ = nullptr;
    jeu::Tfm fenetre;
    QWidget* client = fenetre.Client();
    auto* label3 = client->findChild<QLabel*>(u"Label3"_s);
    QVERIFY(label3 != nullptr);

    QStringList premierDessin;
    PremierDessin espion([&] {
        const auto* reponse = client->findChild<QLineEdit*>(u"reponse"_s);
        const auto* memo = client->findChild<QPlainTextEdit*>(u"Memo"_s);
        premierDessin << QFontInfo(label3->font()).family()
                      << QString::number(label3->size() == label3->sizeHint())
                      << QString::number(client->children().indexOf(reponse))
                      << QString::number(client->children().indexOf(memo));
    });
    label3->installEventFilter(&espion);
    fenetre.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QTRY_VERIFY(!premierDessin.isEmpty());
    QCOMPARE(premierDessin, (QStringList{jeu::FamilleEmbarquee(jeu::disposition::policeFenetre),
                                         u"1"_s, u"16"_s, u"18"_s}));
}

// The text boxes are made as the window completes, once the window has its
// font: each lays out its text in its own font from the start, and never again
// for a font that came after it, a cost the pupil would wait for as the window
// first shows.
void TestDisposition::textesFaitsDansLeurPolice() {
    delete fenetre_;
    fenetre_ = nullptr;
    jeu::Tfm fenetre;
    QVERIFY(fenetre.Trouver<QWidget>("reponse") == nullptr);
    ChangementsDePolice changements({u"reponse"_s, u"Memo"_s});
    QCoreApplication::instance()->installEventFilter(&changements);
    fenetre.showMaximized();
    QCoreApplication::instance()->removeEventFilter(&changements);
    QVERIFY(fenetre.Trouver<QWidget>("reponse") != nullptr);
    // The explanation is made in the window's font, the answer box too, then
    // given the terms' font.
    QCOMPARE(changements.vus,
             QStringList{u"reponse "_s + jeu::FamilleEmbarquee(jeu::disposition::policeTermes)});
}

void TestDisposition::ordreDeTabulation() {
    const auto chaine = [this] {
        QStringList noms;
        QWidget* controle = Bouton("demar");
        do {
            if (controle->focusPolicy() & Qt::TabFocus)
                noms << controle->objectName();
            controle = controle->nextInFocusChain();
        } while (controle != Bouton("demar"));
        return noms;
    };
    // Every control that takes the focus, shown or hidden, in the order of the
    // layout's Tab ranks; no term before a list.
    QCOMPARE(chaine(), (QStringList{u"demar"_s, u"aide"_s, u"Memo"_s, u"reponse"_s, u"valid"_s,
                                    u"quit"_s, u"RB1"_s, u"RB2"_s, u"ferm"_s}));
    // Then the terms, one stop after "3", on the first term.
    Cliquer("demar");
    QCOMPARE(chaine(), (QStringList{u"demar"_s, u"aide"_s, u"Memo"_s, u"reponse"_s, u"valid"_s,
                                    u"quit"_s, u"RB1"_s, u"RB2"_s, u"n0"_s, u"ferm"_s}));
}

void TestDisposition::etatAuDepart() {
    QCOMPARE(fenetre_->windowTitle(), u"QUADRAMO"_s);
    QVERIFY(fenetre_->isMaximized());
    QCOMPARE(fenetre_->normalGeometry().size(), QSize(1024, 719));
    QVERIFY(!fenetre_->windowIcon().isNull());
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(fenetre_->windowIcon().cacheKey() != QApplication::windowIcon().cacheKey());

    QCOMPARE(Visibles(), (QStringList{u"n0"_s, u"n1"_s, u"n2"_s, u"n3"_s, u"n4"_s, u"n5"_s, u"n6"_s,
                                      u"n7"_s, u"n8"_s, u"n9"_s, u"Label3"_s, u"s1"_s, u"s2"_s,
                                      u"s3"_s, u"demar"_s, u"quit"_s, u"aide"_s}));
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(static_cast<QWidget*>(jeu::etiquettes[i]),
                 Controle(qPrintable(u"n%1"_s.arg(i - 1))));
        QVERIFY(jeu::etiquettes[i]->text().isEmpty());
    }
    QCOMPARE(Cases(), QStringList(3));
    QVERIFY(!Bouton("RB1")->isChecked());
    QVERIFY(!Bouton("RB2")->isChecked());

    // Focus on "Démarrer"; Tab passes over the hidden controls.
    QCOMPARE(fenetre_->focusWidget(), Bouton("demar"));
    const std::array<QWidget*, 3> tour = {Bouton("aide"), Bouton("quit"), Bouton("demar")};
    for (QWidget* suivant : tour) {
        QTest::keyClick(fenetre_->focusWidget(), Qt::Key_Tab);
        QCOMPARE(fenetre_->focusWidget(), suivant);
    }

    // An empty term label takes clicks before any list.
    QCOMPARE(boites_->Pendant([&] { Cliquer("n9"); }),
             QStringList{u"Indiquez combien de termes vous comptez sélectionner"_s});
    QCOMPARE(int(jeu::etape), 0);
}

void TestDisposition::texteExplication() {
    const QTextDocument* document = Memo()->document();
    QCOMPARE(document->blockCount(), 9);
    const std::array<std::size_t, 9> longueurs = {36, 113, 51, 44, 113, 48, 108, 14, 0};
    QTextBlock bloc = document->firstBlock();
    for (int i = 0; i < 9; ++i, bloc = bloc.next()) {
        QCOMPARE(bloc.text(), lignesExplication[i]);
        QCOMPARE(jeu::EnWindows1252(bloc.text()).size(), longueurs[static_cast<std::size_t>(i)]);
    }
    QVERIFY(!Memo()->isReadOnly());
    QCOMPARE(Memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(Memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// The client area covers the scroll ranges and every control: 769 x 561, the
// explanation box's lower-right corner.
QSize ZoneCouverte() {
    QRect zone(0, 0, 700, 400);
    for (const Place& p : places)
        zone |= QRect(p.left, p.top, p.width, p.height);
    return zone.size();
}

void TestDisposition::defilement() {
    fenetre_->showNormal();
    QScrollArea* zone = fenetre_->Defilement();
    const QSize couverte = ZoneCouverte();
    QCOMPARE(couverte, QSize(769, 561));
    const QPoint placeFerm = Bouton("ferm")->pos();
    for (const QSize taille :
         {QSize(650, 600), QSize(700, 400), QSize(900, 350), QSize(769, 561), QSize(1024, 719)}) {
        fenetre_->resize(taille);
        QScrollBar* horizontale = zone->horizontalScrollBar();
        QScrollBar* verticale = zone->verticalScrollBar();
        QTRY_COMPARE(horizontale->maximum(), qMax(0, couverte.width() - zone->viewport()->width()));
        QTRY_COMPARE(verticale->maximum(), qMax(0, couverte.height() - zone->viewport()->height()));
        QTRY_COMPARE(horizontale->isVisible(), horizontale->maximum() > 0);
        QTRY_COMPARE(verticale->isVisible(), verticale->maximum() > 0);
        QCOMPARE(Bouton("ferm")->pos(), placeFerm);
    }
}

// On whatever screen and at whatever scale the test runs, maximised, with every
// group on show, every control can be scrolled into view: all of it where it
// fits the view, and else each of its corners in turn.
void TestDisposition::toutAtteignable() {
    fenetre_->MontrerQuestion(true);
    fenetre_->MontrerReponse(true);
    Cliquer("aide");
    fenetre_->EcrireCase(3, "-144x\xB2");
    QScrollArea* zone = fenetre_->Defilement();
    QWidget* vue = zone->viewport();
    const QSize couverte = ZoneCouverte();
    QVERIFY(fenetre_->isMaximized());
    QScrollBar* horizontale = zone->horizontalScrollBar();
    QScrollBar* verticale = zone->verticalScrollBar();
    QTRY_COMPARE(horizontale->maximum(), qMax(0, couverte.width() - vue->width()));
    QTRY_COMPARE(verticale->maximum(), qMax(0, couverte.height() - vue->height()));
    QTRY_COMPARE(horizontale->isVisible(), horizontale->maximum() > 0);
    QTRY_COMPARE(verticale->isVisible(), verticale->maximum() > 0);
    qInfo("screen %dx%d at scale %.2f, view %dx%d", fenetre_->screen()->geometry().width(),
          fenetre_->screen()->geometry().height(), fenetre_->devicePixelRatioF(), vue->width(),
          vue->height());

    for (const Place& p : places) {
        QWidget* controle = Controle(p.nom);
        QVERIFY2(controle->isVisible(), p.nom);
        const auto Montre = [&] {
            return QRect(controle->mapTo(vue, QPoint(0, 0)), controle->size());
        };
        const auto Dire = [&] {
            const QRect r = Montre();
            return qPrintable(u"%1 at %2,%3 %4x%5 in %6x%7"_s.arg(QLatin1String(p.nom))
                                  .arg(r.x())
                                  .arg(r.y())
                                  .arg(r.width())
                                  .arg(r.height())
                                  .arg(vue->width())
                                  .arg(vue->height()));
        };
        const QRect place = controle->geometry();
        zone->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                            place.height() / 2 + 1);
        if (controle->width() <= vue->width() && controle->height() <= vue->height())
            QVERIFY2(vue->rect().contains(Montre()), Dire());
        for (const QPoint coin : {place.topLeft(), place.bottomRight()}) {
            zone->ensureVisible(coin.x(), coin.y(), 1, 1);
            QVERIFY2(vue->rect().contains(Montre().topLeft() + (coin - place.topLeft())), Dire());
        }
        QCOMPARE(controle->pos(), QPoint(p.left, p.top));
    }
}

// Windows created at two different times of day draw two different lists.
void TestDisposition::semeeALaCreation() {
    QStringList listes[2];
    for (QStringList& liste : listes) {
        jeu::Tfm fenetre;
        // Seeded at this millisecond at the latest.
        const std::uint32_t cree = jeu::GrainHorloge();
        fenetre.demarClick(nullptr);
        for (int i = 1; i <= 10; ++i)
            liste << jeu::etiquettes[i]->text();
        // The next window is made at a later millisecond.
        while (jeu::GrainHorloge() == cree)
            QThread::yieldCurrentThread();
    }
    QCOMPARE(listes[0].size(), 10);
    QVERIFY2(listes[0] != listes[1], qPrintable(listes[0].join(u' ')));
}

// A list is drawn from its own random values alone: the list drawn after
// another is the one its values draw in a fresh run.
void TestDisposition::listesIndependantes() {
    std::mt19937 generateur(2024);
    jeu::essai::HasardGraine graine(generateur);
    std::vector<double> seconde;
    for (int i = 0; i < 400; ++i)
        seconde.push_back(graine.Tirer());

    const auto Termes = [this] {
        QStringList liste;
        for (int i = 1; i <= 10; ++i)
            liste << jeu::etiquettes[i]->text();
        return liste;
    };
    jeu::essai::HasardSuite seule(seconde);
    fenetre_->ChangerHasard(seule);
    Cliquer("demar");
    const QStringList attendue = Termes();
    QVERIFY(attendue != termesExemple);

    jeu::EffacerListe();
    std::vector<double> deux = jeu::essai::TiragesExemple();
    deux.insert(deux.end(), seconde.begin(), seconde.end());
    jeu::essai::HasardSuite suite(deux);
    fenetre_->ChangerHasard(suite);
    Cliquer("demar");
    QCOMPARE(Termes(), termesExemple);
    Cliquer("demar");
    QCOMPARE(Termes(), attendue);
}

FENETRE_TEST_MAIN(TestDisposition)
#include "test_disposition.moc"
