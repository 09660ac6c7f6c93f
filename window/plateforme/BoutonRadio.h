#pragma once

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QRadioButton>

class QLabel;

namespace plateforme {

// A choice of a group of choices: a click ticks it and never unticks it. It
// leaves the other choices as they are: the window unticks them. The whole
// rectangle takes clicks.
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

private:
    BoutonRadio* choix() const;
};

} // namespace plateforme
