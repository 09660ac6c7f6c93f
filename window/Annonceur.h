#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

namespace jeu {

// Says a text to a screen reader, in speech and on a braille display. Qt 6.4 on
// AT-SPI has no announcement; Orca speaks a notification as it comes on show and
// writes on the display the texts it shows. The notification itself has no name
// and shows one text, so that Orca both says and writes that text once. A text
// said as the focus moves is said once the focus has landed, after the control
// the focus lands on.
class Annonceur : public QObject {
public:
    explicit Annonceur(QObject* parent = nullptr);

    // Now, in the window that has the focus.
    void Dire(const QString& texte);
    // Once the focus has landed on cible.
    void DireEnFocalisant(QWidget* cible, const QString& texte);
    // Once the window of cible is active again after a message box: cible has
    // the focus and is read again, then the text is said.
    void DireApresBoite(QWidget* cible, const QString& texte);

    // The first time cible has the focus in an active window, or now if it has.
    void Attacher(QWidget* cible, const QString& texte);

    // The control's own description, read with it as the focus lands on it.
    void DefinirDescription(QWidget* controle, const QString& description);

    // The notification that carries the texts in that window, if one has been
    // said there, and the label that shows its text.
    static QWidget* Notification(const QWidget* fenetre);
    static QLabel* TexteNotification(const QWidget* fenetre);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Presenter();
    void DireAttache();

    QPointer<QWidget> attendu_;
    QString texteAttendu_;
    QPointer<QWidget> attache_;
    QString texteAttache_;
};

} // namespace jeu
