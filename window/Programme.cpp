#include "Programme.h"

#include "display/Titre.h"
#include "window/plateforme/Application.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace jeu {

namespace {

#include "window/icons/programme.xpm"

} // namespace

void PreparerProgramme() {
    QApplication::setWindowIcon(QIcon(QPixmap(programme_xpm)));
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.exercices.factorisation"));
    // The message boxes are titled from the program file's name, by the rule
    // that the web page follows too; from the name it was started by where the
    // system does not give the file.
    if (plateforme::Application* application = plateforme::application()) {
        QString fichier = QCoreApplication::applicationFilePath();
        if (fichier.isEmpty())
            fichier = QCoreApplication::arguments().value(0);
        application->DefinirTitre(
            QString::fromStdString(disposition::TitreDepuisFichier(fichier.toStdString())));
    }
}

} // namespace jeu
