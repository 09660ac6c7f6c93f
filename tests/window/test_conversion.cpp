/*
 * Checks the two conversions between Windows-1252 bytes and Unicode text against each other and
 * against fixed examples. Table-driven tests first pin one direction each, then two exhaustive
 * loops cover every byte and every 16-bit code unit. Bytes without a character read as U+FFFD, and
 * characters outside the set are written as one substitute byte, which the tables spell 0x81.
 */
#include "window/conversion/Conversion.h"

#include <QTest>

#include <string>

using namespace Qt::StringLiterals;

class TestConversion : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data before its namesake, which then runs once per row.
    void versUnicode_data();
    void versUnicode();
    void versWindows1252_data();
    void versWindows1252();
    void allerRetourDesOctetsDefinis();
    void seulsLesCaracteresHorsJeuDonnentLOctetIntraduisible();
};

void TestConversion::versUnicode_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("texte");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("square") << QByteArray("-4x\xB2") << u"-4x\u00B2"_s;
    QTest::newRow("accents") << QByteArray("D\xE9marrer \xE0 \xEAtre") << u"Démarrer à être"_s;
    QTest::newRow("euro 0x80") << QByteArray("\x80") << u"\u20AC"_s;
    QTest::newRow("0x8C, 0x9C") << QByteArray("\x8C\x9C") << u"\u0152\u0153"_s;
    QTest::newRow("0x9F") << QByteArray("\x9F") << u"\u0178"_s;
    QTest::newRow("quotes 0x91-0x94")
        << QByteArray("\x91\x92\x93\x94") << u"\u2018\u2019\u201C\u201D"_s;
    // Each undefined byte gives its own U+FFFD, so the text keeps the length of the input.
    QTest::newRow("undefined bytes")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"_s;
    QTest::newRow("0xA0, 0xFF") << QByteArray("\xA0\xFF") << u"\u00A0\u00FF"_s;
    // The explicit length 3 keeps what follows the nul; a plain C string would stop after "a".
    QTest::newRow("nul byte") << QByteArray("a\0b", 3) << QString(u"a\0b"_s);
}

void TestConversion::versUnicode() {
    QFETCH(QByteArray, octets);
    QFETCH(QString, texte);
    QCOMPARE(jeu::EnUnicode(std::string_view(octets.constData(), octets.size())), texte);
}

void TestConversion::versWindows1252_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("answer") << u"(2x-3)\u00B2"_s << QByteArray("(2x-3)\xB2");
    QTest::newRow("accents") << u"réponse"_s << QByteArray("r\xE9ponse");
    QTest::newRow("euro, oe, Z caron") << u"\u20AC\u0153\u017D"_s << QByteArray("\x80\x9C\x8E");
    QTest::newRow("dash, ellipsis") << u"\u2013\u2026"_s << QByteArray("\x96\x85");
    QTest::newRow("outside: A macron") << u"x\u0100"_s << QByteArray("x\x81");
    QTest::newRow("outside: C1 U+0081") << u"\u0081"_s << QByteArray("\x81");
    // 0x81 and not 0x9F: a C1 control is not passed through as the byte of the same number.
    QTest::newRow("outside: C1 U+009F") << u"\u009F"_s << QByteArray("\x81");
    QTest::newRow("outside: U+FFFD") << u"\uFFFD"_s << QByteArray("\x81");
    QTest::newRow("outside: subscript two") << u"(x+1)\u2082"_s << QByteArray("(x+1)\x81");
    // The emoji takes two QChars but gives one byte, so four units become three bytes.
    QTest::newRow("surrogate pair: one byte") << u"a\U0001F600-"_s << QByteArray("a\x81-");
    // An unpaired high surrogate must not swallow the "-" after it.
    QTest::newRow("lone high surrogate")
        << QString(u"a"_s + QChar(0xD83D) + u"-"_s) << QByteArray("a\x81-");
    QTest::newRow("lone low surrogate at the end")
        << QString(u"a"_s + QChar(0xDE00)) << QByteArray("a\x81");
    QTest::newRow("two high surrogates")
        << QString(QChar(0xD83D)) + QChar(0xD83D) << QByteArray("\x81\x81");
    // In this order the two halves form no pair, so each gets its own byte.
    QTest::newRow("low then high")
        << QString(QChar(0xDE00)) + QChar(0xD83D) << QByteArray("\x81\x81");
    QTest::newRow("nul") << QString(QChar(0)) << QByteArray("\0", 1);
}

void TestConversion::versWindows1252() {
    QFETCH(QString, texte);
    QFETCH(QByteArray, octets);
    const std::string resultat = jeu::EnWindows1252(texte);
    QCOMPARE(QByteArray(resultat.data(), static_cast<qsizetype>(resultat.size())), octets);
}

void TestConversion::allerRetourDesOctetsDefinis() {
    int definis = 0;
    for (int octet = 0; octet < 256; ++octet) {
        const std::string un(1, static_cast<char>(octet));
        const QString texte = jeu::EnUnicode(un);
        QCOMPARE(texte.size(), 1);
        // Undefined bytes cannot make the round trip: 0x8D reads as U+FFFD, which is written back
        // as 0x81.
        if (texte[0] == QChar(0xFFFD))
            continue;
        ++definis;
        QCOMPARE(jeu::EnWindows1252(texte), un);
    }
    // 256 bytes less the five undefined ones; without this count, a conversion giving U+FFFD too
    // often would pass unnoticed.
    QCOMPARE(definis, 251);
}

// Every code point of the plane goes to its own byte when the set holds it and
// to the byte no answer contains otherwise.
void TestConversion::seulsLesCaracteresHorsJeuDonnentLOctetIntraduisible() {
    QString jeuEntier;
    for (int octet = 0; octet < 256; ++octet)
        jeuEntier += jeu::EnUnicode(std::string(1, static_cast<char>(octet)));
    // The counter is wider than 16 bits so that it can reach 0x10000 and end the loop.
    for (char32_t point = 0; point < 0x10000; ++point) {
        const QChar c(static_cast<char16_t>(point));
        const std::string octets = jeu::EnWindows1252(QStringView(&c, 1));
        QCOMPARE(octets.size(), std::size_t{1});
        // The undefined bytes put U+FFFD into jeuEntier, so it has to be ruled out by hand.
        const bool dansLeJeu = c != QChar(0xFFFD) && jeuEntier.contains(c);
        // Equality is the failure: either a character of the set got the substitute byte, or one
        // outside it got another byte.
        if ((octets[0] == jeu::octetIntraduisible) == dansLeJeu)
            QFAIL(qPrintable(u"U+%1"_s.arg(static_cast<uint>(point), 4, 16, QChar(u'0'))));
    }
}

QTEST_GUILESS_MAIN(TestConversion)
#include "test_conversion.moc"
