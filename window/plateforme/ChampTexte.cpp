/*
 * Presents a one-line edit box to assistive technologies as an editable text. The accessible
 * object keeps no copy of the text, caret or selection: it reads them from the widget through
 * champ() at each request. Offsets count QString units from 0, and an end offset is the one just
 * after the last character. Insertions and deletions both go through replaceText, which rebuilds
 * the line and sets it whole.
 */
#include "ChampTexte.h"

#include <QFontMetrics>

namespace plateforme {

ChampTexte::ChampTexte(QWidget* parent) : QLineEdit(parent) {}

ChampTexteAccessible::ChampTexteAccessible(ChampTexte* champ)
    : QAccessibleWidget(champ, QAccessible::EditableText) {
    // A widget connected to one of these signals is reported by Qt as controlled by this box.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

ChampTexte* ChampTexteAccessible::champ() const {
    // The cast holds because the constructor accepts a ChampTexte and nothing else.
    return static_cast<ChampTexte*>(widget());
}

void* ChampTexteAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The casts matter: the result is a void*, and each base of this object lies at its own
    // address, so returning plain this would hand Qt a wrong pointer.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ChampTexteAccessible::text(QAccessible::Text quoi) const {
    if (quoi == QAccessible::Value)
        return champ()->text();
    return QAccessibleWidget::text(quoi);
}

void ChampTexteAccessible::setText(QAccessible::Text quoi, const QString& texte) {
    if (quoi != QAccessible::Value)
        return QAccessibleWidget::setText(quoi, texte);
    champ()->setText(texte);
}

QAccessible::State ChampTexteAccessible::state() const {
    QAccessible::State etat = QAccessibleWidget::state();
    etat.editable = !champ()->isReadOnly();
    etat.readOnly = champ()->isReadOnly();
    etat.selectableText = true;
    return etat;
}

void ChampTexteAccessible::selection(int index, int* debut, int* fin) const {
    *debut = *fin = 0;
    // Without a selection the widget's start is -1, so the caller gets the empty range 0, 0
    // instead.
    if (index != 0 || !champ()->hasSelectedText())
        return;
    *debut = champ()->selectionStart();
    *fin = champ()->selectionEnd();
}

int ChampTexteAccessible::selectionCount() const {
    return champ()->hasSelectedText() ? 1 : 0;
}

void ChampTexteAccessible::addSelection(int debut, int fin) {
    setSelection(0, debut, fin);
}

void ChampTexteAccessible::removeSelection(int index) {
    if (index == 0)
        champ()->deselect();
}

void ChampTexteAccessible::setSelection(int index, int debut, int fin) {
    if (index == 0)
        champ()->setSelection(debut, fin - debut);
}

int ChampTexteAccessible::cursorPosition() const {
    return champ()->cursorPosition();
}

void ChampTexteAccessible::setCursorPosition(int position) {
    champ()->setCursorPosition(position);
}

QString ChampTexteAccessible::text(int debut, int fin) const {
    // A negative length would make mid() return the rest of the text: 4 to 3 would give everything
    // from offset 4.
    if (debut > fin)
        return {};
    return champ()->text().mid(debut, fin - debut);
}

int ChampTexteAccessible::characterCount() const {
    return static_cast<int>(champ()->text().size());
}

QRect ChampTexteAccessible::characterRect(int position) const {
    // The text's place in the box, laid out from its left edge.
    const QFontMetrics mesures(champ()->font());
    const QString texte = champ()->text();
    const QRect zone = champ()->contentsRect();
    const int x = zone.left() + mesures.horizontalAdvance(texte.left(position));
    // The offset after the last character is valid, as the caret can stand there; its rectangle
    // has no width.
    const int largeur = position < texte.size() ? mesures.horizontalAdvance(texte.at(position)) : 0;
    const QRect rectangle(x, zone.top(), largeur, zone.height());
    return QRect(champ()->mapToGlobal(rectangle.topLeft()), rectangle.size());
}

int ChampTexteAccessible::offsetAtPoint(const QPoint& point) const {
    return champ()->cursorPositionAt(champ()->mapFromGlobal(point));
}

void ChampTexteAccessible::scrollToSubstring(int /*debut*/, int fin) {
    // Moving the caret makes the box scroll to it, so the end of the range comes into view.
    champ()->setCursorPosition(fin);
}

QString ChampTexteAccessible::attributes(int /*position*/, int* debut, int* fin) const {
    // One run over the whole text: it has no attributes.
    *debut = 0;
    *fin = characterCount();
    return {};
}

void ChampTexteAccessible::deleteText(int debut, int fin) {
    replaceText(debut, fin, QString());
}

void ChampTexteAccessible::insertText(int position, const QString& texte) {
    replaceText(position, position, texte);
}

void ChampTexteAccessible::replaceText(int debut, int fin, const QString& texte) {
    if (champ()->isReadOnly())
        return;
    QString nouveau = champ()->text();
    // With a limit of 5, inserting "xyz" at 2 in "abcd" builds "abxyzcd" and keeps "abxyz".
    // setText() also moves the caret to the end and clears the undo history.
    nouveau.replace(debut, fin - debut, texte);
    champ()->setText(nouveau.left(champ()->maxLength()));
}

} // namespace plateforme
