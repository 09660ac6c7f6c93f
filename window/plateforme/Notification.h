#pragma once

#include "Accessible.h"

#include <QWidget>

class QLabel;

namespace plateforme {

// A text said to a screen reader with no change of focus, in speech and on a
// braille display: a notification, which Orca speaks as it comes on show, with
// no role name. It has no name of its own and shows its text in a label: Orca
// says the notification's name and then the texts it shows, but writes on a
// braille display only the texts it shows that its name does not hold. It takes
// no room on screen.
class Notification : public QWidget {
    Q_OBJECT
public:
    explicit Notification(QWidget* parent);

    // Shows the text and tells assistive technologies that the notification
    // comes on show, so that the text is said.
    void Dire(const QString& texte);

    // The label that shows the text.
    QLabel* Texte() const { return texte_; }

private:
    QLabel* texte_;
};

// What assistive technologies see of it: a notification, and the label.
using NotificationAccessible = WidgetDeRole<QAccessible::Notification>;

} // namespace plateforme
