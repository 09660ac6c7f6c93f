#pragma once

#include <QAccessibleWidget>
#include <QLabel>

namespace plateforme {

// A label: one line of text on an opaque rectangle of the window's colour. With
// AutoSize it takes the size of its text; without, its text keeps to the fixed
// rectangle. It takes clicks, empty or not: a click is a press and a release of
// the left button within the label.
//
// A pressable label is a button for assistive technologies while it has both a
// caption and an accessible name, and is not there for them otherwise; it comes
// on show for them as its caption fills and goes as it empties. Any other label
// is seen as Qt sees a label.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    explicit Etiquette(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& texte);
    void SetAutoSize(bool actif);

    // Set once, before assistive technologies first ask for the label: they are
    // given its interface once.
    void SetPressable(bool pressable) { pressable_ = pressable; }
    bool Pressable() const { return pressable_; }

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
    bool pressable_ = false;
};

// What assistive technologies see of a pressable label: a button named by its
// accessible name, whose press does what a click does, while it has a caption
// and that name; otherwise static text with no name, not there for a screen
// reader, though it still takes clicks.
class EtiquetteAccessible : public QAccessibleWidget {
public:
    explicit EtiquetteAccessible(Etiquette* etiquette);

    static bool Convient(const Etiquette& etiquette) { return etiquette.Pressable(); }

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text quoi) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    Etiquette* etiquette() const;
    bool bouton() const;
};

} // namespace plateforme
