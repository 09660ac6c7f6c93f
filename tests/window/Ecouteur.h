#pragma once

// What the window tells assistive technologies, as the tests hear it.

#include <QAccessible>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

inline QAccessibleInterface* Interface(QObject* objet) {
    return QAccessible::queryAccessibleInterface(objet);
}

inline QString Nom(QObject* objet) {
    return Interface(objet)->text(QAccessible::Name);
}

inline QString Description(QObject* objet) {
    return Interface(objet)->text(QAccessible::Description);
}

// Listens, while it lives, to what assistive technologies are told, hands each
// event to Entendre, and passes it on to the handler that was there before, if
// any. Qt tells only while the platform says that an assistive technology
// listens: the platform says so meanwhile.
class Ecouteur {
public:
    Ecouteur()
        : plateforme_(QGuiApplicationPrivate::platformIntegration()->accessibility()),
          actif_(plateforme_->isActive()) {
        plateforme_->setActive(true);
        precedent_ = QAccessible::installUpdateHandler(&Noter);
        courant_ = this;
    }
    virtual ~Ecouteur() {
        QAccessible::installUpdateHandler(precedent_);
        courant_ = nullptr;
        plateforme_->setActive(actif_);
    }
    Ecouteur(const Ecouteur&) = delete;
    Ecouteur& operator=(const Ecouteur&) = delete;

protected:
    virtual void Entendre(QAccessibleEvent* evenement) = 0;

private:
    static void Noter(QAccessibleEvent* evenement) {
        courant_->Entendre(evenement);
        if (courant_->precedent_ != nullptr)
            courant_->precedent_(evenement);
    }

    static inline Ecouteur* courant_ = nullptr;
    QPlatformAccessibility* plateforme_;
    bool actif_;
    QAccessible::UpdateHandler precedent_ = nullptr;
};
