#pragma once

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace plateforme {

// An event handler: takes the object that sent the event.
using Evenement = std::function<void(QObject* expediteur)>;

// A label: one line of text on an opaque rectangle of the window's colour. With
// AutoSize it takes the size of its text; without, its text keeps to the fixed
// rectangle. It takes clicks, empty or not: a click is a press and a release of
// the left button within the label.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    explicit Etiquette(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& texte);
    void SetAutoSize(bool actif);

    // What a click does: runs OnClick with the label as sender.
    void Cliquer();

    Evenement OnClick;

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;

private:
    bool autoSize_ = false;
    bool enfonce_ = false;
};

// What assistive technologies see of a label that takes clicks: a button named
// by its text, whose press action does what a click does.
class EtiquetteAccessible : public QAccessibleWidget {
public:
    explicit EtiquetteAccessible(Etiquette* etiquette);

    QString text(QAccessible::Text quoi) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    static QAccessibleInterface* Fabrique(const QString& classe, QObject* objet);

private:
    Etiquette* etiquette() const;
};

class Bouton : public QPushButton {
    Q_OBJECT
public:
    explicit Bouton(QWidget* parent);
    Evenement OnClick;
};

// The most characters that a one-line box holds, and that a paste leaves in a
// multi-line box: far more than any answer or edit of a text needs, few enough
// that the toolkit lays the whole text out again at each repaint without a
// pause. A longer paste keeps its beginning.
inline constexpr int longueurMaximale = 4096;

// A one-line edit box that keeps at most longueurMaximale characters.
class ChampTexte : public QLineEdit {
    Q_OBJECT
public:
    explicit ChampTexte(QWidget* parent);
};

// A multi-line edit box: its words wrap at its width, it has no scroll bars,
// Enter starts a new line and Tab goes on to the next control. A paste or a
// drop is cut so that the text stays within longueurMaximale characters.
class ZoneTexte : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ZoneTexte(QWidget* parent);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

// A choice of a group of choices on the same parent: ticking one unticks the
// others. The whole rectangle takes clicks.
class BoutonRadio : public QRadioButton {
    Q_OBJECT
public:
    explicit BoutonRadio(QWidget* parent);

    // Removes the tick without ticking another choice.
    void Decocher();

protected:
    bool hitButton(const QPoint& position) const override;
    void nextCheckState() override;
};

} // namespace plateforme
