// The end of each event on the main window, drawn as the game returns it: what
// is shown and hidden, what assistive technologies are told, and where the
// focus goes.
#include "Tfm.h"

#include "window/conversion/Conversion.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>

namespace jeu {

std::string Tfm::NomDuFocus() const {
    const QWidget* focus = focusWidget();
    if (focus == nullptr || focus->parentWidget() != Client())
        return {};
    return focus->objectName().toStdString();
}

void Tfm::Rendre(const disposition::FinEvenement& fin) {
    // A key of the box closes it.
    if (fin.fermerBoite) {
        if (auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            boite->accept();
    }
    if (fin.attente)
        return;
    if (!fin.montrer.empty())
        MontrerGroupe(fin.montrer, true);
    if (!fin.cacher.empty())
        MontrerGroupe(fin.cacher, false);
    // The names first, so that a term label the focus lands on is read with
    // its new place in the group.
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if ((fin.renommes >> i & 1U) != 0)
            etiquettes[i]->setAccessibleName(EnUnicode(fin.noms[i]));
    }
    for (std::uint8_t k = 1; k <= 3; ++k) {
        if ((fin.casesRenommees >> k & 1U) != 0)
            Case(k)->setAccessibleName(EnUnicode(fin.nomsCases[k]));
    }
    RangerTermes(fin.arret);
    if (fin.description && reponse != nullptr)
        annonceur_.DefinirDescription(reponse, EnUnicode(*fin.description));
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
    if (fin.fermer)
        close();
}

void Tfm::RangerTermes(std::uint8_t arret) {
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if (etiquettes[i] != nullptr)
            etiquettes[i]->setFocusPolicy(i == arret ? Qt::TabFocus : Qt::NoFocus);
    }
}

} // namespace jeu
