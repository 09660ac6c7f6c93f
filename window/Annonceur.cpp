#include "Annonceur.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

namespace jeu {

namespace {

// How long a window may take to be active again once a message box is closed.
constexpr int dureeMaximale = 500;

// The widget through which a text is said with no focus change: a notification,
// which Orca speaks as it comes on show; in a status bar, with no role name.
class PorteVoix : public QWidget {
    Q_OBJECT
public:
    explicit PorteVoix(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("annonce"));
        setFixedSize(0, 0);
    }
};

QAccessibleInterface* PorteVoixAccessible(const QString& classe, QObject* objet) {
    if (classe != QLatin1String(PorteVoix::staticMetaObject.className()))
        return nullptr;
    auto* porteVoix = qobject_cast<PorteVoix*>(objet);
    return porteVoix != nullptr ? new QAccessibleWidget(porteVoix, QAccessible::Notification)
                                : nullptr;
}

} // namespace

Annonceur::Annonceur(QObject* parent) : QObject(parent) {
    // Once the focus has left the carrier, its own description comes back, as the
    // focus lands elsewhere: Orca says no description change of Qt's.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* avant, QWidget* /*apres*/) {
        if (avant != nullptr && avant == porteur_)
            Rendre();
    });
}

void Annonceur::Porter(QWidget* controle, const QString& texte) {
    if (porteur_ != controle) {
        Relacher();
        porteur_ = controle;
        description_ = controle->accessibleDescription();
    }
    // A text said again is a change still.
    if (controle->accessibleDescription() == texte)
        controle->setAccessibleDescription(QString());
    controle->setAccessibleDescription(texte);
}

void Annonceur::Rendre() {
    // Unless the focus has come back to it meanwhile.
    if (porteur_ == nullptr || !porteur_->hasFocus())
        Relacher();
}

void Annonceur::Relacher() {
    if (porteur_ != nullptr)
        porteur_->setAccessibleDescription(description_);
    porteur_ = nullptr;
}

void Annonceur::DefinirDescription(QWidget* controle, const QString& description) {
    if (controle == porteur_)
        description_ = description;
    else if (controle->accessibleDescription() != description)
        controle->setAccessibleDescription(description);
}

void Annonceur::Dire(const QString& texte) {
    QWidget* focus = QApplication::focusWidget();
    if (texte.isEmpty() || focus == nullptr)
        return;
    static const bool fabrique = [] {
        QAccessible::installFactory(&PorteVoixAccessible);
        return true;
    }();
    (void)fabrique;
    if (porteVoix_ == nullptr || porteVoix_->window() != focus->window()) {
        auto* barre = new QStatusBar(focus->window());
        barre->setObjectName(QStringLiteral("annonces"));
        barre->hide();
        porteVoix_ = new PorteVoix(barre);
    }
    porteVoix_->setAccessibleName(texte);
    QAccessibleEvent montre(porteVoix_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&montre);
}

void Annonceur::DireEnFocalisant(QWidget* cible, const QString& texte) {
    if (cible == nullptr)
        return Dire(texte);
    if (!texte.isEmpty())
        Porter(cible, texte);
    cible->setFocus(Qt::OtherFocusReason);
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
    if (evenement->type() == QEvent::WindowActivate) {
        objet->removeEventFilter(this);
        // After the activation that the screen reader says as the window's title.
        QTimer::singleShot(0, this, &Annonceur::Presenter);
    }
    return QObject::eventFilter(objet, evenement);
}

void Annonceur::Presenter() {
    QWidget* cible = attendu_;
    attendu_ = nullptr;
    // Nothing if the pupil has moved the focus meanwhile.
    if (cible == nullptr || !cible->isVisible() || cible->window()->focusWidget() != cible)
        return;
    if (!texteAttendu_.isEmpty())
        Porter(cible, texteAttendu_);
    if (!cible->hasFocus()) {
        cible->setFocus(Qt::OtherFocusReason);
        return;
    }
    QAccessibleEvent focus(cible, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace jeu

#include "Annonceur.moc"
