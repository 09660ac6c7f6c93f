#include "Message.h"

#include "Application.h"
#include "Forme.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace plateforme {

BoiteMessage::BoiteMessage(const QString& texte, QWidget* parent)
    : QDialog(parent), libelle_(new QLabel(texte)), ok_(new QPushButton(QStringLiteral("OK"))) {
    if (Application* app = application())
        setWindowTitle(app->Titre());
    setModal(true);

    libelle_->setTextFormat(Qt::PlainText);
    libelle_->setTextInteractionFlags(Qt::NoTextInteraction);
    // The text labels the button: a screen reader says the box's title as it
    // opens, then the text with "OK" as the focus lands there, each once, and
    // writes the text on a braille display beside "OK" while the box is open.
    libelle_->setBuddy(ok_);

    // The one button, centred under the text: Enter presses it as the default
    // button; Escape closes the box as a dialog's cancel does, with the same
    // outcome. It lies beside the text, whose buddy it is.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(ok_);
    boutons->addStretch();

    auto* disposition = new QVBoxLayout(this);
    disposition->setSizeConstraint(QLayout::SetFixedSize);
    disposition->addWidget(libelle_);
    disposition->addLayout(boutons);
}

QString BoiteMessage::Texte() const {
    return libelle_->text();
}

void BoiteMessage::showEvent(QShowEvent* evenement) {
    if (QScreen* ecran = screen()) {
        // The text keeps its own width up to half the screen's, and wraps there.
        libelle_->setWordWrap(false);
        const int largeur = libelle_->sizeHint().width();
        libelle_->setWordWrap(true);
        libelle_->setFixedWidth(qMin(largeur, ecran->geometry().width() / 2));
        layout()->activate();
        QRect place = frameGeometry();
        place.moveCenter(ecran->geometry().center());
        move(place.topLeft());
    }
    QDialog::showEvent(evenement);
    QAccessibleEvent alerte(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerte);
}

void ShowMessage(const QString& texte, QObject* filtre) {
    // The box stands over the window the pupil works in, even when no window of
    // the program is active (a press from an assistive technology).
    QPointer<QWidget> fenetre = QApplication::activeWindow();
    if (fenetre.isNull() && application() != nullptr)
        fenetre = application()->FormePrincipale();
    BoiteMessage boite(texte, fenetre);
    if (filtre != nullptr) {
        boite.installEventFilter(filtre);
        boite.Ok()->installEventFilter(filtre);
    }
    boite.exec();
    // The window that was active takes the keyboard back, whatever the window
    // manager does.
    if (fenetre && fenetre->isVisible())
        fenetre->activateWindow();
}

} // namespace plateforme
