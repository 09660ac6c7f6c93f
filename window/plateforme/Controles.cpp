#include "Controles.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTextCursor>

#include <algorithm>

namespace plateforme {

Etiquette::Etiquette(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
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
    if (autoSize_)
        adjustSize();
}

void Etiquette::Cliquer() {
    if (OnClick)
        OnClick(this);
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

void Etiquette::hideEvent(QHideEvent* evenement) {
    enfonce_ = false;
    QLabel::hideEvent(evenement);
}

EtiquetteAccessible::EtiquetteAccessible(Etiquette* etiquette)
    : QAccessibleWidget(etiquette, QAccessible::Button) {}

Etiquette* EtiquetteAccessible::etiquette() const {
    return static_cast<Etiquette*>(widget());
}

QString EtiquetteAccessible::text(QAccessible::Text quoi) const {
    if (quoi == QAccessible::Name && widget()->accessibleName().isEmpty())
        return etiquette()->Caption();
    return QAccessibleWidget::text(quoi);
}

QStringList EtiquetteAccessible::actionNames() const {
    return QStringList{QAccessibleActionInterface::pressAction()};
}

void EtiquetteAccessible::doAction(const QString& action) {
    if (action != QAccessibleActionInterface::pressAction())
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

QAccessibleInterface* EtiquetteAccessible::Fabrique(const QString& classe, QObject* objet) {
    if (classe != QLatin1String(Etiquette::staticMetaObject.className()))
        return nullptr;
    auto* etiquette = qobject_cast<Etiquette*>(objet);
    if (etiquette == nullptr || !etiquette->OnClick)
        return nullptr;
    return new EtiquetteAccessible(etiquette);
}

Bouton::Bouton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

ChampTexte::ChampTexte(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(longueurMaximale);
}

ZoneTexte::ZoneTexte(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setReadOnly(false);
}

void ZoneTexte::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText())
        return QPlainTextEdit::insertFromMimeData(source);
    // Room left once the selection, which the paste replaces, is gone.
    const QTextCursor curseur = textCursor();
    const qsizetype reste = longueurMaximale - (document()->characterCount() - 1) +
                            (curseur.selectionEnd() - curseur.selectionStart());
    const QString texte = source->text();
    if (texte.size() <= reste)
        return QPlainTextEdit::insertFromMimeData(source);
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
    connect(this, &QAbstractButton::toggled, this, [this](bool coche) {
        if (!coche || parentWidget() == nullptr)
            return;
        for (auto* autre : parentWidget()->findChildren<BoutonRadio*>(Qt::FindDirectChildrenOnly))
            if (autre != this)
                autre->setChecked(false);
    });
}

void BoutonRadio::Decocher() {
    setChecked(false);
}

void BoutonRadio::nextCheckState() {
    // A click ticks the choice; it never removes a tick.
    setChecked(true);
}

bool BoutonRadio::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

} // namespace plateforme
