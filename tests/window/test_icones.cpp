// The program icon drawn as SVG, as the build renders it at each size, keeps
// the design of the 32 x 32 pixel icon: brought down to 32 x 32, the black
// square in the middle carries the figure three where the pixel icon has it,
// and the wash around it keeps its colours.
#include <QImage>
#include <QTest>

#include <cmath>

namespace {

double Ecart(QRgb a, QRgb b) {
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

} // namespace

class TestIcones : public QObject {
    Q_OBJECT

private slots:
    void ressemblePixels_data() {
        QTest::addColumn<int>("taille");
        for (int taille : {FACTORISATION_TAILLES_RENDUES})
            QTest::addRow("%d", taille) << taille;
    }

    void ressemblePixels() {
        QFETCH(int, taille);
        const QImage pixels(QStringLiteral(ICONE_PIXELS), "XPM");
        const QImage rendue(
            QStringLiteral(ICONES_RENDUES "/%1/" FACTORISATION_ID ".png").arg(taille));
        QVERIFY(!pixels.isNull());
        QVERIFY(!rendue.isNull());
        QCOMPARE(rendue.size(), QSize(taille, taille));
        const QImage reduite = rendue.convertToFormat(QImage::Format_RGB32)
                                   .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        // The square: black and cyan, where a pixel that goes from one to the
        // other is 441 apart and a smoothed stroke edge about half of that. The
        // drawing differs in 1 to 3 pixels, the three moved by one in over 20.
        int differents = 0;
        for (int y = 8; y < 24; ++y)
            for (int x = 8; x < 24; ++x)
                differents += Ecart(reduite.pixel(x, y), pixels.pixel(x, y)) > 250;
        QVERIFY2(differents <= 8,
                 qPrintable(QStringLiteral("%1 pixels of the square differ").arg(differents)));

        // The wash, by blocks of 4 x 4 pixels around the square: the pixel icon
        // has bands of flat colour where the drawing blends them, which leaves
        // the two about 30 apart; the wash turned the other way is over 200.
        const QImage blocsPixels =
            pixels.scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage blocsRendue =
            reduite.scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double lavis = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (x < 2 || x >= 6 || y < 2 || y >= 6)
                    lavis += Ecart(blocsRendue.pixel(x, y), blocsPixels.pixel(x, y));
        lavis /= 8 * 8 - 4 * 4;
        QVERIFY2(lavis < 60, qPrintable(QStringLiteral("the wash is %1 apart").arg(lavis)));
    }
};

QTEST_APPLESS_MAIN(TestIcones)
#include "test_icones.moc"
