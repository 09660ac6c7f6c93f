#include "Message.h"

#include "Application.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace plateforme {

BoiteMessage::BoiteMessage(const QString& texte, QWidget* parent) : QMessageBox(parent) {
    setIcon(QMessageBox::NoIcon);
    setTextFormat(Qt::PlainText);
    setText(texte);
    if (Application* app = application())
        setWindowTitle(app->Titre());
    QPushButton* ok = addButton(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    setDefaultButton(ok);
    setEscapeButton(ok);
}

void BoiteMessage::showEvent(QShowEvent* evenement) {
    QScreen* ecran = screen();
    // The box sizes its text when it is shown; it wraps at the width it is allowed.
    if (auto* libelle = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); libelle && ecran)
        libelle->setMaximumWidth(ecran->geometry().width() / 2);
    QMessageBox::showEvent(evenement);
    if (ecran) {
        QRect place = frameGeometry();
        place.moveCenter(ecran->geometry().center());
        move(place.topLeft());
    }
}

void ShowMessage(const QString& texte) {
    QPointer<QWidget> fenetre = QApplication::activeWindow();
    BoiteMessage boite(texte, fenetre);
    boite.exec();
    // The window that was active takes the keyboard back, whatever the window
    // manager does.
    if (fenetre && fenetre->isVisible())
        fenetre->activateWindow();
}

} // namespace plateforme
