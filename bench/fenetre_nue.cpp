// The floor of the start-up measure: a bare Qt Widgets window, shown maximised.
// Started as "fenetre_nue texte", the window also shows one line of text, and
// so pays the toolkit's font set-up, as any window with text does.
#include "Affichee.h"

#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle("QUADRAMO");
    if (argc > 1 && std::strcmp(argv[1], "texte") == 0)
        (new QLabel(QStringLiteral("Termes sélectionnés :"), &fenetre))->move(544, 264);
    fenetre.showMaximized();
    SignalerAffichage();
    return application.exec();
}
