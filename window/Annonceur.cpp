#include "Annonceur.h"

#include "window/plateforme/Notification.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

namespace jeu {

namespace {

// How long a window may take to be active again once a message box is closed.
constexpr int dureeMaximale = 500;

const QString nomBarre = QStringLiteral("annonces");

// The notification that carries the texts in that window, in a status bar of
// its own, hidden.
plateforme::Notification* NotificationDe(const QWidget* fenetre) {
    if (fenetre == nullptr)
        return nullptr;
    auto* barre = fenetre->findChild<QStatusBar*>(nomBarre, Qt::FindDirectChildrenOnly);
    return barre != nullptr ? barre->findChild<plateforme::Notification*>() : nullptr;
}

// Says the text through the notification of that window, made at the first text.
void DireDans(QWidget* fenetre, const QString& texte) {
    if (texte.isEmpty() || fenetre == nullptr)
        return;
    plateforme::Notification* notification = NotificationDe(fenetre);
    if (notification == nullptr) {
        auto* barre = new QStatusBar(fenetre);
        barre->setObjectName(nomBarre);
        barre->hide();
        notification = new plateforme::Notification(barre);
        notification->setObjectName(QStringLiteral("annonce"));
        notification->Texte()->setObjectName(QStringLiteral("annonce-texte"));
    }
    notification->Dire(texte);
}

} // namespace

Annonceur::Annonceur(QObject* parent) : QObject(parent) {}

QWidget* Annonceur::Notification(const QWidget* fenetre) {
    return NotificationDe(fenetre);
}

QLabel* Annonceur::TexteNotification(const QWidget* fenetre) {
    plateforme::Notification* notification = NotificationDe(fenetre);
    return notification != nullptr ? notification->Texte() : nullptr;
}

void Annonceur::DefinirDescription(QWidget* controle, const QString& description) {
    if (controle->accessibleDescription() != description)
        controle->setAccessibleDescription(description);
}

void Annonceur::Dire(const QString& texte) {
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr)
        DireDans(focus->window(), texte);
}

void Annonceur::DireEnFocalisant(QWidget* cible, const QString& texte) {
    if (cible == nullptr)
        return Dire(texte);
    cible->setFocus(Qt::OtherFocusReason);
    DireDans(cible->window(), texte);
}

void Annonceur::Attacher(QWidget* cible, const QString& texte) {
    if (attache_ != nullptr)
        attache_->removeEventFilter(this);
    attache_ = cible;
    texteAttache_ = texte;
    if (cible == nullptr)
        return;
    if (cible->hasFocus())
        QTimer::singleShot(0, this, &Annonceur::DireAttache);
    else
        cible->installEventFilter(this);
}

void Annonceur::DireAttache() {
    QWidget* cible = attache_;
    attache_ = nullptr;
    if (cible != nullptr && cible->hasFocus())
        DireDans(cible->window(), texteAttache_);
}

void Annonceur::DireApresBoite(QWidget* cible, const QString& texte) {
    if (cible == nullptr)
        cible = QApplication::focusWidget();
    if (cible == nullptr)
        return;
    attendu_ = cible;
    texteAttendu_ = texte;
    cible->setFocus(Qt::OtherFocusReason);
    QWidget* fenetre = cible->window();
    if (fenetre->isActiveWindow()) {
        QTimer::singleShot(0, this, &Annonceur::Presenter);
    } else {
        fenetre->removeEventFilter(this);
        fenetre->installEventFilter(this);
        // Should the window manager leave the window inactive.
        QTimer::singleShot(dureeMaximale, this, [this, fenetre = QPointer<QWidget>(fenetre)] {
            if (fenetre != nullptr)
                fenetre->removeEventFilter(this);
            Presenter();
        });
    }
}

bool Annonceur::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::WindowActivate && objet != attache_) {
        objet->removeEventFilter(this);
        // After the activation that the screen reader says as the window's title.
        QTimer::singleShot(0, this, &Annonceur::Presenter);
    } else if (evenement->type() == QEvent::FocusIn && objet == attache_) {
        objet->removeEventFilter(this);
        // After the focus, which the screen reader says first.
        QTimer::singleShot(0, this, &Annonceur::DireAttache);
    }
    return QObject::eventFilter(objet, evenement);
}

void Annonceur::Presenter() {
    QWidget* cible = attendu_;
    attendu_ = nullptr;
    // Nothing if the pupil has moved the focus meanwhile.
    if (cible == nullptr || !cible->isVisible() || cible->window()->focusWidget() != cible)
        return;
    if (!cible->hasFocus()) {
        cible->setFocus(Qt::OtherFocusReason);
    } else {
        QAccessibleEvent focus(cible, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    DireDans(cible->window(), texteAttendu_);
}

} // namespace jeu
