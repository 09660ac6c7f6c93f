#pragma once

#include "display/Parole.h"
#include "window/plateforme/Controles.h"

#include <QAccessibleWidget>

#include <cstdint>

namespace jeu {

// What assistive technologies see of a label that shows a term, named by its
// term in words ("moins 264 x" for -264x). A term label is a button named with
// its key and its place among the terms on show ("moins 264 x, touche 3, 2 sur
// 9"), whose press does what a click does; with no term it is no button, and is
// not there at all for a screen reader, though it still takes clicks. A slot is
// static text, its term in words.
class TermeAccessible : public QAccessibleWidget {
public:
    // numero: 1 to 10 for term label numero, 0 for a slot.
    TermeAccessible(plateforme::Etiquette* etiquette, std::uint8_t numero);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text quoi) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // Tells assistive technologies that a term label comes on show or goes, as
    // it gets a term or loses it; vide: whether it had none before.
    static void TermeEcrit(plateforme::Etiquette* etiquette, bool vide);

    // The interface of the main window's term labels and slots, found by their
    // names in the layout; none for any other object.
    static QAccessibleInterface* Fabrique(const QString& classe, QObject* objet);

private:
    plateforme::Etiquette* etiquette() const;
    // A term label in the group of the terms: named by the display layer.
    bool bouton() const;

    std::uint8_t numero_;
};

} // namespace jeu
