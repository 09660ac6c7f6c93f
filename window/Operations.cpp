// The window operations through which the game logic changes and reads the
// main window, carried out on its controls; texts cross from the game's
// Windows-1252 to Qt's strings here.
#include "Tfm.h"

#include "display/Disposition.h"
#include "window/conversion/Conversion.h"
#include "window/plateforme/Message.h"

namespace jeu {

void Tfm::Cacher(QWidget* controle) {
    if (controle->hasFocus())
        controle->clearFocus();
    controle->hide();
}

void Tfm::MontrerGroupe(std::span<const char* const> groupe, bool visible) {
    Completer();
    for (const char* nom : groupe) {
        auto* controle = Trouver<QWidget>(nom);
        if (visible)
            controle->show();
        else
            Cacher(controle);
    }
}

void Tfm::MontrerTermes(bool visible) {
    for (std::size_t i = 1; i <= 10; ++i) {
        if (etiquettes[i]->isHidden() != visible)
            continue;
        if (visible)
            etiquettes[i]->show();
        else
            Cacher(etiquettes[i]);
    }
}

void Tfm::MontrerReponse(bool visible) {
    MontrerGroupe(disposition::groupeReponse, visible);
}

void Tfm::MontrerQuestion(bool visible) {
    MontrerGroupe(disposition::groupeQuestion, visible);
}

void Tfm::EcrireTerme(std::uint8_t i, const std::string& texte) {
    etiquettes[i]->SetCaption(EnUnicode(texte));
}

void Tfm::CacherTerme(std::uint8_t i) {
    Cacher(etiquettes[i]);
}

std::string Tfm::LireTerme(std::uint8_t i) const {
    return EnWindows1252(etiquettes[i]->Caption());
}

plateforme::Etiquette* Tfm::Case(std::uint8_t numero) const {
    return numero == 1 ? s1 : numero == 2 ? s2 : s3;
}

void Tfm::EcrireCase(std::uint8_t numero, const std::string& texte) {
    Case(numero)->SetCaption(EnUnicode(texte));
}

void Tfm::EffacerReponse() {
    Completer();
    reponse->setText(QString());
}

std::string Tfm::LireReponse() const {
    // Before the window is complete, the answer box is yet to be made, empty.
    return reponse != nullptr ? EnWindows1252(reponse->text()) : std::string();
}

bool Tfm::Coche2() const {
    return RB1->isChecked();
}
bool Tfm::Coche3() const {
    return RB2->isChecked();
}
void Tfm::Decocher2() {
    RB1->Decocher();
}
void Tfm::Decocher3() {
    RB2->Decocher();
}

void Tfm::Message(const std::string& texte) {
    // The keys of the box go first to the key rule, as the window's do.
    plateforme::ShowMessage(EnUnicode(texte), this);
}

} // namespace jeu
