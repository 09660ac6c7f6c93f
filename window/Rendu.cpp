// The end of each event on the main window, as the display layer returns it:
// what is shown and hidden, what assistive technologies are told, and where
// the focus goes.
#include "Tfm.h"

#include "display/Touches.h"
#include "window/conversion/Conversion.h"

#include <QPlainTextEdit>

namespace jeu {

std::string Tfm::NomDuFocus() const {
    const QWidget* focus = focusWidget();
    if (focus == nullptr || focus->parentWidget() != Client())
        return {};
    return focus->objectName().toStdString();
}

void Tfm::Rendre(const disposition::FinEvenement& fin) {
    if (!fin.montrer.empty())
        MontrerGroupe(fin.montrer, true);
    if (!fin.cacher.empty())
        MontrerGroupe(fin.cacher, false);
    // The new names first, so that a term label the focus lands on is read with
    // its new place in the group.
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if ((fin.renommes >> i & 1U) != 0)
            etiquettes[i]->setAccessibleName(EnUnicode(suivi_.NomTerme(i)));
    }
    const QString annonce = fin.lire != nullptr ? Trouver<QPlainTextEdit>(fin.lire)->toPlainText()
                                                : EnUnicode(fin.annonce);
    QWidget* cible = fin.focus.empty() ? nullptr : Trouver<QWidget>(fin.focus.c_str());
    // After a box, once this window is active again.
    if (fin.boite)
        annonceur_.DireApresBoite(cible != nullptr ? cible : focusWidget(), annonce);
    else if (cible != nullptr)
        annonceur_.DireEnFocalisant(cible, annonce);
    else
        annonceur_.Dire(annonce);
    RangerTermes();
    if (fin.fermer)
        close();
}

void Tfm::RangerTermes() {
    // The window's focus child, even while a message box has left the window
    // inactive: the label it lands back on keeps the terms' Tab stop.
    std::uint8_t focalise = 0;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (etiquettes[i] != nullptr && etiquettes[i] == focusWidget())
            focalise = i;
    }
    const std::uint8_t arret = disposition::ArretDuGroupe(suivi_.Etat(), focalise);
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (etiquettes[i] != nullptr)
            etiquettes[i]->setFocusPolicy(i == arret ? Qt::TabFocus : Qt::NoFocus);
    }
}

} // namespace jeu
