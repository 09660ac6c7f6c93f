#include "Fenetre.h"

#include "display/Disposition.h"
#include "window/conversion/Conversion.h"

#include <QClipboard>

using namespace Qt::StringLiterals;

// The answer box: answers the game cannot read, and pastes of megabytes.
class TestReponse : public EssaiFenetre {
    Q_OBJECT

private slots:
    void reponseHorsJeuRefusee_data();
    void reponseHorsJeuRefusee();
    void collerPlusieursMegaoctets();
};

void TestReponse::reponseHorsJeuRefusee_data() {
    QTest::addColumn<QString>("reponse");
    QTest::newRow("subscript two") << u"(3x+2)\u2082"_s;
    QTest::newRow("superscript two of another block") << u"(3x+2)\u2072"_s;
    QTest::newRow("accepted, then an emoji") << u"(3x+2)²\U0001F600"_s;
    QTest::newRow("accepted, then a lone surrogate") << u"(3x+2)²"_s + QChar(0xD800);
    QTest::newRow("accepted, then U+FFFD") << u"(3x+2)²\uFFFD"_s;
    QTest::newRow("fullwidth digit") << u"(3x+\uFF12)²"_s;
    QTest::newRow("C1 control in place of the square") << u"(3x+2)\u0082"_s;
}

void TestReponse::reponseHorsJeuRefusee() {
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

void TestReponse::collerPlusieursMegaoctets() {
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

FENETRE_TEST_MAIN(TestReponse)
#include "test_reponse.moc"
