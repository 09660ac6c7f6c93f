#include "Programme.h"

#include "Accessibilite.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace jeu {

namespace {

#include "window/icons/programme.xpm"

} // namespace

void PreparerProgramme() {
    static const bool accessible = [] {
        QAccessible::installFactory(&TermeAccessible::Fabrique);
        return true;
    }();
    Q_UNUSED(accessible);
    QApplication::setWindowIcon(QIcon(QPixmap(programme_xpm)));
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.exercices.factorisation"));
}

} // namespace jeu
