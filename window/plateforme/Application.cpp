#include "Application.h"

#include "Affichage.h"
#include "Controles.h"
#include "Forme.h"
#include "Message.h"

#include "display/Titre.h"

#include <QAccessible>

namespace plateforme {

namespace {

Application* unique = nullptr;

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(VeillerAffichage(argc, argv), argv) {
    FinVeilleAffichage();
    unique = this;
    const QString fichier = applicationFilePath();
    titre_ = TitreDepuisFichier(fichier.isEmpty() && argc > 0 ? QString::fromLocal8Bit(argv[0])
                                                              : fichier);

    QAccessible::installFactory(&BoutonRadioAccessible::Fabrique);
    QAccessible::installFactory(&GroupeChoixAccessible::Fabrique);
    QAccessible::installFactory(&BoiteMessageAccessible);
    QAccessible::installFactory(&ChampTexteAccessible::Fabrique);
}

Application::~Application() {
    formes_.clear();
    QAccessible::removeFactory(&ChampTexteAccessible::Fabrique);
    QAccessible::removeFactory(&BoiteMessageAccessible);
    QAccessible::removeFactory(&GroupeChoixAccessible::Fabrique);
    QAccessible::removeFactory(&BoutonRadioAccessible::Fabrique);
    unique = nullptr;
}

QString Application::TitreDepuisFichier(const QString& chemin) {
    return QString::fromStdString(jeu::disposition::TitreDepuisFichier(chemin.toStdString()));
}

int Application::Run() {
    if (!formes_.empty())
        formes_.front()->showMaximized();
    return exec();
}

Application* application() {
    return unique;
}

} // namespace plateforme
