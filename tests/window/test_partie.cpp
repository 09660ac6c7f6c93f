/*
 * Plays the exercise from outside, by clicks and keystrokes on the real controls, then reads back
 * the slots, the visible controls and the jeu:: globals. Pendant runs an action and gives back the
 * texts of the message boxes met during it, so an empty list means that no box came up. A game
 * runs in a fixed order: "demar" deals the list, RB1 or RB2 sets how many terms to pick, the picks
 * fill the slots, and an accepted group brings up the answer box. Table-driven tests take their
 * rows from the function of the same name ending in _data.
 */
#include "Fenetre.h"

#include <QRegularExpression>

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

// Playing through the window: clicks on its controls, the groups it shows and
// hides, the explanation, and closing it in any state.
class TestPartie : public EssaiFenetre {
    Q_OBJECT

private slots:
    void exerciceComplet();
    void deuxTermesEtEntreeNePresseRien();
    // Qt Test pairs a slot with its table by the _data suffix alone, so the two names must be
    // changed together.
    void chaqueEtiquetteChoisitSonTerme_data();
    void chaqueEtiquetteChoisitSonTerme();
    void operationsMontrentLeursGroupes_data();
    void operationsMontrentLeursGroupes();
    void explicationIndependanteDuJeu();
    void fermetureDansToutEtat_data();
    void fermetureDansToutEtat();
};

void TestPartie::exerciceComplet() {
    Cliquer("demar");
    // etiquettes counts from 1 while termesExemple and the object names count from 0:
    // etiquettes[4] is n3 and shows termesExemple[3], 25x².
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(jeu::etiquettes[i]->text(), termesExemple[i - 1]);
    QVERIFY(Bouton("RB1")->isVisible() && Bouton("RB2")->isVisible() &&
            Etiquette("Label1")->isVisible());

    // No choice ticked yet.
    QCOMPARE(boites_->Pendant([&] { Cliquer("n0"); }),
             QStringList{u"Indiquez combien de termes vous comptez sélectionner"_s});
    // The refused click must not use up the term.
    QVERIFY(Etiquette("n0")->isVisible());

    // RB2 calls for three picks and RB1 for two; the group is judged on the last one.
    Cliquer("RB2");
    QVERIFY(Bouton("RB2")->isChecked());
    Cliquer("n0"); // 9x²
    Cliquer("n5"); // 10x
    QCOMPARE(Cases(), (QStringList{u"9x²"_s, u"10x"_s, QString()}));
    QVERIFY(!Etiquette("n0")->isVisible() && !Etiquette("n5")->isVisible());

    // -1: a refusal. While its message is open the picks stay in their slots,
    // and the window takes no clicks.
    QStringList casesPendant;
    // Both lists are filled while the box is open and compared after it closes, since a QCOMPARE
    // failing inside the lambda would leave only the lambda.
    QStringList visiblesPendant;
    // Armed before the click on n4, which opens the box. The three clicks made inside must be
    // lost: had "demar" or RB1 gone through, RB2 would no longer be ticked further down.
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
    // The pattern keeps n0 to n9 and drops the other visible controls, so 10 means that no term is
    // missing.
    QCOMPARE(Visibles().filter(QRegularExpression(u"^n\\d$"_s)).size(), 10);
    QVERIFY(Bouton("RB2")->isChecked() && !Bouton("RB1")->isChecked());

    // 9x², 12x, 4: accepted, no message.
    QCOMPARE(boites_->Pendant([&] {
        Cliquer("n0");
        Cliquer("n2");
        Cliquer("n1");
    }),
             QStringList());
    // Slots follow the order of the clicks, not of the labels: n0, n2, n1 gives 9x², 12x, 4. The
    // group is the square of 3x+2, as 2 · 3x · 2 = 12x.
    QCOMPARE(Cases(), (QStringList{u"9x²"_s, u"12x"_s, u"4"_s}));
    // Compared as a whole list: the terms, both choices and Label1 must be gone, and the answer
    // group must be there.
    QCOMPARE(Visibles(), (QStringList{u"Label2"_s, u"Label3"_s, u"s1"_s, u"s2"_s, u"s3"_s,
                                      u"reponse"_s, u"demar"_s, u"quit"_s, u"valid"_s, u"aide"_s}));
    QVERIFY(Reponse()->text().isEmpty());

    // "^2" does not pass for "²". The refused text stays in the box for the pupil to correct.
    Taper(u"(3x+2)^2"_s);
    QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Modifiez votre réponse"_s});
    QCOMPARE(Reponse()->text(), u"(3x+2)^2"_s);

    // The order of the terms inside the square is free. The box must hold juste alone afterwards,
    // so Taper has to replace the previous answer, not add to it.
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

void TestPartie::deuxTermesEtEntreeNePresseRien() {
    Cliquer("demar");
    Cliquer("RB1");
    QCOMPARE(boites_->Pendant([&] {
        Cliquer("n3"); // 25x²
        Cliquer("n4"); // -1
    }),
             QStringList());
    // With RB1 the second pick completes the group, and the third slot stays empty.
    QCOMPARE(Cases(), (QStringList{u"25x²"_s, u"-1"_s, QString()}));
    QVERIFY(Bouton("valid")->isVisible());

    Taper(u"(5x+1)(5x-1)"_s);
    // The right answer is already typed, so a key that pressed "valid" would show up here as
    // "Bravo !". The click that follows also proves that Escape left the text alone.
    QCOMPARE(boites_->Pendant([&] {
        QTest::keyClick(Reponse(), Qt::Key_Return);
        QTest::keyClick(Reponse(), Qt::Key_Enter);
        QTest::keyClick(Reponse(), Qt::Key_Escape);
    }),
             QStringList());
    QCOMPARE(boites_->Pendant([&] { Cliquer("valid"); }), QStringList{u"Bravo !"_s});
}

void TestPartie::chaqueEtiquetteChoisitSonTerme_data() {
    QTest::addColumn<int>("i");
    // i is the index in the game's arrays, from 1; the row carries the object name, from 0.
    for (int i = 1; i <= 10; ++i)
        QTest::addRow("n%d", i - 1) << i;
}

void TestPartie::chaqueEtiquetteChoisitSonTerme() {
    QFETCH(int, i);
    Cliquer("demar");
    Cliquer("RB2");
    const QByteArray nom = "n" + QByteArray::number(i - 1);
    QCOMPARE(boites_->Pendant([&] { Cliquer(nom.constData()); }), QStringList());
    // One pick has moved the step to 2, and the term lies in choix3[1], the first place used.
    QCOMPARE(int(jeu::etape), 2);
    QVERIFY(jeu::choix3[1] == jeu::termes[static_cast<std::size_t>(i)]);
    QCOMPARE(Cases(), (QStringList{termesExemple[i - 1], QString(), QString()}));
    // Gathers every hidden label among the ten, so that a click hiding a second term fails as
    // well.
    QStringList cachees;
    for (int j = 1; j <= 10; ++j) {
        if (!jeu::etiquettes[j]->isVisible())
            cachees << jeu::etiquettes[j]->objectName();
    }
    QCOMPARE(cachees, QStringList{QString::fromLatin1(nom)});

    // An object that is none of the ten labels picks nothing.
    fenetre_->n0Click(Etiquette("s1"));
    // Called directly, because a click on a term label could pass neither s1 nor null. A step
    // still at 2 shows that neither call counted as a pick.
    fenetre_->n0Click(nullptr);
    QCOMPARE(int(jeu::etape), 2);
}

// A row holds the preparation, the operation, then the names that must appear and those that must
// vanish. The functions are only stored here; they run later, in the test, on the object handed to
// them.
void TestPartie::operationsMontrentLeursGroupes_data() {
    QTest::addColumn<std::function<void(TestPartie&)>>("avant");
    QTest::addColumn<std::function<void(TestPartie&)>>("operation");
    QTest::addColumn<QStringList>("montres");
    QTest::addColumn<QStringList>("caches");
    using F = std::function<void(TestPartie&)>;
    const F rien = [](TestPartie&) {};
    const F reponse = [](TestPartie& t) { t.fenetre_->MontrerReponse(true); };
    const F explication = [](TestPartie& t) { t.Cliquer("aide"); };
    QTest::newRow("MontrerReponse(true)")
        << rien << reponse << QStringList{u"Label2"_s, u"reponse"_s, u"valid"_s} << QStringList();
    // The group is first put on show, as hiding it would otherwise change nothing.
    QTest::newRow("MontrerReponse(false)")
        << reponse << F([](TestPartie& t) { t.fenetre_->MontrerReponse(false); }) << QStringList()
        << QStringList{u"Label2"_s, u"reponse"_s, u"valid"_s};
    QTest::newRow("MontrerQuestion(true)")
        << rien << F([](TestPartie& t) { t.fenetre_->MontrerQuestion(true); })
        << QStringList{u"Label1"_s, u"RB1"_s, u"RB2"_s} << QStringList();
    QTest::newRow("Explication") << rien << explication << QStringList{u"Memo"_s, u"ferm"_s}
                                 << QStringList();
    QTest::newRow("Fermer") << explication << F([](TestPartie& t) { t.Cliquer("ferm"); })
                            << QStringList() << QStringList{u"Memo"_s, u"ferm"_s};
    // CacherTerme counts from 1: 8 hides n7 and 3 hides n2. The row below names n2 first, because
    // names come in the order of Visibles(), not of the picks.
    const F deuxPris = [](TestPartie& t) {
        t.fenetre_->CacherTerme(8);
        t.fenetre_->CacherTerme(3);
    };
    QTest::newRow("MontrerTermes(true) after two picks")
        << deuxPris << F([](TestPartie& t) { t.fenetre_->MontrerTermes(true); })
        << QStringList{u"n2"_s, u"n7"_s} << QStringList();
    // n0 is hidden beforehand, so it is not among the names that vanish.
    QTest::newRow("MontrerTermes(false) with one hidden")
        << F([](TestPartie& t) { t.fenetre_->CacherTerme(1); })
        << F([](TestPartie& t) { t.fenetre_->MontrerTermes(false); }) << QStringList()
        << QStringList{u"n1"_s, u"n2"_s, u"n3"_s, u"n4"_s, u"n5"_s,
                       u"n6"_s, u"n7"_s, u"n8"_s, u"n9"_s};
    // Both lists are empty: writing or clearing texts must neither show nor hide a control. The
    // byte \xB2 is "²" in Windows-1252.
    QTest::newRow("texts change no visibility") << rien << F([](TestPartie& t) {
        t.fenetre_->EcrireTerme(4, "-144x\xB2");
        t.fenetre_->EcrireCase(3, "9");
        t.fenetre_->EffacerReponse();
        t.fenetre_->Decocher2();
    }) << QStringList() << QStringList();
}

// Each operation shows or hides its group, and nothing else.
void TestPartie::operationsMontrentLeursGroupes() {
    QFETCH(std::function<void(TestPartie&)>, avant);
    QFETCH(std::function<void(TestPartie&)>, operation);
    QFETCH(QStringList, montres);
    QFETCH(QStringList, caches);
    avant(*this);
    // Taken after the preparation, so that only the operation's own effect is measured.
    const QStringList visiblesAvant = Visibles();
    operation(*this);
    const QStringList visibles = Visibles();
    QStringList venus;
    QStringList partis;
    for (const QString& nom : visibles) {
        if (!visiblesAvant.contains(nom))
            venus << nom;
    }
    for (const QString& nom : visiblesAvant) {
        if (!visibles.contains(nom))
            partis << nom;
    }
    // Equality is strict on content and order: one extra control, or names listed in another order
    // than that of Visibles(), fails the row.
    QCOMPARE(venus, montres);
    QCOMPARE(partis, caches);
}

void TestPartie::explicationIndependanteDuJeu() {
    Cliquer("aide");
    QVERIFY(Memo()->isVisible() && Bouton("ferm")->isVisible());
    // A second click on "aide" must not close the explanation; it is no toggle.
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
    // The click near the top left put the cursor there; typing has to start from the end for the
    // check on the ending to hold.
    Memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(Memo(), u"essai"_s);
    QTest::keyClick(Memo(), Qt::Key_Return);
    QTest::keyClicks(Memo(), u"fin"_s);
    QTest::keyClick(Memo(), Qt::Key_Tab);
    QVERIFY(fenetre_->focusWidget() != Memo());
    const QString edite = Memo()->toPlainText();
    // The first line break belongs to the explanation, the second comes from Return. No tab
    // follows "fin", as Tab only moved the focus.
    QVERIFY(edite.endsWith(u"Bonne chance !\nessai\nfin"_s));

    // "Fermer" lies over the box's lower-right corner and takes the click there.
    Cliquer("ferm");
    QVERIFY(!Memo()->isVisible() && !Bouton("ferm")->isVisible());
    Cliquer("demar");
    QVERIFY(!Memo()->isVisible());
    Cliquer("aide");
    // The pupil's text outlives closing, a new list and reopening.
    QCOMPARE(Memo()->toPlainText(), edite);
}

void TestPartie::fermetureDansToutEtat_data() {
    QTest::addColumn<std::function<void(TestPartie&)>>("etat");
    QTest::addColumn<bool>("parLeCadre");
    using F = std::function<void(TestPartie&)>;
    // Each state gives two rows, one closed by "quit" and one by the window frame: four states,
    // eight rows.
    const std::vector<std::pair<const char*, F>> etats = {
        {"at start", [](TestPartie&) {}},
        {"during a selection",
         [](TestPartie& t) {
             t.Cliquer("demar");
             t.Cliquer("RB2");
             t.Cliquer("n0");
         }},
        {"with an answer typed",
         [](TestPartie& t) {
             t.Cliquer("demar");
             t.Cliquer("RB1");
             t.Cliquer("n3");
             t.Cliquer("n4");
             t.Taper(u"(5x+1)"_s);
         }},
        {"with the explanation open", [](TestPartie& t) { t.Cliquer("aide"); }},
    };
    for (const auto& [nom, etat] : etats) {
        QTest::addRow("Quitter, %s", nom) << etat << false;
        QTest::addRow("frame, %s", nom) << etat << true;
    }
}

void TestPartie::fermetureDansToutEtat() {
    QFETCH(std::function<void(TestPartie&)>, etat);
    QFETCH(bool, parLeCadre);
    etat(*this);
    // A check that fails inside a helper only leaves that helper; this stops the test before it
    // enters the event loop from a wrong state.
    QVERIFY(!QTest::currentTestFailed());

    // The program ends when its event loop does: closing the window must end it,
    // with no question asked.
    QTimer::singleShot(0, fenetre_, [this, parLeCadre] {
        // Runs on the first turns of the loop started below; exec() blocks, so the closing has to
        // be queued before it.
        if (parLeCadre)
            fenetre_->windowHandle()->close();
        else
            Cliquer("quit");
        // A window still open would leave the loop running: end it as a failure.
        if (fenetre_->isVisible())
            QCoreApplication::exit(1);
    });
    // The loop must end by itself with 0; 1 comes from the fallback above. A failure here leaves
    // only the lambda, and the checks below still run.
    const QStringList messages = boites_->Pendant([] { QCOMPARE(QApplication::exec(), 0); });
    QCOMPARE(messages, QStringList());
    QVERIFY(!fenetre_->isVisible());
}

// The test class is declared in a .cpp file, so its moc file has to be included after it, below.
FENETRE_TEST_MAIN(TestPartie)
#include "test_partie.moc"
