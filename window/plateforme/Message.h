#pragma once

#include "Accessible.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace plateforme {

// The message box of one text: no icon, one "OK" button that both Enter and
// Escape press, the text wrapped at half the screen's width, the box centred on
// the screen and titled with the application's title.
class BoiteMessage : public QDialog {
    Q_OBJECT
public:
    BoiteMessage(const QString& texte, QWidget* parent);

    QString Texte() const;
    QLabel* Libelle() const { return libelle_; }
    QPushButton* Ok() const { return ok_; }

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    QLabel* libelle_;
    QPushButton* ok_;
};

// What assistive technologies see of a message box: an alert, titled as the box,
// that a screen reader says as it opens, its title, then its text with "OK",
// which the text labels, as the focus lands there: each once. A braille display
// shows the text beside "OK" while the box is open.
using BoiteMessageAccessible = WidgetDeRole<QAccessible::AlertMessage>;

// Shows the text in a modal message box; returns once it is closed. A filter,
// if given, sees the events of the box and of its button before they do, the
// keys pressed there among them.
void ShowMessage(const QString& texte, QObject* filtre = nullptr);

} // namespace plateforme
