#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace jeu {

// Says a text to a screen reader through the control that has the focus. Qt 6.4
// on AT-SPI has no announcement; Orca speaks a change of the focused object's
// description, and the description of an object as the focus lands on it. The
// text stays the control's description until the focus leaves it, then the
// control has its own back.
class Annonceur : public QObject {
public:
    explicit Annonceur(QObject* parent = nullptr);

    // Now, on the control that has the focus.
    void Dire(const QString& texte);
    // As the focus lands on cible, which is read with the text.
    void DireEnFocalisant(QWidget* cible, const QString& texte);
    // Once the window of cible is active again after a message box: cible has
    // the focus and is read again, with the text.
    void DireApresBoite(QWidget* cible, const QString& texte);

    // On cible, as the focus lands on it or is already there, with no event.
    void Attacher(QWidget* cible, const QString& texte) { Porter(cible, texte); }

    // The control's own description, kept aside while it carries a text.
    void DefinirDescription(QWidget* controle, const QString& description);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Porter(QWidget* controle, const QString& texte);
    void Rendre();
    void Relacher();
    void Presenter();

    QPointer<QWidget> porteur_;
    QString description_; // the carrier's own
    QPointer<QWidget> porteVoix_;
    QPointer<QWidget> attendu_;
    QString texteAttendu_;
};

} // namespace jeu
