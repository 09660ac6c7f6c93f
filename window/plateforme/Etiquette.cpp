#include "Etiquette.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace plateforme {

Etiquette::Etiquette(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void Etiquette::SetCaption(const QString& texte) {
    const bool vide = text().isEmpty();
    setText(texte);
    if (autoSize_)
        adjustSize();
    // A pressable label that fills or empties comes on show or goes for
    // assistive technologies, as a label shown or hidden does; a hidden one says
    // so as it shows.
    if (pressable_ && vide != texte.isEmpty() && isVisible()) {
        QAccessibleEvent evenement(this, vide ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&evenement);
    }
}

void Etiquette::SetAutoSize(bool actif) {
    autoSize_ = actif;
    if (autoSize_)
        adjustSize();
}

void Etiquette::Cliquer() {
    emit clicked();
}

void Etiquette::mousePressEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton)
        enfonce_ = true;
    QLabel::mousePressEvent(evenement);
}

void Etiquette::mouseReleaseEvent(QMouseEvent* evenement) {
    const bool clic = enfonce_ && evenement->button() == Qt::LeftButton &&
                      rect().contains(evenement->position().toPoint());
    if (evenement->button() == Qt::LeftButton)
        enfonce_ = false;
    QLabel::mouseReleaseEvent(evenement);
    if (clic)
        Cliquer();
}

// A label that has the focus (a term reached by Tab or the arrows) shows it
// with the style's focus frame.
void Etiquette::paintEvent(QPaintEvent* evenement) {
    QLabel::paintEvent(evenement);
    if (!hasFocus())
        return;
    QStylePainter peintre(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    peintre.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void Etiquette::hideEvent(QHideEvent* evenement) {
    enfonce_ = false;
    QLabel::hideEvent(evenement);
}

EtiquetteAccessible::EtiquetteAccessible(Etiquette* etiquette)
    : QAccessibleWidget(etiquette, QAccessible::StaticText) {}

Etiquette* EtiquetteAccessible::etiquette() const {
    return static_cast<Etiquette*>(widget());
}

bool EtiquetteAccessible::bouton() const {
    return !widget()->accessibleName().isEmpty() && !etiquette()->Caption().isEmpty();
}

QAccessible::Role EtiquetteAccessible::role() const {
    return bouton() ? QAccessible::Button : QAccessible::StaticText;
}

QAccessible::State EtiquetteAccessible::state() const {
    QAccessible::State etat = QAccessibleWidget::state();
    // With no caption or no name, not there for a screen reader: nothing to
    // press nor to name.
    if (!bouton())
        etat.invisible = true;
    return etat;
}

QString EtiquetteAccessible::text(QAccessible::Text quoi) const {
    if (quoi == QAccessible::Name && !bouton())
        return {};
    return QAccessibleWidget::text(quoi);
}

QStringList EtiquetteAccessible::actionNames() const {
    if (!bouton())
        return QAccessibleWidget::actionNames();
    return {QAccessibleActionInterface::pressAction()};
}

void EtiquetteAccessible::doAction(const QString& action) {
    if (!bouton() || action != QAccessibleActionInterface::pressAction())
        return;
    // A press reaches the label as a click would: not while it is hidden, nor
    // while a message box holds the window. The click runs once the assistive
    // technology has had its answer, since it may open a message box.
    QPointer<Etiquette> cible = etiquette();
    QMetaObject::invokeMethod(
        cible,
        [cible] {
            if (cible && cible->isVisible() && cible->isEnabled() &&
                QApplication::activeModalWidget() == nullptr)
                cible->Cliquer();
        },
        Qt::QueuedConnection);
}

} // namespace plateforme
