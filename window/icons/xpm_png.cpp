// Writes an XPM icon of the sources as PNG, for the installed program.
#include <QImage>

int main(int argc, char* argv[]) {
    if (argc != 3)
        return 2;
    const QImage image(QString::fromLocal8Bit(argv[1]), "XPM");
    return !image.isNull() && image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
