#pragma once

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace plateforme {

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

    // What a click does: emits clicked.
    void Cliquer();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    bool autoSize_ = false;
    bool enfonce_ = false;
};

// A push button that is never the default one. Enter presses it while it has
// the focus, as Space does.
class Bouton : public QPushButton {
    Q_OBJECT
public:
    explicit Bouton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
};

// A one-line edit box; it keeps at most maxLength() characters, and a longer
// paste keeps its beginning.
class ChampTexte : public QLineEdit {
    Q_OBJECT
public:
    explicit ChampTexte(QWidget* parent);
};

// What assistive technologies see of a one-line edit box: an editable text,
// named by its buddy label, whose text reads whole. Qt's own gives each
// character a text attribute run of its own, empty, after which Orca reads the
// line without its last character.
class ChampTexteAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit ChampTexteAccessible(ChampTexte* champ);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text quoi) const override;
    void setText(QAccessible::Text quoi, const QString& texte) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int index, int* debut, int* fin) const override;
    int selectionCount() const override;
    void addSelection(int debut, int fin) override;
    void removeSelection(int index) override;
    void setSelection(int index, int debut, int fin) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int debut, int fin) const override;
    int characterCount() const override;
    QRect characterRect(int position) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int debut, int fin) override;
    QString attributes(int position, int* debut, int* fin) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int debut, int fin) override;
    void insertText(int position, const QString& texte) override;
    void replaceText(int debut, int fin, const QString& texte) override;

    static QAccessibleInterface* Fabrique(const QString& classe, QObject* objet);

private:
    ChampTexte* champ() const;
};

// A multi-line edit box: its words wrap at its width, it has no scroll bars,
// Enter starts a new line and Tab goes on to the next control. A paste or a
// drop is cut so that the text stays within LongueurMaximale() characters,
// keeping its beginning.
class ZoneTexte : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ZoneTexte(QWidget* parent);

    int LongueurMaximale() const { return longueurMaximale_; }
    void DefinirLongueurMaximale(int longueur) { longueurMaximale_ = longueur; }

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    int longueurMaximale_ = 32767; // as a one-line box's own default
};

// A choice of a group of choices on the same parent: ticking one unticks the
// others. The whole rectangle takes clicks.
class BoutonRadio : public QRadioButton {
    Q_OBJECT
public:
    explicit BoutonRadio(QWidget* parent);

    // Removes the tick without ticking another choice.
    void Decocher();

    // The label that asks the question the group of choices answers; the
    // choices with the same question make one group for assistive technologies.
    void DefinirLegende(QLabel* legende);
    QLabel* Legende() const { return legende_; }

protected:
    bool hitButton(const QPoint& position) const override;
    void nextCheckState() override;

private:
    QPointer<QLabel> legende_;
};

// The group of the choices that answer one question, for assistive
// technologies alone: it holds the choices, in their order on the parent, and
// is named and labelled by the question. A screen reader says the question as
// the focus enters a choice, then the choice's own text ("2"), and writes the
// choice's text on a braille display, the question once before it: a choice
// labelled by the question itself would be shown by its question alone. It is
// a filler, which a screen reader neither says nor shows as a container.
class GroupeChoix : public QObject {
    Q_OBJECT
public:
    explicit GroupeChoix(QLabel* legende);

    QLabel* Legende() const;
    QList<BoutonRadio*> Choix() const;

    // The group of the question, made at its first choice.
    static GroupeChoix* De(QLabel* legende);
};

class GroupeChoixAccessible : public QAccessibleObject {
public:
    explicit GroupeChoixAccessible(GroupeChoix* groupe);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text quoi) const override;
    QRect rect() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation quelles) const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* enfant) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    static QAccessibleInterface* Fabrique(const QString& classe, QObject* objet);

private:
    GroupeChoix* groupe() const;
};

// What assistive technologies see of a choice: a radio button named by its
// text, in the group of its question, labelled by that group, whose action
// ticks it as a click does and never unticks it. Qt would show a checkable
// button without automatic exclusivity as a check box.
class BoutonRadioAccessible : public QAccessibleWidget {
public:
    explicit BoutonRadioAccessible(BoutonRadio* choix);

    QString text(QAccessible::Text quoi) const override;
    QAccessible::State state() const override;
    QAccessibleInterface* parent() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation quelles) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    static QAccessibleInterface* Fabrique(const QString& classe, QObject* objet);

private:
    BoutonRadio* choix() const;
};

} // namespace plateforme
