#include "Outils.h"

#include "display/Disposition.h"
#include "exercise/Liste.h"
#include "game/Etat.h"
#include "tests/commun/Hasards.h"
#include "window/Polices.h"
#include "window/Tfm.h"
#include "window/conversion/Conversion.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QThread>

#include <array>
#include <functional>
#include <random>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The worked example, drawn again at each "Démarrer": n0 to n9 show
// 9x², 4, 12x, 25x², -1, 10x, -30x, -x², -20x, 4x².
std::vector<double> ListeExemple(int fois) {
    const std::vector<double> une = jeu::essai::TiragesExemple();
    std::vector<double> valeurs;
    for (int i = 0; i < fois; ++i)
        valeurs.insert(valeurs.end(), une.begin(), une.end());
    return valeurs;
}

const QStringList termesExemple = {u"9x²"_s, u"4"_s,    u"12x"_s, u"25x²"_s, u"-1"_s,
                                   u"10x"_s, u"-30x"_s, u"-x²"_s, u"-20x"_s, u"4x²"_s};

enum class Police { Fenetre, Termes };

struct Place {
    const char* nom;
    int left, top, width, height;
    bool autoSize;
    const char* caption; // UTF-8
    Police police;
    int tab;
    bool visible;
};

// The layout as the window must show it at start.
// clang-format off
const std::array<Place, 25> places = {{
    {"n0",     168, 144,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"n1",     248, 144,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"n2",     328, 144,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"n3",     408, 144,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"n4",     488, 144,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"n5",     168, 192,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"n6",     248, 192,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"n7",     328, 192,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"n8",     408, 192,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"n9",     488, 192,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"Label1",  40, 264, 260,  18, true,  "Combien de termes comptez-vous prendre ?", Police::Fenetre, -1, false},
    {"Label2", 120, 359, 175,  18, true,  "Ecrivez la forme factorisée :",            Police::Fenetre, -1, false},
    {"Label3", 544, 264, 130,  18, true,  "Termes sélectionnés :",                    Police::Fenetre, -1, true},
    {"s1",     496, 288,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"s2",     576, 288,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"s3",     656, 288,  65,  25, false, "",                                         Police::Termes,  -1, true},
    {"reponse",312, 352, 161,  31, true,  "",                                         Police::Termes,   3, false},
    {"demar",  168,  56, 113,  25, false, "Démarrer",                                 Police::Fenetre,  0, true},
    {"Memo",    24, 392, 745, 169, false, nullptr,                                    Police::Fenetre,  2, false},
    {"quit",   440,  56, 113,  25, false, "Quitter",                                  Police::Fenetre,  5, true},
    {"RB1",    320, 267,  49,  17, false, "2",                                        Police::Fenetre,  6, false},
    {"RB2",    320, 291,  49,  17, false, "3",                                        Police::Fenetre,  7, false},
    {"valid",  488, 352, 113,  25, false, "Valider",                                  Police::Fenetre,  4, false},
    {"aide",   304,  56, 113,  25, false, "Explication",                              Police::Fenetre,  1, true},
    {"ferm",   640, 528, 113,  25, false, "Fermer",                                   Police::Fenetre,  8, false},
}};
// clang-format on

const Place& PlaceDe(const QString& nom) {
    for (const Place& p : places) {
        if (nom == QLatin1String(p.nom))
            return p;
    }
    qFatal("no control %s in the layout", qPrintable(nom));
}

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

QString Caption(const QWidget* controle) {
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

} // namespace

class TestFenetre : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void disposition_data();
    void disposition();
    void completDesLePremierDessin();
    void ordreDeTabulation();
    void etatAuDepart();
    void texteExplication();
    void defilement();
    void toutAtteignable();
    void semeeALaCreation();
    void listesIndependantes();

    void exerciceComplet();
    void deuxTermesEtEntreeNePresseRien();
    void chaqueEtiquetteChoisitSonTerme_data();
    void chaqueEtiquetteChoisitSonTerme();
    void operationsDansLOrdre_data();
    void operationsDansLOrdre();
    void explicationIndependanteDuJeu();
    void fermetureDansToutEtat_data();
    void fermetureDansToutEtat();

    void reponseHorsJeuRefusee_data();
    void reponseHorsJeuRefusee();
    void collerPlusieursMegaoctets();

    void accessibilite();
    void etiquetteSansTerme();
    void exerciceAuClavier();
    void toucheChiffre_data();
    void toucheChiffre();
    void touchesParLeurPlace_data();
    void touchesParLeurPlace();
    void touchesParLeurPlaceDansUnTexte();
    void entreeTenue_data();
    void entreeTenue();

private:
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
        const Place& p = PlaceDe(QString::fromLatin1(nom));
        const QPoint dansClient = p.autoSize && p.height < 25
                                      ? QPoint(p.left + 3, p.top + 3)
                                      : QPoint(p.left + p.width / 2, p.top + p.height / 2);
        CliquerA(fenetre_, fenetre_->Client()->mapTo(fenetre_, dansClient));
    }
    void Taper(const QString& texte) {
        Cliquer("reponse");
        QCOMPARE(fenetre_->focusWidget(), Reponse());
        Reponse()->selectAll();
        QTest::keyClick(Reponse(), Qt::Key_Delete);
        QTest::keyClicks(Reponse(), texte);
    }
    // With "2" ticked, from "2" and then from "Quitter" having the focus, the key
    // that frapper sends picks the term pris alone (none if pris is empty) and
    // opens no box.
    template <class Frappe> void PrendDepuisUnBouton(Frappe frapper, const QString& pris) {
        Cliquer("demar");
        Cliquer("RB1");
        for (const char* nom : {"RB1", "quit"}) {
            Controle(nom)->setFocus();
            QCOMPARE(boites_->Pendant(frapper), QStringList());
            QCOMPARE(Cases(), (QStringList{pris, QString(), QString()}));
            Cliquer("demar");
            Cliquer("RB1");
        }
    }
    QStringList Visibles() const {
        QStringList noms;
        for (const Place& p : places) {
            if (Controle(p.nom)->isVisible())
                noms << QString::fromLatin1(p.nom);
        }
        return noms;
    }
    QStringList Cases() const {
        return {Etiquette("s1")->text(), Etiquette("s2")->text(), Etiquette("s3")->text()};
    }

    jeu::Tfm* fenetre_ = nullptr;
    std::unique_ptr<jeu::essai::HasardSuite> hasard_;
    std::unique_ptr<Boites> boites_;
};

void TestFenetre::init() {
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
    if (QGuiApplication::platformName() == u"offscreen"_s)
        QVERIFY(QTest::qWaitForWindowActive(fenetre_));
    else
        QVERIFY(QTest::qWaitForWindowExposed(fenetre_));
}

void TestFenetre::cleanup() {
    delete fenetre_;
    fenetre_ = nullptr;
    QVERIFY2(!BoiteRestee(), "a message box was left open");
    boites_.reset();
}

void TestFenetre::disposition_data() {
    QTest::addColumn<int>("rang");
    for (std::size_t i = 0; i < places.size(); ++i)
        QTest::newRow(places[i].nom) << static_cast<int>(i);
}

void TestFenetre::disposition() {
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
    if (p.caption != nullptr)
        QCOMPARE(Caption(controle), QString::fromUtf8(p.caption));

    // The font built into the program, whatever the machine has, and every
    // character of the caption drawn from it.
    const jeu::disposition::DefinitionPolice& definition = p.police == Police::Termes
                                                               ? jeu::disposition::policeTermes
                                                               : jeu::disposition::policeFenetre;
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
void TestFenetre::completDesLePremierDessin() {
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

void TestFenetre::ordreDeTabulation() {
    std::vector<const Place*> attendus;
    for (const Place& p : places) {
        if (p.tab >= 0)
            attendus.push_back(&p);
    }
    std::sort(attendus.begin(), attendus.end(),
              [](const Place* a, const Place* b) { return a->tab < b->tab; });
    QStringList ordreAttendu;
    for (const Place* p : attendus)
        ordreAttendu << QString::fromLatin1(p->nom);

    QStringList chaine;
    QWidget* controle = Bouton("demar");
    do {
        if (controle->focusPolicy() & Qt::TabFocus)
            chaine << controle->objectName();
        controle = controle->nextInFocusChain();
    } while (controle != Bouton("demar"));
    QCOMPARE(chaine, ordreAttendu);
}

void TestFenetre::etatAuDepart() {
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

void TestFenetre::texteExplication() {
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

void TestFenetre::defilement() {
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
void TestFenetre::toutAtteignable() {
    fenetre_->MontrerQuestion(true);
    fenetre_->MontrerReponse(true);
    jeu::MontrerExplication(true);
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
void TestFenetre::semeeALaCreation() {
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
void TestFenetre::listesIndependantes() {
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

void TestFenetre::exerciceComplet() {
    Cliquer("demar");
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(jeu::etiquettes[i]->text(), termesExemple[i - 1]);
    QVERIFY(Bouton("RB1")->isVisible() && Bouton("RB2")->isVisible() &&
            Etiquette("Label1")->isVisible());

    // No choice ticked yet.
    QCOMPARE(boites_->Pendant([&] { Cliquer("n0"); }),
             QStringList{u"Indiquez combien de termes vous comptez sélectionner"_s});
    QVERIFY(Etiquette("n0")->isVisible());

    Cliquer("RB2");
    QVERIFY(Bouton("RB2")->isChecked());
    Cliquer("n0"); // 9x²
    Cliquer("n5"); // 10x
    QCOMPARE(Cases(), (QStringList{u"9x²"_s, u"10x"_s, QString()}));
    QVERIFY(!Etiquette("n0")->isVisible() && !Etiquette("n5")->isVisible());

    // -1: a refusal. While its message is open the picks stay in their slots,
    // and the window takes no clicks.
    QStringList casesPendant;
    QStringList visiblesPendant;
    boites_->AuProchain([&](plateforme::BoiteMessage*) {
        casesPendant = Cases();
        visiblesPendant = Visibles();
        Cliquer("n1");
        Cliquer("demar");
        Cliquer("RB1");
    });
    QCOMPARE(boites_->Pendant([&] { Cliquer("n4"); }),
             QStringList{u"Les signes ne sont pas compatibles."_s});
    QCOMPARE(casesPendant, (QStringList{u"9x²"_s, u"10x"_s, u"-1"_s}));
    QVERIFY(!visiblesPendant.contains(u"n0"_s) && !visiblesPendant.contains(u"n4"_s) &&
            !visiblesPendant.contains(u"n5"_s) && visiblesPendant.contains(u"n1"_s));
    QCOMPARE(boites_->Titres().last(), plateforme::application()->Titre());

    // Once closed: empty slots, every term back, the choice kept.
    QCOMPARE(Cases(), QStringList(3));
    QCOMPARE(Visibles().filter(QRegularExpression(u"^n\\d$"_s)).size(), 10);
    QVERIFY(Bouton("RB2")->isChecked() && !Bouton("RB1")->isChecked());

    // 9x², 12x, 4: accepted, no message.
    QCOMPARE(boites_->Pendant([&] {
        Cliquer("n0");
        Cliquer("n2");
        Cliquer("n1");
    }),
             QStringList());
    QCOMPARE(Cases(), (QStringList{u"9x²"_s, u"12x"_s, u"4"_s}));
    QCOMPARE(Visibles(), (QStringList{u"Label2"_s, u"Label3"_s, u"s1"_s, u"s2"_s, u"s3"_s,
                                      u"reponse"_s, u"demar"_s, u"quit"_s, u"valid"_s, u"aide"_s}));
    QVERIFY(Reponse()->text().isEmpty());

    Taper(u"(3x+2)^2"_s);
    QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Modifiez votre réponse"_s});
    QCOMPARE(Reponse()->text(), u"(3x+2)^2"_s);

    for (const QString& juste : {u"(3x+2)²"_s, u"(2+3x)²"_s}) {
        Taper(juste);
        QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Bravo !"_s});
        QCOMPARE(Reponse()->text(), juste);
    }

    // A new list empties the answer and hides its group.
    Cliquer("demar");
    QVERIFY(Reponse()->text().isEmpty());
    QVERIFY(!Bouton("valid")->isVisible());
    QVERIFY(!Bouton("RB1")->isChecked() && !Bouton("RB2")->isChecked());
    QCOMPARE(Cases(), QStringList(3));
    for (const QString& titre : boites_->Titres()) {
        QCOMPARE(titre, plateforme::application()->Titre());
        QVERIFY(titre != u"QUADRAMO"_s);
    }
}

void TestFenetre::deuxTermesEtEntreeNePresseRien() {
    Cliquer("demar");
    Cliquer("RB1");
    QCOMPARE(boites_->Pendant([&] {
        Cliquer("n3"); // 25x²
        Cliquer("n4"); // -1
    }),
             QStringList());
    QCOMPARE(Cases(), (QStringList{u"25x²"_s, u"-1"_s, QString()}));
    QVERIFY(Bouton("valid")->isVisible());

    Taper(u"(5x+1)(5x-1)"_s);
    QCOMPARE(boites_->Pendant([&] {
        QTest::keyClick(Reponse(), Qt::Key_Return);
        QTest::keyClick(Reponse(), Qt::Key_Enter);
        QTest::keyClick(Reponse(), Qt::Key_Escape);
    }),
             QStringList());
    QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Bravo !"_s});
}

void TestFenetre::chaqueEtiquetteChoisitSonTerme_data() {
    QTest::addColumn<int>("i");
    for (int i = 1; i <= 10; ++i)
        QTest::addRow("n%d", i - 1) << i;
}

void TestFenetre::chaqueEtiquetteChoisitSonTerme() {
    QFETCH(int, i);
    Cliquer("demar");
    Cliquer("RB2");
    const QByteArray nom = "n" + QByteArray::number(i - 1);
    QCOMPARE(boites_->Pendant([&] { Cliquer(nom.constData()); }), QStringList());
    QCOMPARE(int(jeu::etape), 2);
    QVERIFY(jeu::choix3[1] == jeu::termes[static_cast<std::size_t>(i)]);
    QCOMPARE(Cases(), (QStringList{termesExemple[i - 1], QString(), QString()}));
    QStringList cachees;
    for (int j = 1; j <= 10; ++j) {
        if (!jeu::etiquettes[j]->isVisible())
            cachees << jeu::etiquettes[j]->objectName();
    }
    QCOMPARE(cachees, QStringList{QString::fromLatin1(nom)});

    // An object that is none of the ten labels picks nothing.
    fenetre_->n0Click(Etiquette("s1"));
    fenetre_->n0Click(nullptr);
    QCOMPARE(int(jeu::etape), 2);
}

void TestFenetre::operationsDansLOrdre_data() {
    QTest::addColumn<std::function<void(jeu::Tfm&)>>("avant");
    QTest::addColumn<std::function<void(jeu::Tfm&)>>("operation");
    QTest::addColumn<QStringList>("ordre");
    using F = std::function<void(jeu::Tfm&)>;
    const F rien = [](jeu::Tfm&) {};
    QTest::newRow("MontrerReponse(true)") << rien << F([](jeu::Tfm& f) { f.MontrerReponse(true); })
                                          << QStringList{u"+Label2"_s, u"+reponse"_s, u"+valid"_s};
    QTest::newRow("MontrerReponse(false)") << F([](jeu::Tfm& f) { f.MontrerReponse(true); })
                                           << F([](jeu::Tfm& f) { f.MontrerReponse(false); })
                                           << QStringList{u"-Label2"_s, u"-reponse"_s, u"-valid"_s};
    QTest::newRow("MontrerQuestion(true)")
        << rien << F([](jeu::Tfm& f) { f.MontrerQuestion(true); })
        << QStringList{u"+RB1"_s, u"+RB2"_s, u"+Label1"_s};
    QTest::newRow("MontrerExplication(true)")
        << rien << F([](jeu::Tfm&) { jeu::MontrerExplication(true); })
        << QStringList{u"+Memo"_s, u"+ferm"_s};
    QTest::newRow("MontrerExplication(false)")
        << F([](jeu::Tfm&) { jeu::MontrerExplication(true); })
        << F([](jeu::Tfm&) { jeu::MontrerExplication(false); })
        << QStringList{u"-Memo"_s, u"-ferm"_s};
    QTest::newRow("MontrerTermes(true) after two picks") << F([](jeu::Tfm& f) {
        f.CacherTerme(8);
        f.CacherTerme(3);
    }) << F([](jeu::Tfm& f) { f.MontrerTermes(true); }) << QStringList{u"+n2"_s, u"+n7"_s};
    QTest::newRow("MontrerTermes(false) with one hidden")
        << F([](jeu::Tfm& f) { f.CacherTerme(1); })
        << F([](jeu::Tfm& f) { f.MontrerTermes(false); })
        << QStringList{u"-n1"_s, u"-n2"_s, u"-n3"_s, u"-n4"_s, u"-n5"_s,
                       u"-n6"_s, u"-n7"_s, u"-n8"_s, u"-n9"_s};
    QTest::newRow("texts change no visibility") << rien << F([](jeu::Tfm& f) {
        f.EcrireTerme(4, "-144x\xB2");
        f.EcrireCase(3, "9");
        f.EffacerReponse();
        f.Decocher2();
    }) << QStringList();
}

// Records which controls are shown and hidden, in order.
class Temoin : public QObject {
public:
    QStringList vus;
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::ShowToParent)
            vus << u"+"_s + objet->objectName();
        else if (evenement->type() == QEvent::HideToParent)
            vus << u"-"_s + objet->objectName();
        return false;
    }
};

void TestFenetre::operationsDansLOrdre() {
    QFETCH(std::function<void(jeu::Tfm&)>, avant);
    QFETCH(std::function<void(jeu::Tfm&)>, operation);
    QFETCH(QStringList, ordre);
    avant(*fenetre_);
    Temoin temoin;
    for (const Place& p : places)
        Controle(p.nom)->installEventFilter(&temoin);
    operation(*fenetre_);
    QCOMPARE(temoin.vus, ordre);
}

void TestFenetre::explicationIndependanteDuJeu() {
    Cliquer("aide");
    QVERIFY(Memo()->isVisible() && Bouton("ferm")->isVisible());
    Cliquer("aide");
    QVERIFY(Memo()->isVisible() && Bouton("ferm")->isVisible());

    // The game goes on while the explanation is on show, and leaves it alone.
    Cliquer("demar");
    Cliquer("RB2");
    Cliquer("n3");
    QCOMPARE(Cases(), (QStringList{u"25x²"_s, QString(), QString()}));
    QVERIFY(Memo()->isVisible());

    // The pupil's edits stay; Enter makes a new line, Tab leaves the box.
    QTest::mouseClick(Memo()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(fenetre_->focusWidget(), Memo());
    Memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(Memo(), u"essai"_s);
    QTest::keyClick(Memo(), Qt::Key_Return);
    QTest::keyClicks(Memo(), u"fin"_s);
    QTest::keyClick(Memo(), Qt::Key_Tab);
    QVERIFY(fenetre_->focusWidget() != Memo());
    const QString edite = Memo()->toPlainText();
    QVERIFY(edite.endsWith(u"Bonne chance !\nessai\nfin"_s));

    // "Fermer" lies over the box's lower-right corner and takes the click there.
    Cliquer("ferm");
    QVERIFY(!Memo()->isVisible() && !Bouton("ferm")->isVisible());
    Cliquer("demar");
    QVERIFY(!Memo()->isVisible());
    Cliquer("aide");
    QCOMPARE(Memo()->toPlainText(), edite);
}

void TestFenetre::fermetureDansToutEtat_data() {
    QTest::addColumn<std::function<void(TestFenetre&)>>("etat");
    QTest::addColumn<bool>("parLeCadre");
    using F = std::function<void(TestFenetre&)>;
    const std::vector<std::pair<const char*, F>> etats = {
        {"at start", [](TestFenetre&) {}},
        {"during a selection",
         [](TestFenetre& t) {
             t.Cliquer("demar");
             t.Cliquer("RB2");
             t.Cliquer("n0");
         }},
        {"with an answer typed",
         [](TestFenetre& t) {
             t.Cliquer("demar");
             t.Cliquer("RB1");
             t.Cliquer("n3");
             t.Cliquer("n4");
             t.Taper(u"(5x+1)"_s);
         }},
        {"with the explanation open", [](TestFenetre& t) { t.Cliquer("aide"); }},
    };
    for (const auto& [nom, etat] : etats) {
        QTest::addRow("Quitter, %s", nom) << etat << false;
        QTest::addRow("frame, %s", nom) << etat << true;
    }
}

void TestFenetre::fermetureDansToutEtat() {
    QFETCH(std::function<void(TestFenetre&)>, etat);
    QFETCH(bool, parLeCadre);
    etat(*this);
    QVERIFY(!QTest::currentTestFailed());

    // The program ends when its event loop does: closing the window must end it,
    // with no question asked.
    QTimer::singleShot(0, fenetre_, [this, parLeCadre] {
        if (parLeCadre)
            fenetre_->windowHandle()->close();
        else
            Cliquer("quit");
        // A window still open would leave the loop running: end it as a failure.
        if (fenetre_->isVisible())
            QCoreApplication::exit(1);
    });
    const QStringList messages = boites_->Pendant([] { QCOMPARE(QApplication::exec(), 0); });
    QCOMPARE(messages, QStringList());
    QVERIFY(!fenetre_->isVisible());
}

void TestFenetre::reponseHorsJeuRefusee_data() {
    QTest::addColumn<QString>("reponse");
    QTest::newRow("subscript two") << u"(3x+2)\u2082"_s;
    QTest::newRow("superscript two of another block") << u"(3x+2)\u2072"_s;
    QTest::newRow("accepted, then an emoji") << u"(3x+2)²\U0001F600"_s;
    QTest::newRow("accepted, then a lone surrogate") << u"(3x+2)²"_s + QChar(0xD800);
    QTest::newRow("accepted, then U+FFFD") << u"(3x+2)²\uFFFD"_s;
    QTest::newRow("fullwidth digit") << u"(3x+\uFF12)²"_s;
    QTest::newRow("C1 control in place of the square") << u"(3x+2)\u0082"_s;
}

void TestFenetre::reponseHorsJeuRefusee() {
    QFETCH(QString, reponse);
    Cliquer("demar");
    Cliquer("RB2");
    Cliquer("n0");
    Cliquer("n2");
    Cliquer("n1");
    QVERIFY(Reponse()->isVisible());
    Reponse()->setText(reponse);
    QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Modifiez votre réponse"_s});
    QCOMPARE(Reponse()->text(), reponse);
    QVERIFY(jeu::forme1.find(jeu::octetIntraduisible) == std::string::npos);
    QVERIFY(jeu::forme2.find(jeu::octetIntraduisible) == std::string::npos);
}

void TestFenetre::collerPlusieursMegaoctets() {
    // Two terms accepted: 25x² and -1.
    Cliquer("demar");
    Cliquer("RB1");
    Cliquer("n3");
    Cliquer("n4");

    // Megabytes of one line, then of many lines, each with a character outside
    // the basic plane.
    const QString motif = u"(5x+1)(5x-1)é€\U0001F600œ²\u4E2D\t"_s;
    QString ligne;
    while (ligne.size() < (8 << 20))
        ligne += motif;
    const QString lignes = QString(ligne).replace(u"\t"_s, u"\n"_s);

    // The explanation keeps its text and the beginning of the paste, within the bound.
    Cliquer("aide");
    const QString explication = Memo()->toPlainText();
    Cliquer("Memo");
    QTest::keyClick(Memo(), Qt::Key_End, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(lignes);
    QTest::keyClick(Memo(), Qt::Key_V, Qt::ControlModifier);
    const QString memo = Memo()->toPlainText();
    QVERIFY(memo.size() <= jeu::disposition::longueurMaximale);
    QVERIFY(memo.size() >= jeu::disposition::longueurMaximale - 1);
    QVERIFY((explication + lignes).startsWith(memo));
    Cliquer("ferm");

    // The answer box keeps the beginning of the paste, up to the bound.
    QGuiApplication::clipboard()->setText(ligne);
    Cliquer("reponse");
    QTest::keyClick(Reponse(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Reponse()->text(), ligne.left(jeu::disposition::longueurMaximale));
    QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Modifiez votre réponse"_s});
    QCOMPARE(jeu::EnWindows1252(Reponse()->text()).size(),
             static_cast<std::size_t>(Reponse()->text().toUcs4().size()));

    // And the window goes on answering.
    Taper(u"(5x+1)(5x-1)"_s);
    QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Bravo !"_s});
}

namespace {

QAccessibleInterface* Interface(QObject* objet) {
    return QAccessible::queryAccessibleInterface(objet);
}

QString Nom(QObject* objet) {
    return Interface(objet)->text(QAccessible::Name);
}

QString Description(QObject* objet) {
    return Interface(objet)->text(QAccessible::Description);
}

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

} // namespace

// What a screen reader finds in each state of an exercise.
void TestFenetre::accessibilite() {
    const QString touche = u"touche %1"_s;
    // At start: ten empty term labels, no unnamed buttons: none is there for a
    // screen reader, nor can be pressed; each is described by its key. Three
    // empty slots; the choices are radio buttons named by the question.
    for (int i = 1; i <= 10; ++i) {
        QLabel* terme = Etiquette(qPrintable(u"n%1"_s.arg(i - 1)));
        QCOMPARE(Interface(terme)->role(), QAccessible::StaticText);
        QVERIFY(Interface(terme)->state().invisible);
        QCOMPARE(Nom(terme), QString());
        QCOMPARE(Description(terme), touche.arg(i % 10));
        QCOMPARE(Actions(terme), QStringList());
    }
    for (const char* nom : {"s1", "s2", "s3"}) {
        QCOMPARE(Interface(Etiquette(nom))->role(), QAccessible::StaticText);
        QCOMPARE(Nom(Etiquette(nom)), QString());
        QCOMPARE(Description(Etiquette(nom)), QString());
        QCOMPARE(Actions(Etiquette(nom)), QStringList());
    }
    for (const char* nom : {"RB1", "RB2"}) {
        QAccessibleInterface* choix = Interface(Bouton(nom));
        QCOMPARE(choix->role(), QAccessible::RadioButton);
        QCOMPARE(choix->text(QAccessible::Name), Bouton(nom)->text());
        QVERIFY(choix->state().checkable && !choix->state().checked);
        QCOMPARE(NommePar(Bouton(nom)), QList<QObject*>{Etiquette("Label1")});
    }
    QCOMPARE(Nom(Reponse()), Etiquette("Label2")->text());
    QCOMPARE(Description(Reponse()), QString());
    for (const char* nom : {"demar", "aide", "quit", "valid", "ferm", "Label1", "Label3"})
        QCOMPARE(Nom(Controle(nom)), Caption(Controle(nom)));
    QAccessibleTextInterface* explication = Interface(Memo())->textInterface();
    QVERIFY(explication != nullptr);
    QCOMPARE(explication->text(0, explication->characterCount()), Memo()->toPlainText());

    // During a selection: every term is a button that can be pressed, said with
    // its sign and described by its key; the picks in the slots are said too.
    Cliquer("demar");
    const QStringList dits = {
        u"9 x au carré"_s, u"4"_s,           u"12 x"_s,       u"25 x au carré"_s,
        u"moins 1"_s,      u"10 x"_s,        u"moins 30 x"_s, u"moins x au carré"_s,
        u"moins 20 x"_s,   u"4 x au carré"_s};
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(Nom(jeu::etiquettes[i]), dits[i - 1]);
        QCOMPARE(jeu::etiquettes[i]->text(), termesExemple[i - 1]);
        QCOMPARE(Interface(jeu::etiquettes[i])->role(), QAccessible::Button);
        QVERIFY(!Interface(jeu::etiquettes[i])->state().invisible);
        QCOMPARE(Description(jeu::etiquettes[i]), touche.arg(i % 10));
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

    // A message: an alert whose description is its text, with its one "OK".
    QAccessible::Role role = QAccessible::NoRole;
    QString nomBoite, descriptionBoite;
    QStringList montres;
    bool cocheDerriereLaBoite = false;
    boites_->AuProchain([&](plateforme::BoiteMessage* boite) {
        QAccessibleInterface* alerte = Interface(boite);
        role = alerte->role();
        nomBoite = alerte->text(QAccessible::Name);
        descriptionBoite = alerte->text(QAccessible::Description);
        montres = NomsMontres(alerte);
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
    QCOMPARE(descriptionBoite, degres);
    QCOMPARE(montres, (QStringList{degres, u"OK"_s}));
    QVERIFY(!cocheDerriereLaBoite);

    // After an acceptance: the answer box has the focus and says what is awaited.
    Cliquer("n0");
    Cliquer("n2");
    QCOMPARE(boites_->Pendant([&] { Cliquer("n1"); }), QStringList());
    QCOMPARE(fenetre_->focusWidget(), Reponse());
    QCOMPARE(Description(Reponse()), u"Forme factorisée attendue"_s);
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
void TestFenetre::etiquetteSansTerme() {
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
    QCOMPARE(Nom(terme), u"moins 1"_s);
}

// A whole exercise with the keyboard alone, from "Démarrer" to "Bravo !".
void TestFenetre::exerciceAuClavier() {
    boites_->FermerAvec(Qt::Key_Escape);
    // A key once the window is active again, as after a message box closes.
    const auto Appuyer = [this](Qt::Key touche) {
        QVERIFY(QTest::qWaitForWindowActive(fenetre_));
        QTest::keyClick(fenetre_->focusWidget(), touche);
    };
    const auto Aller = [&](const char* nom) {
        for (int i = 0; i < 10 && fenetre_->focusWidget() != Controle(nom); ++i)
            Appuyer(Qt::Key_Tab);
        QCOMPARE(fenetre_->focusWidget(), Controle(nom));
    };

    QCOMPARE(fenetre_->focusWidget(), Bouton("demar"));
    Appuyer(Qt::Key_Space);
    QCOMPARE(Etiquette("n0")->text(), termesExemple[0]);

    // No choice ticked: a key says so, as a click does.
    QCOMPARE(boites_->Pendant([&] { Appuyer(Qt::Key_1); }),
             QStringList{u"Indiquez combien de termes vous comptez sélectionner"_s});
    QCOMPARE(fenetre_->focusWidget(), Bouton("demar"));

    // Démarrer, Explication, Quitter, then the choices; Space ticks "3".
    Aller("RB2");
    Appuyer(Qt::Key_Space);
    QVERIFY(Bouton("RB2")->isChecked());

    // 9x², 10x, then 1 again on a hidden label, then -1: a refusal, closed with
    // Enter this time.
    QCOMPARE(boites_->Pendant([&] {
        Appuyer(Qt::Key_1);
        Appuyer(Qt::Key_6);
        Appuyer(Qt::Key_1);
    }),
             QStringList());
    QCOMPARE(Cases(), (QStringList{u"9x²"_s, u"10x"_s, QString()}));
    boites_->FermerAvec(Qt::Key_Return);
    QCOMPARE(boites_->Pendant([&] { Appuyer(Qt::Key_5); }),
             QStringList{u"Les signes ne sont pas compatibles."_s});
    QCOMPARE(Cases(), QStringList(3));
    boites_->FermerAvec(Qt::Key_Escape);

    // Enter opens the explanation; digits typed there stay text and pick nothing.
    Aller("aide");
    Appuyer(Qt::Key_Return);
    QVERIFY(Memo()->isVisible());
    Aller("Memo");
    QCOMPARE(boites_->Pendant([&] { QTest::keyClicks(Memo(), u"1 2 3 0"_s); }), QStringList());
    QVERIFY(Memo()->toPlainText().contains(u"1 2 3 0"_s));
    QCOMPARE(Cases(), QStringList(3));
    QCOMPARE(int(jeu::etape), 1);
    Aller("ferm");
    Appuyer(Qt::Key_Return);
    QVERIFY(!Memo()->isVisible());

    // 9x², 12x, 4: accepted; the focus waits in the answer box.
    Aller("RB2");
    QCOMPARE(boites_->Pendant([&] {
        Appuyer(Qt::Key_1);
        Appuyer(Qt::Key_3);
        Appuyer(Qt::Key_2);
    }),
             QStringList());
    QCOMPARE(Cases(), (QStringList{u"9x²"_s, u"12x"_s, u"4"_s}));
    QCOMPARE(fenetre_->focusWidget(), Reponse());
    // A stray Space there is a blank of the answer, not a new list.
    Appuyer(Qt::Key_Space);
    QCOMPARE(Reponse()->text(), u" "_s);
    QCOMPARE(Cases(), (QStringList{u"9x²"_s, u"12x"_s, u"4"_s}));
    Appuyer(Qt::Key_Backspace);

    // Digits typed into the answer are its text; Enter there presses nothing.
    QTest::keyClicks(Reponse(), u"(3x+2)^2"_s);
    QCOMPARE(Reponse()->text(), u"(3x+2)^2"_s);
    QCOMPARE(boites_->Pendant([&] { Appuyer(Qt::Key_Return); }), QStringList());
    Aller("valid");
    QCOMPARE(boites_->Pendant([&] { Appuyer(Qt::Key_Return); }),
             QStringList{u"Modifiez votre réponse"_s});
    Aller("reponse");
    Reponse()->end(false);
    Appuyer(Qt::Key_Backspace);
    Appuyer(Qt::Key_Backspace);
    QTest::keyClicks(Reponse(), u"²"_s);
    Aller("valid");
    QCOMPARE(boites_->Pendant([&] { Appuyer(Qt::Key_Space); }), QStringList{u"Bravo !"_s});
    QCOMPARE(Reponse()->text(), u"(3x+2)²"_s);
}

void TestFenetre::toucheChiffre_data() {
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<QString>("pris");
    QTest::newRow("1") << int(Qt::Key_1) << int(Qt::NoModifier) << termesExemple[0];
    QTest::newRow("9") << int(Qt::Key_9) << int(Qt::NoModifier) << termesExemple[8];
    QTest::newRow("0 is the tenth") << int(Qt::Key_0) << int(Qt::NoModifier) << termesExemple[9];
    QTest::newRow("keypad 4") << int(Qt::Key_4) << int(Qt::KeypadModifier) << termesExemple[3];
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << QString();
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << QString();
}

// From any control but a text box, a digit picks its term.
void TestFenetre::toucheChiffre() {
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(QString, pris);
    PrendDepuisUnBouton(
        [&] {
            QTest::keyClick(fenetre_->focusWidget(), Qt::Key(touche),
                            Qt::KeyboardModifiers(modificateurs));
        },
        pris);
}

namespace {

// A key pressed and released as X11 and Wayland report it: at its place on the
// keyboard (an XKB keycode), with the text it types and, as its keysym, the
// character's code.
void Frapper(QWidget* cible, Qt::Key touche, Qt::KeyboardModifiers modificateurs, quint32 place,
             const QString& texte) {
    const quint32 symbole = texte.size() == 1 ? texte.front().unicode() : 0;
    QKeyEvent appui(QEvent::KeyPress, touche, modificateurs, place, symbole, 0, texte);
    QApplication::sendEvent(cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, modificateurs, place, symbole, 0, texte);
    QApplication::sendEvent(cible, &relache);
}

} // namespace

void TestFenetre::touchesParLeurPlace_data() {
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("pris");
    // The top row of a French keyboard, without and with Shift.
    QTest::newRow("&") << int(Qt::Key_Ampersand) << int(Qt::NoModifier) << 10 << u"&"_s
                       << termesExemple[0];
    QTest::newRow("é") << int(Qt::Key_Eacute) << int(Qt::NoModifier) << 11 << u"é"_s
                       << termesExemple[1];
    QTest::newRow("à is the tenth")
        << int(Qt::Key_Agrave) << int(Qt::NoModifier) << 19 << u"à"_s << termesExemple[9];
    QTest::newRow("Shift+&") << int(Qt::Key_1) << int(Qt::ShiftModifier) << 10 << u"1"_s
                             << termesExemple[0];
    QTest::newRow("Ctrl+&") << int(Qt::Key_Ampersand) << int(Qt::ControlModifier) << 10 << u"&"_s
                            << QString();
    // The keypad without Num Lock, which types nothing there; keypad 3 is a page
    // down, which the scroll area does not take.
    QTest::newRow("keypad 3, page down")
        << int(Qt::Key_PageDown) << int(Qt::KeypadModifier) << 89 << QString() << termesExemple[2];
    QTest::newRow("keypad 0, insert")
        << int(Qt::Key_Insert) << int(Qt::KeypadModifier) << 90 << QString() << termesExemple[9];
}

// Wherever the layout puts its characters, the keys of the top row and of the
// keypad pick the terms.
void TestFenetre::touchesParLeurPlace() {
#ifndef Q_OS_LINUX
    QSKIP("the places are XKB keycodes");
#endif
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(int, place);
    QFETCH(QString, texte);
    QFETCH(QString, pris);
    PrendDepuisUnBouton(
        [&] {
            Frapper(fenetre_->focusWidget(), Qt::Key(touche), Qt::KeyboardModifiers(modificateurs),
                    quint32(place), texte);
        },
        pris);
}

// A focused text box keeps the keys of the top row as text, and every key of
// the keypad.
void TestFenetre::touchesParLeurPlaceDansUnTexte() {
#ifndef Q_OS_LINUX
    QSKIP("the places are XKB keycodes");
#endif
    Cliquer("demar");
    Cliquer("RB1");
    Cliquer("aide");
    Cliquer("Memo");
    QCOMPARE(fenetre_->focusWidget(), Memo());
    Memo()->moveCursor(QTextCursor::End);
    QCOMPARE(boites_->Pendant([&] {
        Frapper(Memo(), Qt::Key_Ampersand, Qt::NoModifier, 10, u"&"_s);
        Frapper(Memo(), Qt::Key_Eacute, Qt::NoModifier, 11, u"é"_s);
        // Keypad 5 without Num Lock, which the explanation leaves.
        Frapper(Memo(), Qt::Key_Clear, Qt::KeypadModifier, 84, QString());
    }),
             QStringList());
    QVERIFY(Memo()->toPlainText().endsWith(u"&é"_s));
    QCOMPARE(Cases(), QStringList(3));
    Cliquer("ferm");

    // 25x² and -1: accepted, the focus waits in the answer box.
    Cliquer("n3");
    Cliquer("n4");
    QCOMPARE(fenetre_->focusWidget(), Reponse());
    Frapper(Reponse(), Qt::Key_ParenLeft, Qt::NoModifier, 14, u"("_s);
    Frapper(Reponse(), Qt::Key_Agrave, Qt::NoModifier, 19, u"à"_s);
    QCOMPARE(Reponse()->text(), u"(à"_s);
}

void TestFenetre::entreeTenue_data() {
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::newRow("Enter on Explication")
        << u"aide"_s << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter on Démarrer")
        << u"demar"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// A held Enter presses the focused button once: its repeats press nothing.
void TestFenetre::entreeTenue() {
    QFETCH(QString, bouton);
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QAbstractButton* cible = Bouton(qPrintable(bouton));
    cible->setFocus();
    QCOMPARE(fenetre_->focusWidget(), cible);
    const QSignalSpy clics(cible, &QAbstractButton::clicked);
    const auto quelles = Qt::KeyboardModifiers(modificateurs);
    QTest::keyPress(cible, Qt::Key(touche), quelles);
    for (int i = 0; i < 2; ++i) {
        QKeyEvent repetition(QEvent::KeyPress, touche, quelles, u"\r"_s, true);
        QApplication::sendEvent(cible, &repetition);
    }
    QTest::keyRelease(cible, Qt::Key(touche), quelles);
    QCOMPARE(clics.count(), 1);
}

FENETRE_TEST_MAIN(TestFenetre)
#include "test_fenetre.moc"
