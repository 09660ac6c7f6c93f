#pragma once

#include "display/Suivi.h"
#include "game/Fenetre.h"

namespace jeu::page {

// The window operations over the page, each one call to the page. The game
// reads back the term labels' texts from what it wrote (display/Suivi.h), and
// the ticks and the answer from the page.
class FenetrePage final : public Fenetre {
public:
    void MontrerTermes(bool visible) override;
    void MontrerReponse(bool visible) override;
    void MontrerQuestion(bool visible) override;

    void EcrireTerme(std::uint8_t i, const std::string& texte) override;
    void CacherTerme(std::uint8_t i) override;
    std::string LireTerme(std::uint8_t i) const override;

    void EcrireCase(std::uint8_t numero, const std::string& texte) override;

    void EffacerReponse() override;
    std::string LireReponse() const override;

    bool Coche2() const override;
    bool Coche3() const override;
    void Decocher2() override;
    void Decocher3() override;

    // Opens the box and returns at once: the game holds back what follows.
    void Message(const std::string& texte) override;
};

// Draws the end of an event on the page: while a box holds it, only the box
// closed by one of its keys; else
// the controls shown and hidden, the spoken names that changed, the terms' Tab
// stop, the answer's description, what is said, where the focus goes.
void Rendre(const disposition::FinEvenement& fin);

} // namespace jeu::page
