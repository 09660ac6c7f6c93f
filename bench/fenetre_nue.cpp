// The floor of the start-up measures: a bare Qt Widgets window, shown maximised.
// Started as "fenetre_nue texte", the window is one line of text, and so pays
// the toolkit's font set-up before it is first drawn, as any window with text
// does. It reports once on show and ends, unless started with "reste" as well.
#include "Affichee.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

bool Avec(int argc, char** argv, const char* mot) {
    return std::any_of(argv + 1, argv + argc,
                       [mot](const char* a) { return std::strcmp(a, mot) == 0; });
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    std::unique_ptr<QWidget> fenetre;
    if (Avec(argc, argv, "texte"))
        fenetre = std::make_unique<QLabel>(QStringLiteral("Termes sélectionnés :"));
    else
        fenetre = std::make_unique<QWidget>();
    fenetre->setWindowTitle("QUADRAMO");
    fenetre->resize(1032, 746);
    fenetre->showMaximized();
    if (!Avec(argc, argv, "reste"))
        SignalerAffichage();
    return application.exec();
}
