#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1String>
#include <QObject>
#include <QString>

namespace plateforme {

// What assistive technologies see of a control of the layer: the interface
// given to an object of class Objet, itself and no subclass. An interface with
// a static Convient(const Objet&) is given only to the objects it accepts; the
// others keep the one Qt gives their base class.
template <class Objet, class Interface>
QAccessibleInterface* Fabrique(const QString& classe, QObject* objet) {
    if (classe != QLatin1String(Objet::staticMetaObject.className()))
        return nullptr;
    auto* controle = qobject_cast<Objet*>(objet);
    if (controle == nullptr)
        return nullptr;
    if constexpr (requires { Interface::Convient(*controle); }) {
        if (!Interface::Convient(*controle))
            return nullptr;
    }
    return new Interface(controle);
}

// A widget seen with one role and otherwise as Qt sees any widget.
template <QAccessible::Role roleFixe> class WidgetDeRole : public QAccessibleWidget {
public:
    explicit WidgetDeRole(QWidget* widget) : QAccessibleWidget(widget, roleFixe) {}
};

} // namespace plateforme
