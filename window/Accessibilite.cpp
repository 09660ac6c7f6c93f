#include "Accessibilite.h"

#include "Tfm.h"
#include "display/Disposition.h"
#include "display/Parole.h"
#include "window/conversion/Conversion.h"

#include <QApplication>
#include <QPointer>

namespace jeu {

TermeAccessible::TermeAccessible(plateforme::Etiquette* etiquette, std::uint8_t numero)
    : QAccessibleWidget(etiquette, numero != 0 ? QAccessible::Button : QAccessible::StaticText),
      numero_(numero) {}

plateforme::Etiquette* TermeAccessible::etiquette() const {
    return static_cast<plateforme::Etiquette*>(widget());
}

QString TermeAccessible::text(QAccessible::Text quoi) const {
    if (quoi == QAccessible::Name && widget()->accessibleName().isEmpty())
        return EnUnicode(disposition::NomParle(EnWindows1252(etiquette()->Caption())));
    if (quoi == QAccessible::Description && numero_ != 0 &&
        widget()->accessibleDescription().isEmpty())
        return EnUnicode(disposition::DescriptionTerme(numero_));
    return QAccessibleWidget::text(quoi);
}

QStringList TermeAccessible::actionNames() const {
    if (numero_ == 0)
        return QAccessibleWidget::actionNames();
    return {QAccessibleActionInterface::pressAction()};
}

void TermeAccessible::doAction(const QString& action) {
    if (numero_ == 0 || action != QAccessibleActionInterface::pressAction())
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

QAccessibleInterface* TermeAccessible::Fabrique(const QString& classe, QObject* objet) {
    if (classe != QLatin1String(plateforme::Etiquette::staticMetaObject.className()))
        return nullptr;
    auto* etiquette = qobject_cast<plateforme::Etiquette*>(objet);
    if (etiquette == nullptr || dynamic_cast<Tfm*>(etiquette->window()) == nullptr)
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
