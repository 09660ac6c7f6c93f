#pragma once

#include <QPlainTextEdit>

namespace plateforme {

// A multi-line edit box: its words wrap at its width, it has no scroll bars,
// Enter starts a new line and Tab goes on to the next control. A paste or a
// drop is cut so that the text stays within the length set by
// DefinirLongueurMaximale, keeping its beginning.
class ZoneTexte : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ZoneTexte(QWidget* parent);

    void DefinirLongueurMaximale(int longueur) { longueurMaximale_ = longueur; }

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    int longueurMaximale_ = 32767; // as a one-line box's own default
};

} // namespace plateforme
