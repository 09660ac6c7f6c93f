/*
 * Implements radio buttons grouped under a caption label, and what assistive technologies see of
 * them. DefinirLegende links a button to its label and makes sure the label owns a GroupeChoix;
 * the group stores no list, but searches for its buttons whenever asked. The accessible classes
 * place the group between the window and its buttons, so the parent, child and index methods of
 * both must keep agreeing.
 */
#include "BoutonRadio.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>

namespace plateforme {

BoutonRadio::BoutonRadio(QWidget* parent) : QRadioButton(parent) {
    // The choices exclude each other through the window rather than through
    // Qt's automatic exclusivity, which would leave every choice of the group but
    // one out of the Tab chain.
    setAutoExclusive(false);
}

void BoutonRadio::DefinirLegende(QLabel* legende) {
    legende_ = legende;
    // Creates the group if the label has none yet. Null only unlinks this button; an existing
    // group stays with its label.
    if (legende != nullptr)
        GroupeChoix::De(legende);
}

void BoutonRadio::Decocher() {
    // Calls setChecked directly, bypassing nextCheckState. It relies on automatic exclusivity
    // being off, because Qt refuses to untick the ticked button of an exclusive group.
    setChecked(false);
}

void BoutonRadio::nextCheckState() {
    // A click ticks the choice; it never removes a tick.
    setChecked(true);
}

bool BoutonRadio::hitButton(const QPoint& position) const {
    // Makes the whole widget clickable, not just the mark and its text.
    return rect().contains(position);
}

GroupeChoix::GroupeChoix(QLabel* legende) : QObject(legende) {
    // The group is a child of the label and is deleted with it. Its name is derived once, "Label1"
    // giving "Label1-choix", so the label should be named beforehand.
    setObjectName(legende->objectName() + QStringLiteral("-choix"));
}

GroupeChoix* GroupeChoix::De(QLabel* legende) {
    // An existing group is reused, so several buttons with the same label share one object.
    auto* groupe = legende->findChild<GroupeChoix*>(QString(), Qt::FindDirectChildrenOnly);
    return groupe != nullptr ? groupe : new GroupeChoix(legende);
}

QLabel* GroupeChoix::Legende() const {
    // The cast holds because the constructor accepts only a QLabel as parent; the group must not
    // be moved to another kind of object.
    return static_cast<QLabel*>(parent());
}

QList<BoutonRadio*> GroupeChoix::Choix() const {
    QList<BoutonRadio*> choix;
    // Only buttons with the same direct parent as the label are found, in the order of that
    // parent's children. A label without a parent gives an empty list.
    if (QWidget* conteneur = Legende()->parentWidget()) {
        for (auto* c : conteneur->findChildren<BoutonRadio*>(Qt::FindDirectChildrenOnly))
            if (c->Legende() == Legende())
                choix << c;
    }
    return choix;
}

GroupeChoixAccessible::GroupeChoixAccessible(GroupeChoix* groupe) : QAccessibleObject(groupe) {}

GroupeChoix* GroupeChoixAccessible::groupe() const {
    return static_cast<GroupeChoix*>(object());
}

QAccessible::Role GroupeChoixAccessible::role() const {
    return QAccessible::Client;
}

QAccessible::State GroupeChoixAccessible::state() const {
    QAccessible::State etat;
    const QList<BoutonRadio*> choix = groupe()->Choix();
    // A group with no buttons counts as invisible too, since none_of is true for an empty list.
    etat.invisible = std::none_of(choix.cbegin(), choix.cend(),
                                  [](const BoutonRadio* c) { return c->isVisible(); });
    return etat;
}

QString GroupeChoixAccessible::text(QAccessible::Text quoi) const {
    return quoi == QAccessible::Name ? groupe()->Legende()->text() : QString();
}

QRect GroupeChoixAccessible::rect() const {
    // Starts as a null rectangle, which a union ignores, so the first button sets the area. Hidden
    // buttons count as well.
    QRect place;
    for (const BoutonRadio* c : groupe()->Choix())
        place |= QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
    return place;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
GroupeChoixAccessible::relations(QAccessible::Relation quelles) const {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> liens;
    if (quelles & QAccessible::Label) {
        if (QAccessibleInterface* legende =
                QAccessible::queryAccessibleInterface(groupe()->Legende()))
            liens.append({legende, QAccessible::Label});
    }
    return liens;
}

QAccessibleInterface* GroupeChoixAccessible::parent() const {
    // Uses the label's parent rather than the label, which owns the group as a QObject, so the
    // group appears beside its label.
    return QAccessible::queryAccessibleInterface(groupe()->Legende()->parentWidget());
}

int GroupeChoixAccessible::childCount() const {
    return static_cast<int>(groupe()->Choix().size());
}

QAccessibleInterface* GroupeChoixAccessible::child(int index) const {
    const QList<BoutonRadio*> choix = groupe()->Choix();
    // An index out of range gives null. The order is that of Choix(), which indexOfChild uses too.
    return index >= 0 && index < choix.size() ? QAccessible::queryAccessibleInterface(choix[index])
                                              : nullptr;
}

int GroupeChoixAccessible::indexOfChild(const QAccessibleInterface* enfant) const {
    if (enfant == nullptr)
        return -1;
    // An object that is not a BoutonRadio casts to null, which is never in the list, so the result
    // is -1.
    return static_cast<int>(
        groupe()->Choix().indexOf(qobject_cast<BoutonRadio*>(enfant->object())));
}

QAccessibleInterface* GroupeChoixAccessible::childAt(int x, int y) const {
    // x and y are screen coordinates, hence mapToGlobal; hidden buttons are passed over.
    for (BoutonRadio* c : groupe()->Choix())
        if (c->isVisible() && QRect(c->mapToGlobal(QPoint(0, 0)), c->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(c);
    return nullptr;
}

BoutonRadioAccessible::BoutonRadioAccessible(BoutonRadio* choix)
    : QAccessibleWidget(choix, QAccessible::RadioButton) {}

BoutonRadio* BoutonRadioAccessible::choix() const {
    return static_cast<BoutonRadio*>(widget());
}

QString BoutonRadioAccessible::text(QAccessible::Text quoi) const {
    // An accessible name set on the widget takes precedence; without one, the button's own text is
    // the name.
    if (quoi == QAccessible::Name && widget()->accessibleName().isEmpty())
        return choix()->text();
    return QAccessibleWidget::text(quoi);
}

QAccessible::State BoutonRadioAccessible::state() const {
    QAccessible::State etat = QAccessibleWidget::state();
    // The general widget interface knows nothing of ticks, so both flags are added to its state.
    etat.checkable = true;
    etat.checked = choix()->isChecked();
    return etat;
}

QAccessibleInterface* BoutonRadioAccessible::parent() const {
    // Must mirror GroupeChoixAccessible::child, or walking up the tree would not lead back to
    // where walking down began. A button without a label keeps Qt's usual parent.
    if (choix()->Legende() != nullptr)
        return QAccessible::queryAccessibleInterface(GroupeChoix::De(choix()->Legende()));
    return QAccessibleWidget::parent();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
BoutonRadioAccessible::relations(QAccessible::Relation quelles) const {
    auto liens = QAccessibleWidget::relations(quelles);
    // Adds the group, whose name is the caption's text, as a label of the button, on top of the
    // relations Qt already reports.
    if ((quelles & QAccessible::Label) && choix()->Legende() != nullptr) {
        if (QAccessibleInterface* groupe =
                QAccessible::queryAccessibleInterface(GroupeChoix::De(choix()->Legende())))
            liens.append({groupe, QAccessible::Label});
    }
    return liens;
}

QStringList BoutonRadioAccessible::actionNames() const {
    if (!widget()->isEnabled())
        return {};
    return {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()};
}

void BoutonRadioAccessible::doAction(const QString& action) {
    // Both actions tick the choice as a click would, which never removes a tick.
    // Not while it is hidden, nor while a message box holds the window.
    if (!widget()->isEnabled() || !widget()->isVisible() ||
        QApplication::activeModalWidget() != nullptr)
        return;
    // Going through click() applies nextCheckState and emits the usual signals, as a mouse click
    // does; any other action name does nothing.
    if (action == QAccessibleActionInterface::toggleAction() ||
        action == QAccessibleActionInterface::pressAction())
        choix()->click();
}

} // namespace plateforme
