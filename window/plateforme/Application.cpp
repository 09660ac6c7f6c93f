#include "Application.h"

#include "Affichage.h"
#include "Controles.h"
#include "Forme.h"

#include <QAccessible>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

namespace plateforme {

namespace {

#include "window/icons/programme.xpm"

Application* unique = nullptr;

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(VeillerAffichage(argc, argv), argv) {
    FinVeilleAffichage();
    unique = this;
    const QString fichier = applicationFilePath();
    titre_ = TitreDepuisFichier(fichier.isEmpty() && argc > 0 ? QString::fromLocal8Bit(argv[0])
                                                              : fichier);

    setWindowIcon(QIcon(QPixmap(programme_xpm)));
    setDesktopFileName(QStringLiteral("fr.exercices.factorisation"));
    QAccessible::installFactory(&EtiquetteAccessible::Fabrique);
}

Application::~Application() {
    formes_.clear();
    QAccessible::removeFactory(&EtiquetteAccessible::Fabrique);
    unique = nullptr;
}

QString Application::TitreDepuisFichier(const QString& chemin) {
    QString nom = QFileInfo(chemin).fileName();
    const qsizetype point = nom.indexOf(QLatin1Char('.'));
    if (point >= 0)
        nom.truncate(point);
    if (nom.isEmpty())
        return nom;
    const qsizetype premier = (nom.size() > 1 && nom[0].isHighSurrogate()) ? 2 : 1;
    return nom.left(premier) + nom.mid(premier).toLower();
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
