#include "Fenetre.h"

#include <QKeyEvent>
#include <QSignalSpy>

#include <array>

using namespace Qt::StringLiterals;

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

// Playing with the keyboard: Tab, Space and Enter on the controls, and the keys
// that pick the terms, by their character or by their place.
class TestTouches : public EssaiFenetre {
    Q_OBJECT

private slots:
    void exerciceAuClavier();
    void toucheChiffre_data();
    void toucheChiffre();
    void touchesParLeurPlace_data();
    void touchesParLeurPlace();
    void touchesParLeurPlaceDansUnTexte();
    void entreeTenue_data();
    void entreeTenue();
    void toucheTenueDansLaBoite();

private:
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
};

// A whole exercise with the keyboard alone, from "Démarrer" to "Bravo !".
void TestTouches::exerciceAuClavier() {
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

void TestTouches::toucheChiffre_data() {
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<QString>("pris");
    QTest::newRow("1") << int(Qt::Key_1) << int(Qt::NoModifier) << termesExemple[0];
    QTest::newRow("9") << int(Qt::Key_9) << int(Qt::NoModifier) << termesExemple[8];
    QTest::newRow("0 is the tenth") << int(Qt::Key_0) << int(Qt::NoModifier) << termesExemple[9];
    QTest::newRow("keypad 4") << int(Qt::Key_4) << int(Qt::KeypadModifier) << termesExemple[3];
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << QString();
    QTest::newRow("Alt+1") << int(Qt::Key_1) << int(Qt::AltModifier) << QString();
    QTest::newRow("Meta+1") << int(Qt::Key_1) << int(Qt::MetaModifier) << QString();
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << QString();
}

// From any control but a text box, a digit picks its term.
void TestTouches::toucheChiffre() {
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

void TestTouches::touchesParLeurPlace_data() {
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("pris");
    // Every place, as a French keyboard reports it: the XKB keycode (the Linux
    // input code plus 8), the key and the text of the top row without Shift,
    // and of the keypad without Num Lock, which types nothing there.
    struct Frappe {
        const char* nom;
        int place;
        Qt::Key touche;
        const char* texte; // UTF-8
        int terme;
    };
    // clang-format off
    constexpr std::array<Frappe, 20> frappes{{
        {"Digit1 &", 10, Qt::Key_Ampersand, "&", 1},
        {"Digit2 é", 11, Qt::Key_Eacute, "é", 2},
        {"Digit3 \"", 12, Qt::Key_QuoteDbl, "\"", 3},
        {"Digit4 '", 13, Qt::Key_Apostrophe, "'", 4},
        {"Digit5 (", 14, Qt::Key_ParenLeft, "(", 5},
        {"Digit6 -", 15, Qt::Key_Minus, "-", 6},
        {"Digit7 è", 16, Qt::Key_Egrave, "è", 7},
        {"Digit8 _", 17, Qt::Key_Underscore, "_", 8},
        {"Digit9 ç", 18, Qt::Key_Ccedilla, "ç", 9},
        {"Digit0 à is the tenth", 19, Qt::Key_Agrave, "à", 10},
        {"Numpad7 home", 79, Qt::Key_Home, "", 7},
        {"Numpad8 up", 80, Qt::Key_Up, "", 8},
        {"Numpad9 page up", 81, Qt::Key_PageUp, "", 9},
        {"Numpad4 left", 83, Qt::Key_Left, "", 4},
        {"Numpad5 clear", 84, Qt::Key_Clear, "", 5},
        {"Numpad6 right", 85, Qt::Key_Right, "", 6},
        {"Numpad1 end", 87, Qt::Key_End, "", 1},
        {"Numpad2 down", 88, Qt::Key_Down, "", 2},
        {"Numpad3 page down", 89, Qt::Key_PageDown, "", 3},
        {"Numpad0 insert", 90, Qt::Key_Insert, "", 10},
    }};
    // clang-format on
    for (const Frappe& f : frappes) {
        const bool pave = f.place >= 79;
        QTest::newRow(f.nom) << int(f.touche) << int(pave ? Qt::KeypadModifier : Qt::NoModifier)
                             << f.place << QString::fromUtf8(f.texte) << termesExemple[f.terme - 1];
    }
    // With Shift, the top row types its digit; with any other modifier, it is
    // no term's key.
    QTest::newRow("Shift+&") << int(Qt::Key_1) << int(Qt::ShiftModifier) << 10 << u"1"_s
                             << termesExemple[0];
    QTest::newRow("Ctrl+&") << int(Qt::Key_Ampersand) << int(Qt::ControlModifier) << 10 << u"&"_s
                            << QString();
    QTest::newRow("Alt+&") << int(Qt::Key_Ampersand) << int(Qt::AltModifier) << 10 << u"&"_s
                           << QString();
    QTest::newRow("Meta+&") << int(Qt::Key_Ampersand) << int(Qt::MetaModifier) << 10 << u"&"_s
                            << QString();
    QTest::newRow("Ctrl+keypad 3")
        << int(Qt::Key_PageDown) << int(Qt::KeypadModifier | Qt::ControlModifier) << 89 << QString()
        << QString();
}

// Wherever the layout puts its characters, the keys of the top row and of the
// keypad pick the terms.
void TestTouches::touchesParLeurPlace() {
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
void TestTouches::touchesParLeurPlaceDansUnTexte() {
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

void TestTouches::entreeTenue_data() {
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::newRow("Enter on Explication")
        << u"aide"_s << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter on Démarrer")
        << u"demar"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Enter presses the focused button, the keypad's too; a held Enter presses it
// once: its repeats press nothing ("Démarrer" draws one list, not three).
void TestTouches::entreeTenue() {
    QFETCH(QString, bouton);
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QAbstractButton* cible = Bouton(qPrintable(bouton));
    cible->setFocus();
    QCOMPARE(fenetre_->focusWidget(), cible);
    const std::size_t tirees = hasard_->Tirees();
    const auto quelles = Qt::KeyboardModifiers(modificateurs);
    QTest::keyPress(cible, Qt::Key(touche), quelles);
    for (int i = 0; i < 2; ++i) {
        QKeyEvent repetition(QEvent::KeyPress, touche, quelles, u"\r"_s, true);
        QApplication::sendEvent(cible, &repetition);
    }
    QTest::keyRelease(cible, Qt::Key(touche), quelles);
    if (bouton == u"aide"_s)
        QVERIFY(Memo()->isVisible());
    else
        QCOMPARE(hasard_->Tirees() - tirees, jeu::essai::TiragesExemple().size());
}

// A held Enter that opened a box neither closes it by its repeats nor leaves
// it by Tab; the box is closed by what the pupil does next.
void TestTouches::toucheTenueDansLaBoite() {
    Cliquer("demar");
    Bouton("demar")->setFocus();
    bool ouverte = false;
    boites_->AuProchain([&](plateforme::BoiteMessage* boite) {
        QWidget* ok = boite->focusWidget();
        for (const int touche : {int(Qt::Key_Return), int(Qt::Key_Tab)}) {
            QKeyEvent repetition(QEvent::KeyPress, touche, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(ok, &repetition);
        }
        ouverte = boite->isVisible() && boite->focusWidget() == ok;
    });
    // A term's key with no choice ticked.
    QCOMPARE(boites_->Pendant([&] { QTest::keyClick(fenetre_->focusWidget(), Qt::Key_5); }).size(),
             1);
    QVERIFY(ouverte);
}

FENETRE_TEST_MAIN(TestTouches)
#include "test_touches.moc"
