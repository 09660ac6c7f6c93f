/*
 * Implements the window's basic controls and what assistive technologies see of some of them. The
 * widgets adjust Qt's handling of clicks, keys, pastes and ticks; the accessible classes hold no
 * state of their own and ask the widget at each request. Choices exclude one another by parent
 * widget, but are grouped for a screen reader by question: DefinirLegende ties a choice to its
 * label, and the label owns the one GroupeChoix from which the accessible tree is built. The
 * Fabrique functions turn an object into its accessible interface.
 */
#include "Controles.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextCursor>

#include <algorithm>

namespace plateforme {

Etiquette::Etiquette(QWidget* parent) : QLabel(parent) {
    // Plain text shows a caption holding tags as it is written; QLabel would otherwise guess and
    // might render it as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // A label is transparent by default; filling it hides whatever its rectangle covers.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void Etiquette::SetCaption(const QString& texte) {
    setText(texte);
    if (autoSize_)
        adjustSize();
}

void Etiquette::SetAutoSize(bool actif) {
    autoSize_ = actif;
    // Turning the option on resizes the label at once; turning it off leaves the size it has.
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
    // Worked out before the flag is cleared below. Qt sends the release to the label that got the
    // press even when the pointer has left it, hence the test of the rectangle: pressing inside
    // and releasing outside is no click.
    const bool clic = enfonce_ && evenement->button() == Qt::LeftButton &&
                      rect().contains(evenement->position().toPoint());
    if (evenement->button() == Qt::LeftButton)
        enfonce_ = false;
    QLabel::mouseReleaseEvent(evenement);
    // The signal goes out last, once the flag and QLabel's own handling are settled, so a slot may
    // hide the label without disturbing them.
    if (clic)
        Cliquer();
}

// A label that has the focus (a term reached by Tab or the arrows) shows it
// with the style's focus frame.
void Etiquette::paintEvent(QPaintEvent* evenement) {
    // The text is drawn first so that the frame comes over it.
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
    // A press cut short by hiding is forgotten; otherwise a release after the label is shown again
    // could count as a click.
    enfonce_ = false;
    QLabel::hideEvent(evenement);
}

Bouton::Bouton(QWidget* parent) : QPushButton(parent) {
    // In a dialog a push button is auto-default unless told otherwise, and could then become the
    // default one.
    setAutoDefault(false);
    setDefault(false);
}

void Bouton::keyPressEvent(QKeyEvent* evenement) {
    const bool entree = evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter;
    // Holding Enter down clicks once, as repeats are left to the base class. The keypad's Enter
    // carries KeypadModifier, which is masked out; Shift+Enter or Ctrl+Enter does not click here.
    if (entree && !evenement->isAutoRepeat() &&
        (evenement->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(evenement);
}

ChampTexte::ChampTexte(QWidget* parent) : QLineEdit(parent) {}

// The role is fixed here, while editable or read-only is decided at each call of state().
ChampTexteAccessible::ChampTexteAccessible(ChampTexte* champ)
    : QAccessibleWidget(champ, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

ChampTexte* ChampTexteAccessible::champ() const {
    return static_cast<ChampTexte*>(widget());
}

void* ChampTexteAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Qt finds the text interfaces through this method. The casts select the right base within the
    // object, whose address differs from that of this.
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
    // Both flags come from the same property, so they are always opposite.
    etat.editable = !champ()->isReadOnly();
    etat.readOnly = champ()->isReadOnly();
    etat.selectableText = true;
    return etat;
}

void ChampTexteAccessible::selection(int index, int* debut, int* fin) const {
    *debut = *fin = 0;
    // A line has at most one selection, so index 0 is the one valid index, here and in the methods
    // below.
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
    // mid() takes a negative length as "to the end", so a reversed range is answered with an empty
    // text before reaching it.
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
    const int largeur = position < texte.size() ? mesures.horizontalAdvance(texte.at(position)) : 0;
    const QRect rectangle(x, zone.top(), largeur, zone.height());
    return QRect(champ()->mapToGlobal(rectangle.topLeft()), rectangle.size());
}

int ChampTexteAccessible::offsetAtPoint(const QPoint& point) const {
    // The point arrives in screen coordinates and the widget expects its own.
    return champ()->cursorPositionAt(champ()->mapFromGlobal(point));
}

void ChampTexteAccessible::scrollToSubstring(int /*debut*/, int fin) {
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
    // Equal offsets insert and an empty text deletes: "abcdef" from 1 to 3 with "X" gives "aXdef".
    // The result is then cut at maxLength(), so an insertion into a full box pushes the end of the
    // old text out.
    nouveau.replace(debut, fin - debut, texte);
    champ()->setText(nouveau.left(champ()->maxLength()));
}

QAccessibleInterface* ChampTexteAccessible::Fabrique(const QString& classe, QObject* objet) {
    // Qt offers an object under its class name and then those of its base classes; null means that
    // this factory does not serve that name. The name includes the namespace, hence className()
    // rather than a literal.
    if (classe != QLatin1String(ChampTexte::staticMetaObject.className()))
        return nullptr;
    auto* champ = qobject_cast<ChampTexte*>(objet);
    return champ != nullptr ? new ChampTexteAccessible(champ) : nullptr;
}

ZoneTexte::ZoneTexte(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab would otherwise insert a tab character and keep the focus here.
    setTabChangesFocus(true);
    setReadOnly(false);
}

void ZoneTexte::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText())
        return QPlainTextEdit::insertFromMimeData(source);
    // Room left once the selection, which the paste replaces, is gone.
    const QTextCursor curseur = textCursor();
    // characterCount() includes the document's final paragraph separator, hence the -1. With a
    // limit of 10, 8 characters and 3 of them selected, 10 - 8 + 3 leaves room for 5.
    const qsizetype reste = longueurMaximale_ - (document()->characterCount() - 1) +
                            (curseur.selectionEnd() - curseur.selectionStart());
    const QString texte = source->text();
    if (texte.size() <= reste)
        return QPlainTextEdit::insertFromMimeData(source);
    // The room is negative when the text is already over the limit, since this method limits
    // pastes and drops alone; nothing is then kept of the paste.
    QString debut = texte.left(std::max<qsizetype>(reste, 0));
    if (!debut.isEmpty() && debut.back().isHighSurrogate())
        debut.chop(1); // not half a character
    QMimeData coupe;
    coupe.setText(debut);
    QPlainTextEdit::insertFromMimeData(&coupe);
}

BoutonRadio::BoutonRadio(QWidget* parent) : QRadioButton(parent) {
    // The choices exclude each other here rather than through Qt's automatic
    // exclusivity, which would leave every choice of the group but one out of
    // the Tab chain.
    setAutoExclusive(false);
    // Connected in the constructor, so it runs before slots connected later, which find the other
    // choices already unticked. Unticking them emits toggled(false), which stops at the first test
    // and so does not recurse. The set is every BoutonRadio directly on the same parent, whatever
    // its question: two independent groups need two parents.
    connect(this, &QAbstractButton::toggled, this, [this](bool coche) {
        if (!coche || parentWidget() == nullptr)
            return;
        for (auto* autre : parentWidget()->findChildren<BoutonRadio*>(Qt::FindDirectChildrenOnly))
            if (autre != this)
                autre->setChecked(false);
    });
}

void BoutonRadio::DefinirLegende(QLabel* legende) {
    // The QPointer becomes null if the label is destroyed, and the choice is then without a group.
    // Creating the group here is enough to join it, as Choix() finds its members by their label.
    legende_ = legende;
    if (legende != nullptr)
        GroupeChoix::De(legende);
}

void BoutonRadio::Decocher() {
    // Qt refuses to untick the ticked button of an exclusive group; this works because the
    // constructor turned automatic exclusivity off. It bypasses nextCheckState, which can only
    // tick.
    setChecked(false);
}

void BoutonRadio::nextCheckState() {
    // A click ticks the choice; it never removes a tick.
    setChecked(true);
}

bool BoutonRadio::hitButton(const QPoint& position) const {
    // The style's own area may stop at the indicator and the text; this takes in the empty space
    // beside them.
    return rect().contains(position);
}

// The label becomes the parent and so owns the group, which is destroyed with it. It must not be
// null, and its object name is read once, here.
GroupeChoix::GroupeChoix(QLabel* legende) : QObject(legende) {
    setObjectName(legende->objectName() + QStringLiteral("-choix"));
}

GroupeChoix* GroupeChoix::De(QLabel* legende) {
    // Looking among the label's children first keeps one group for each question, however many
    // choices ask for it.
    auto* groupe = legende->findChild<GroupeChoix*>(QString(), Qt::FindDirectChildrenOnly);
    return groupe != nullptr ? groupe : new GroupeChoix(legende);
}

QLabel* GroupeChoix::Legende() const {
    // The cast relies on the group staying a child of the label given to its constructor.
    return static_cast<QLabel*>(parent());
}

QList<BoutonRadio*> GroupeChoix::Choix() const {
    QList<BoutonRadio*> choix;
    if (QWidget* conteneur = Legende()->parentWidget()) {
        // The list is rebuilt at each call, so it follows choices that are added, removed or given
        // another label. A choice counts only if it sits directly on the label's own parent.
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
    // One visible choice makes the group visible. A group without choices is invisible, as none_of
    // is true for an empty list.
    etat.invisible = std::none_of(choix.cbegin(), choix.cend(),
                                  [](const BoutonRadio* c) { return c->isVisible(); });
    return etat;
}

QString GroupeChoixAccessible::text(QAccessible::Text quoi) const {
    return quoi == QAccessible::Name ? groupe()->Legende()->text() : QString();
}

QRect GroupeChoixAccessible::rect() const {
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
    // The group's parent as an object is the label, but in the accessible tree it stands beside
    // the label, under the widget that holds both.
    return QAccessible::queryAccessibleInterface(groupe()->Legende()->parentWidget());
}

int GroupeChoixAccessible::childCount() const {
    return static_cast<int>(groupe()->Choix().size());
}

QAccessibleInterface* GroupeChoixAccessible::child(int index) const {
    const QList<BoutonRadio*> choix = groupe()->Choix();
    // This order must agree with indexOfChild(): both use the list from Choix().
    return index >= 0 && index < choix.size() ? QAccessible::queryAccessibleInterface(choix[index])
                                              : nullptr;
}

int GroupeChoixAccessible::indexOfChild(const QAccessibleInterface* enfant) const {
    if (enfant == nullptr)
        return -1;
    return static_cast<int>(
        groupe()->Choix().indexOf(qobject_cast<BoutonRadio*>(enfant->object())));
}

QAccessibleInterface* GroupeChoixAccessible::childAt(int x, int y) const {
    for (BoutonRadio* c : groupe()->Choix())
        if (c->isVisible() && QRect(c->mapToGlobal(QPoint(0, 0)), c->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(c);
    return nullptr;
}

QAccessibleInterface* GroupeChoixAccessible::Fabrique(const QString& classe, QObject* objet) {
    if (classe != QLatin1String(GroupeChoix::staticMetaObject.className()))
        return nullptr;
    auto* groupe = qobject_cast<GroupeChoix*>(objet);
    return groupe != nullptr ? new GroupeChoixAccessible(groupe) : nullptr;
}

BoutonRadioAccessible::BoutonRadioAccessible(BoutonRadio* choix)
    : QAccessibleWidget(choix, QAccessible::RadioButton) {}

BoutonRadio* BoutonRadioAccessible::choix() const {
    return static_cast<BoutonRadio*>(widget());
}

QString BoutonRadioAccessible::text(QAccessible::Text quoi) const {
    // A name set explicitly on the widget takes precedence over the choice's text.
    if (quoi == QAccessible::Name && widget()->accessibleName().isEmpty())
        return choix()->text();
    return QAccessibleWidget::text(quoi);
}

QAccessible::State BoutonRadioAccessible::state() const {
    QAccessible::State etat = QAccessibleWidget::state();
    // The base state knows nothing of ticks, so both flags are added here.
    etat.checkable = true;
    etat.checked = choix()->isChecked();
    return etat;
}

QAccessibleInterface* BoutonRadioAccessible::parent() const {
    // Matches GroupeChoixAccessible::child(), so that going up from a choice and down from its
    // group meet. A choice without a question keeps its ordinary parent.
    if (choix()->Legende() != nullptr)
        return QAccessible::queryAccessibleInterface(GroupeChoix::De(choix()->Legende()));
    return QAccessibleWidget::parent();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
BoutonRadioAccessible::relations(QAccessible::Relation quelles) const {
    auto liens = QAccessibleWidget::relations(quelles);
    // The label given is the group, not the question's QLabel, and it is added to whatever
    // relations the base class finds.
    if ((quelles & QAccessible::Label) && choix()->Legende() != nullptr) {
        if (QAccessibleInterface* groupe =
                QAccessible::queryAccessibleInterface(GroupeChoix::De(choix()->Legende())))
            liens.append({groupe, QAccessible::Label});
    }
    return liens;
}

QStringList BoutonRadioAccessible::actionNames() const {
    // A disabled choice offers no action, in keeping with doAction(), which would ignore it.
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
    // click() goes through nextCheckState and emits the usual signals, so the window reacts as to
    // the mouse. Other action names are ignored.
    if (action == QAccessibleActionInterface::toggleAction() ||
        action == QAccessibleActionInterface::pressAction())
        choix()->click();
}

QAccessibleInterface* BoutonRadioAccessible::Fabrique(const QString& classe, QObject* objet) {
    // Same rule as the other factories: null for any class name but this one.
    if (classe != QLatin1String(BoutonRadio::staticMetaObject.className()))
        return nullptr;
    auto* choix = qobject_cast<BoutonRadio*>(objet);
    return choix != nullptr ? new BoutonRadioAccessible(choix) : nullptr;
}

} // namespace plateforme
