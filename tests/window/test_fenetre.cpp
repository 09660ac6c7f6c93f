#include "Outils.h"

#include "exercise/Liste.h"
#include "game/Etat.h"
#include "tests/commun/Hasards.h"
#include "window/Conversion.h"
#include "window/Polices.h"
#include "window/Tfm.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>

#include <array>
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
    void ordreDeTabulation();
    void etatAuDepart();
    void texteExplication();
    void defilement();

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

private:
    QWidget* Controle(const char* nom) const { return fenetre_->Trouver<QWidget>(nom); }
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
        QCOMPARE(fenetre_->focusWidget(), fenetre_->reponse);
        fenetre_->reponse->selectAll();
        QTest::keyClick(fenetre_->reponse, Qt::Key_Delete);
        QTest::keyClicks(fenetre_->reponse, texte);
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
        return {fenetre_->s1->text(), fenetre_->s2->text(), fenetre_->s3->text()};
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
    QWidget* controle = fenetre_->demar;
    do {
        if (controle->focusPolicy() & Qt::TabFocus)
            chaine << controle->objectName();
        controle = controle->nextInFocusChain();
    } while (controle != fenetre_->demar);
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
    QVERIFY(!fenetre_->RB1->isChecked());
    QVERIFY(!fenetre_->RB2->isChecked());

    // Focus on "Démarrer"; Tab passes over the hidden controls.
    QCOMPARE(fenetre_->focusWidget(), fenetre_->demar);
    const std::array<QWidget*, 3> tour = {fenetre_->aide, fenetre_->quit, fenetre_->demar};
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
    const QTextDocument* document = fenetre_->Memo->document();
    QCOMPARE(document->blockCount(), 9);
    const std::array<std::size_t, 9> longueurs = {36, 113, 51, 44, 113, 48, 108, 14, 0};
    QTextBlock bloc = document->firstBlock();
    for (int i = 0; i < 9; ++i, bloc = bloc.next()) {
        QCOMPARE(bloc.text(), lignesExplication[i]);
        QCOMPARE(jeu::EnWindows1252(bloc.text()).size(), longueurs[static_cast<std::size_t>(i)]);
    }
    QVERIFY(!fenetre_->Memo->isReadOnly());
    QCOMPARE(fenetre_->Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(fenetre_->Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(fenetre_->Memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void TestFenetre::defilement() {
    fenetre_->showNormal();
    QScrollArea* zone = fenetre_->Defilement();
    const QPoint placeFerm = fenetre_->ferm->pos();
    struct Cas {
        QSize client;
        int horizontal, vertical;
    };
    const std::array<Cas, 4> cas = {
        {{{650, 600}, 50, 0}, {{700, 400}, 0, 0}, {{900, 350}, 0, 50}, {{1024, 719}, 0, 0}}};
    for (const Cas& c : cas) {
        fenetre_->resize(c.client);
        QTRY_COMPARE(zone->horizontalScrollBar()->maximum(), c.horizontal);
        QTRY_COMPARE(zone->verticalScrollBar()->maximum(), c.vertical);
        QTRY_COMPARE(zone->horizontalScrollBar()->isVisible(), c.horizontal > 0);
        QTRY_COMPARE(zone->verticalScrollBar()->isVisible(), c.vertical > 0);
        QCOMPARE(fenetre_->ferm->pos(), placeFerm);
    }
}

void TestFenetre::exerciceComplet() {
    Cliquer("demar");
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(jeu::etiquettes[i]->text(), termesExemple[i - 1]);
    QVERIFY(fenetre_->RB1->isVisible() && fenetre_->RB2->isVisible() &&
            fenetre_->Label1->isVisible());

    // No choice ticked yet.
    QCOMPARE(boites_->Pendant([&] { Cliquer("n0"); }),
             QStringList{u"Indiquez combien de termes vous comptez sélectionner"_s});
    QVERIFY(fenetre_->n0->isVisible());

    Cliquer("RB2");
    QVERIFY(fenetre_->RB2->isChecked());
    Cliquer("n0"); // 9x²
    Cliquer("n5"); // 10x
    QCOMPARE(Cases(), (QStringList{u"9x²"_s, u"10x"_s, QString()}));
    QVERIFY(!fenetre_->n0->isVisible() && !fenetre_->n5->isVisible());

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
    QVERIFY(fenetre_->RB2->isChecked() && !fenetre_->RB1->isChecked());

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
    QVERIFY(fenetre_->reponse->text().isEmpty());

    Taper(u"(3x+2)^2"_s);
    QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Modifiez votre réponse"_s});
    QCOMPARE(fenetre_->reponse->text(), u"(3x+2)^2"_s);

    for (const QString& juste : {u"(3x+2)²"_s, u"(2+3x)²"_s}) {
        Taper(juste);
        QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Bravo !"_s});
        QCOMPARE(fenetre_->reponse->text(), juste);
    }

    // A new list empties the answer and hides its group.
    Cliquer("demar");
    QVERIFY(fenetre_->reponse->text().isEmpty());
    QVERIFY(!fenetre_->valid->isVisible());
    QVERIFY(!fenetre_->RB1->isChecked() && !fenetre_->RB2->isChecked());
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
    QVERIFY(fenetre_->valid->isVisible());

    Taper(u"(5x+1)(5x-1)"_s);
    QCOMPARE(boites_->Pendant([&] {
        QTest::keyClick(fenetre_->reponse, Qt::Key_Return);
        QTest::keyClick(fenetre_->reponse, Qt::Key_Enter);
        QTest::keyClick(fenetre_->reponse, Qt::Key_Escape);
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
    fenetre_->n0Click(fenetre_->s1);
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
    QVERIFY(fenetre_->Memo->isVisible() && fenetre_->ferm->isVisible());
    Cliquer("aide");
    QVERIFY(fenetre_->Memo->isVisible() && fenetre_->ferm->isVisible());

    // The game goes on while the explanation is on show, and leaves it alone.
    Cliquer("demar");
    Cliquer("RB2");
    Cliquer("n3");
    QCOMPARE(Cases(), (QStringList{u"25x²"_s, QString(), QString()}));
    QVERIFY(fenetre_->Memo->isVisible());

    // The pupil's edits stay; Enter makes a new line, Tab leaves the box.
    QTest::mouseClick(fenetre_->Memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(fenetre_->focusWidget(), fenetre_->Memo);
    fenetre_->Memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(fenetre_->Memo, u"essai"_s);
    QTest::keyClick(fenetre_->Memo, Qt::Key_Return);
    QTest::keyClicks(fenetre_->Memo, u"fin"_s);
    QTest::keyClick(fenetre_->Memo, Qt::Key_Tab);
    QVERIFY(fenetre_->focusWidget() != fenetre_->Memo);
    const QString edite = fenetre_->Memo->toPlainText();
    QVERIFY(edite.endsWith(u"Bonne chance !\nessai\nfin"_s));

    // "Fermer" lies over the box's lower-right corner and takes the click there.
    Cliquer("ferm");
    QVERIFY(!fenetre_->Memo->isVisible() && !fenetre_->ferm->isVisible());
    Cliquer("demar");
    QVERIFY(!fenetre_->Memo->isVisible());
    Cliquer("aide");
    QCOMPARE(fenetre_->Memo->toPlainText(), edite);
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
    QVERIFY(fenetre_->reponse->isVisible());
    fenetre_->reponse->setText(reponse);
    QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Modifiez votre réponse"_s});
    QCOMPARE(fenetre_->reponse->text(), reponse);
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
    const QString explication = fenetre_->Memo->toPlainText();
    Cliquer("Memo");
    QTest::keyClick(fenetre_->Memo, Qt::Key_End, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(lignes);
    QTest::keyClick(fenetre_->Memo, Qt::Key_V, Qt::ControlModifier);
    const QString memo = fenetre_->Memo->toPlainText();
    QVERIFY(memo.size() <= plateforme::longueurMaximale);
    QVERIFY(memo.size() >= plateforme::longueurMaximale - 1);
    QVERIFY((explication + lignes).startsWith(memo));
    Cliquer("ferm");

    // The answer box keeps the beginning of the paste, up to the bound.
    QGuiApplication::clipboard()->setText(ligne);
    Cliquer("reponse");
    QTest::keyClick(fenetre_->reponse, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fenetre_->reponse->text(), ligne.left(plateforme::longueurMaximale));
    QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Modifiez votre réponse"_s});
    QCOMPARE(jeu::EnWindows1252(fenetre_->reponse->text()).size(),
             static_cast<std::size_t>(fenetre_->reponse->text().toUcs4().size()));

    // And the window goes on answering.
    Taper(u"(5x+1)(5x-1)"_s);
    QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Bravo !"_s});
}

void TestFenetre::accessibilite() {
    Cliquer("demar");
    fenetre_->reponse->setText(u"(x"_s);
    for (const Place& p : places) {
        QWidget* controle = Controle(p.nom);
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(controle);
        QVERIFY2(interface != nullptr, p.nom);
        if (qobject_cast<QLineEdit*>(controle)) {
            QCOMPARE(interface->text(QAccessible::Name), fenetre_->Label2->text());
            QCOMPARE(interface->text(QAccessible::Value), u"(x"_s);
        } else if (qobject_cast<QPlainTextEdit*>(controle)) {
            QVERIFY(interface->textInterface() != nullptr);
            QCOMPARE(
                interface->textInterface()->text(0, interface->textInterface()->characterCount()),
                fenetre_->Memo->toPlainText());
        } else {
            QCOMPARE(interface->text(QAccessible::Name), Caption(controle));
        }
    }

    // A term label is a button whose press does what a click does.
    QAccessibleInterface* terme = QAccessible::queryAccessibleInterface(fenetre_->n3);
    QCOMPARE(terme->role(), QAccessible::Button);
    QCOMPARE(terme->text(QAccessible::Name), u"25x²"_s);
    QAccessibleActionInterface* action = terme->actionInterface();
    QVERIFY(action != nullptr);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(QAccessible::queryAccessibleInterface(fenetre_->s1)->role(), QAccessible::StaticText);

    // No choice ticked: the message box shows its text and its one "OK" button.
    QStringList nomsVus;
    boites_->AuProchain([&](plateforme::BoiteMessage* boite) {
        QList<QAccessibleInterface*> aVoir{QAccessible::queryAccessibleInterface(boite)};
        while (!aVoir.isEmpty()) {
            QAccessibleInterface* i = aVoir.takeFirst();
            const bool montre = !i->state().invisible;
            if (montre &&
                (i->role() == QAccessible::StaticText || i->role() == QAccessible::Button))
                nomsVus << i->text(QAccessible::Name);
            for (int k = 0; k < i->childCount(); ++k)
                aVoir << i->child(k);
        }
    });
    const QString indiquez = u"Indiquez combien de termes vous comptez sélectionner"_s;
    QCOMPARE(boites_->Pendant([&] {
        action->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(boites_->Titres().size(), 1);
    }),
             QStringList{indiquez});
    QCOMPARE(nomsVus, (QStringList{indiquez, u"OK"_s}));

    Cliquer("RB2");
    action->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(fenetre_->s1->text(), u"25x²"_s);
    QVERIFY(!fenetre_->n3->isVisible());
    // A hidden label cannot be pressed.
    action->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(fenetre_->s2->text(), QString());
    QCOMPARE(int(jeu::etape), 2);
}

FENETRE_TEST_MAIN(TestFenetre)
#include "test_fenetre.moc"
