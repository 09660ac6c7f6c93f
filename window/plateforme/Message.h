#pragma once

#include <QMessageBox>
#include <QString>

namespace plateforme {

// The message box of one text: no icon, one "OK" button that both Enter and
// Escape press, the text wrapped at half the screen's width, the box centred on
// the screen and titled with the application's title.
class BoiteMessage : public QMessageBox {
public:
    BoiteMessage(const QString& texte, QWidget* parent);

protected:
    void showEvent(QShowEvent* evenement) override;
};

// Shows the text in a modal message box; returns once it is closed.
void ShowMessage(const QString& texte);

} // namespace plateforme
