#pragma once

#include <QPushButton>

namespace plateforme {

// A push button that is never the default one, in a dialog either: Enter is
// left to the window's key rules, Space presses it while it has the focus.
class Bouton : public QPushButton {
    Q_OBJECT
public:
    explicit Bouton(QWidget* parent);
};

} // namespace plateforme
