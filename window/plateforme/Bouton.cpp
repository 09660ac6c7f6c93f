/*
 * Turns off autoDefault, which Qt otherwise enables for buttons in dialogs.
 */
#include "Bouton.h"

namespace plateforme {

Bouton::Bouton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

} // namespace plateforme
