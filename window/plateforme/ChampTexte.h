#pragma once

#include <QAccessibleWidget>
#include <QLineEdit>

namespace plateforme {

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

private:
    ChampTexte* champ() const;
};

} // namespace plateforme
