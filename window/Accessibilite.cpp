#include "Accessibilite.h"

#include "display/Disposition.h"
#include "display/Parole.h"
#include "window/conversion/Conversion.h"
#include "window/plateforme/Forme.h"

#include <QApplication>
#include <QPointer>

namespace jeu {

TermeAccessible::TermeAccessible(plateforme::Etiquette* etiquette, std::uint8_t numero)
    : QAccessibleWidget(etiquette, QAccessible::StaticText), numero_(numero) {}

plateforme::Etiquette* TermeAccessible::etiquette() const {
    return static_cast<plateforme::Etiquette*>(widget());
}

bool TermeAccessible::bouton() const {
    return numero_ != 0 && !widget()->accessibleName().isEmpty() &&
           !etiquette()->Caption().isEmpty();
}

QAccessible::Role TermeAccessible::role() const {
    return bouton() ? QAccessible::Button : QAccessible::StaticText;
}

QAccessible::State TermeAccessible::state() const {
    QAccessible::State etat = QAccessibleWidget::state();
    // A term label with no term is not there for a screen reader, nothing to
    // press nor to name.
    if (numero_ != 0 && !bouton())
        etat.invisible = true;
    return etat;
}

QString TermeAccessible::text(QAccessible::Text quoi) const {
    // A term label in the group of the terms has the name the display layer
    // gives it at the end of each event, with its key and its place there.
    if (quoi == QAccessible::Name && (numero_ == 0 || !bouton()))
        return EnUnicode(disposition::NomParle(EnWindows1252(etiquette()->Caption())));
    return QAccessibleWidget::text(quoi);
}

QStringList TermeAccessible::actionNames() const {
    if (!bouton())
        return QAccessibleWidget::actionNames();
    return {QAccessibleActionInterface::pressAction()};
}

void TermeAccessible::doAction(const QString& action) {
    if (!bouton() || action != QAccessibleActionInterface::pressAction())
        return;
    // A press reaches the label as a click would: not while it is hidden, nor
    // while a message box holds the window. The click runs once the assistive
    // technology has had its answer, since it may open a message box.
    QPointer<plateforme::Etiquette> cible = etiquette();
    QMetaObject::invokeMethod(
        cible,
        [cible] {
            if (cible && cible->isVisible() && cible->isEnabled() &&
                QApplication::activeModalWidget() == nullptr)
                cible->Cliquer();
        },
        Qt::QueuedConnection);
}

void TermeAccessible::TermeEcrit(plateforme::Etiquette* etiquette, bool vide) {
    // As for a label that is shown or hidden; a hidden one says so as it shows.
    if (vide == etiquette->Caption().isEmpty() || !etiquette->isVisible())
        return;
    QAccessibleEvent evenement(etiquette, vide ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&evenement);
}

QAccessibleInterface* TermeAccessible::Fabrique(const QString& classe, QObject* objet) {
    if (classe != QLatin1String(plateforme::Etiquette::staticMetaObject.className()))
        return nullptr;
    auto* etiquette = qobject_cast<plateforme::Etiquette*>(objet);
    if (etiquette == nullptr)
        return nullptr;
    // The layout's labels lie on the client area of a window.
    const auto* forme = dynamic_cast<const plateforme::Forme*>(etiquette->window());
    if (forme == nullptr || etiquette->parentWidget() != forme->Client())
        return nullptr;
    const QByteArray nom = etiquette->objectName().toLatin1();
    for (const disposition::Controle& c : disposition::controles) {
        if (nom != c.nom || c.genre != disposition::Genre::Label ||
            c.police != disposition::Police::Termes)
            continue;
        const std::uint8_t numero =
            c.clic == disposition::Clic::n0Click ? disposition::NumeroEtiquette(c.nom) : 0;
        return new TermeAccessible(etiquette, numero);
    }
    return nullptr;
}

} // namespace jeu
