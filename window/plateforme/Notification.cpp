/*
 * Puts a text in a zero-sized label, then announces it by an accessibility event.
 */
#include "Notification.h"

#include <QAccessible>
#include <QLabel>

namespace plateforme {

Notification::Notification(QWidget* parent) : QWidget(parent), texte_(new QLabel(this)) {
    setFixedSize(0, 0);
    texte_->setTextFormat(Qt::PlainText);
    texte_->setFixedSize(0, 0);
}

void Notification::Dire(const QString& texte) {
    texte_->setText(texte);
    // Sent after setText, so that a reader answering it finds the new text.
    QAccessibleEvent montre(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&montre);
}

} // namespace plateforme
